/*
 * Copies both process-wide registries when constructed, and assigns the copies back on Restore.
 */
#include "platform/soap/RegistrySnapshot.h"

namespace soap {

TRegistrySnapshot::TRegistrySnapshot() : FInvocation(InvocationRegistry()), FTypes(RemotableTypeRegistry()) {}

void TRegistrySnapshot::Restore() const {
  InvocationRegistry() = FInvocation;
  RemotableTypeRegistry() = FTypes;
}

}  // namespace soap
