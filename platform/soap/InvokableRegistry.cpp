/*
 * Keeps the interface entries in a vector that is searched linearly by GUID. RegisterInterface
 * must come first for each interface, because the other Register calls reach the entry through
 * Entry. Parameter details also need their operation registered before them; otherwise ESOAPError
 * is raised.
 */
#include "platform/soap/InvokableRegistry.h"

#include "platform/soap/SoapError.h"

namespace soap {

void TInvokableClassRegistry::RegisterInterface(const TInterfaceInfo& intf, const QString& targetNamespace,
                                                const QString& encoding, const QString& documentation,
                                                const QString& externalName) {
  if (Find(intf.Guid)) throw ESOAPError(QStringLiteral("Interface %1 is already registered").arg(intf.Name));
  // A pointer or reference from Find or Entry is invalidated when this push_back reallocates, so
  // none may be kept across registrations.
  FInterfaces.push_back({intf, targetNamespace, encoding, documentation, externalName, {}, 0, {}});
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TInterfaceInfo& intf, const QString& action) {
  Entry(intf).SOAPAction = action;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TInterfaceInfo& intf, quint8 options) {
  // Options accumulate: each call ORs bits in and none are cleared.
  Entry(intf).Options |= options;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TInterfaceInfo& intf, const QString& method,
                                                 const QString& externalName, const QString& attributes, int flags) {
  TInterfaceEntry& entry = Entry(intf);
  // Attributes are parsed before the duplicate check, so malformed text raises even for a repeated
  // operation, and nothing is appended on either failure.
  TAttributes parsed = ParseAttributeText(attributes);
  for (const TMethodEntry& m : entry.Methods)
    if (m.Name == method)
      throw ESOAPError(QStringLiteral("Operation %1 of %2 is already registered").arg(method, intf.Name));
  entry.Methods.push_back({method, externalName, std::move(parsed), flags, {}});
}

void TInvokableClassRegistry::RegisterParamInfo(const TInterfaceInfo& intf, const QString& method, const QString& param,
                                                const QString& externalName, const QString& attributes, int flags) {
  TMethodEntry& m = Method(intf, method);
  // Parameters are kept in call order, with no duplicate check.
  m.Params.push_back({param, externalName, ParseAttributeText(attributes), flags});
}

const TInterfaceEntry* TInvokableClassRegistry::Find(const QUuid& guid) const {
  for (const TInterfaceEntry& e : FInterfaces)
    if (e.Interface.Guid == guid) return &e;
  return nullptr;
}

QString TInvokableClassRegistry::SOAPAction(const TInterfaceInfo& intf, const QString& operation) const {
  const TInterfaceEntry* e = Find(intf.Guid);
  if (!e) throw ESOAPError(QStringLiteral("Interface %1 is not registered").arg(intf.Name));
  // Every occurrence of the placeholder is replaced in a copy, so the stored template stays
  // intact.
  return QString(e->SOAPAction).replace(QStringLiteral("%operationName%"), operation);
}

TInterfaceEntry& TInvokableClassRegistry::Entry(const TInterfaceInfo& intf) {
  if (const TInterfaceEntry* e = Find(intf.Guid)) return const_cast<TInterfaceEntry&>(*e);
  throw ESOAPError(QStringLiteral("Interface %1 is not registered").arg(intf.Name));
}

TMethodEntry& TInvokableClassRegistry::Method(const TInterfaceInfo& intf, const QString& method) {
  for (TMethodEntry& m : Entry(intf).Methods)
    if (m.Name == method) return m;
  throw ESOAPError(QStringLiteral("Operation %1 of %2 is not registered").arg(method, intf.Name));
}

TInvokableClassRegistry& InvocationRegistry() {
  // Created on the first call and shared for the rest of the process.
  static TInvokableClassRegistry registry;
  return registry;
}

}  // namespace soap
