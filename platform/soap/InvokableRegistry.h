#pragma once

#include "platform/soap/AttributeText.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace soap {

// A service interface derived from IInvokable: its name and fixed GUID.
struct TInterfaceInfo {
  QString Name;
  QUuid Guid;
};

enum TInvokeOption : quint8 { ioDocument = 1 };

struct TParamEntry {
  QString Name;
  QString ExternalName;
  TAttributes Attributes;
  int Flags = 0;
};

struct TMethodEntry {
  QString Name;
  QString ExternalName;
  TAttributes Attributes;
  int Flags = 0;
  std::vector<TParamEntry> Params;  // parameters with details, then the result element
};

struct TInterfaceEntry {
  TInterfaceInfo Interface;
  QString Namespace;
  QString Encoding;
  QString Documentation;
  QString ExternalName;
  QString SOAPAction;  // template; "%operationName%" stands for the operation
  quint8 Options = 0;  // TInvokeOption bits
  std::vector<TMethodEntry> Methods;
};

// The process-wide invocation registry: per service interface its target namespace, encoding, SOAP
// action and invoke options, per operation the details of its result and parameters.
// Registering anything for an interface or operation not registered before raises ESOAPError.
class TInvokableClassRegistry {
 public:
  void RegisterInterface(const TInterfaceInfo& intf, const QString& targetNamespace, const QString& encoding,
                         const QString& documentation = {}, const QString& externalName = {});
  void RegisterDefaultSOAPAction(const TInterfaceInfo& intf, const QString& action);
  void RegisterInvokeOptions(const TInterfaceInfo& intf, quint8 options);
  void RegisterMethodInfo(const TInterfaceInfo& intf, const QString& method, const QString& externalName,
                          const QString& attributes, int flags);
  void RegisterParamInfo(const TInterfaceInfo& intf, const QString& method, const QString& param,
                         const QString& externalName, const QString& attributes, int flags);

  const TInterfaceEntry* Find(const QUuid& guid) const;
  const std::vector<TInterfaceEntry>& Interfaces() const { return FInterfaces; }
  // The SOAP action of a call: the template with the operation's name in place of "%operationName%".
  QString SOAPAction(const TInterfaceInfo& intf, const QString& operation) const;

 private:
  TInterfaceEntry& Entry(const TInterfaceInfo& intf);
  TMethodEntry& Method(const TInterfaceInfo& intf, const QString& method);

  std::vector<TInterfaceEntry> FInterfaces;
};

TInvokableClassRegistry& InvocationRegistry();

}  // namespace soap
