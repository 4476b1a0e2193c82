#pragma once

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"

namespace soap {

// The two process-wide registries as they stand when it is taken. A library that registers its
// interfaces and types at load puts the registries back at unload: the entries point into the
// library's own data, and a second load must find the names free again.
class TRegistrySnapshot {
 public:
  TRegistrySnapshot();
  // Both registries become what they were when the snapshot was taken.
  void Restore() const;

 private:
  TInvokableClassRegistry FInvocation;
  TRemotableTypeRegistry FTypes;
};

}  // namespace soap
