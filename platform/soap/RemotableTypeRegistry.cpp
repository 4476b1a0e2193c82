/*
 * Records class, type-info and member-attribute registrations in three vectors, in call order. A
 * shared counter stamps each entry's place in one combined sequence. A hash keeps the first class
 * per namespace and XML name, so a lookup never scans.
 */
#include "platform/soap/RemotableTypeRegistry.h"

#include "platform/soap/SoapError.h"

namespace soap {

namespace {

// The newline separates the parts, so namespace "urn:a" with name "B" gives "urn:a\nB".
QString ClassKey(const QString& ns, const QString& xmlName) { return ns + u'\n' + xmlName; }

}  // namespace

void TRemotableTypeRegistry::RegisterXSClass(const TClassInfo& cls, const QString& ns, const QString& name,
                                             const QString& externalName, bool scalar, TObjMultiOptions multiRef) {
  // The counter is shared by all three Register calls, so Order is unique across kinds.
  FClasses.push_back({&cls, ns, name, externalName, scalar, multiRef, FRegistrations++});
  const QString key = ClassKey(ns, FClasses.back().XmlName());
  // A later class under the same key is still listed in FClasses, but ClassFor keeps returning the
  // first.
  if (!FFirstClass.contains(key)) FFirstClass.insert(key, &cls);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TTypeInfo& type, const QString& ns, const QString& name,
                                            const QString& externalName) {
  FInfos.push_back({&type, ns, name, externalName, FRegistrations++});
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TClassInfo& cls, const QString& member,
                                                      const QString& attributes) {
  // An unknown member raises before anything is recorded or the counter moves.
  if (cls.Type->IndexOf(member) < 0)
    throw ESOAPError(QStringLiteral("Class %1 has no member %2").arg(cls.Name, member));
  FProps.push_back({&cls, member, ParseAttributeText(attributes), FRegistrations++});
}

const TClassInfo* TRemotableTypeRegistry::ClassFor(const QString& ns, const QString& xmlName) const {
  return FFirstClass.value(ClassKey(ns, xmlName), nullptr);
}

QString TRemotableTypeRegistry::ArrayItemName(const TClassInfo& cls, const QString& member) const {
  // Searches the class first, then each class along its AliasOf chain. Within each class, the
  // earliest matching registration wins.
  for (const TClassInfo* c = &cls; c; c = c->AliasOf)
    for (const TExternalPropEntry& e : FProps)
      if (e.Class == c && e.Member == member) return AttributeValue(e.Attributes, QStringLiteral("ArrayItemName"));
  return {};
}

TRemotableTypeRegistry& RemotableTypeRegistry() {
  // Built on first use; static local initialisation runs once even across threads.
  static TRemotableTypeRegistry registry;
  return registry;
}

}  // namespace soap
