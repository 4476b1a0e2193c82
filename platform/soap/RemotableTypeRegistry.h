#pragma once

#include "platform/soap/AttributeText.h"
#include "platform/soap/TypeInfo.h"

#include <QHash>
#include <QString>

#include <vector>

namespace soap {

enum TObjMultiOptions : quint8 { ocDefault };

struct TXSClassEntry {
  const TClassInfo* Class = nullptr;
  QString Namespace;
  QString Name;
  QString ExternalName;
  bool Scalar = false;
  TObjMultiOptions MultiRef = ocDefault;
  std::size_t Order = 0;  // place in the registry's one sequence of registrations
  // The name it is written under: its external name where one is given, else its name.
  const QString& XmlName() const { return ExternalName.isEmpty() ? Name : ExternalName; }
};

struct TXSInfoEntry {
  const TTypeInfo* Type = nullptr;
  QString Namespace;
  QString Name;
  QString ExternalName;
  std::size_t Order = 0;
  const QString& XmlName() const { return ExternalName.isEmpty() ? Name : ExternalName; }
};

struct TExternalPropEntry {
  const TClassInfo* Class = nullptr;
  QString Member;
  TAttributes Attributes;
  std::size_t Order = 0;
};

// The process-wide remotable type registry: per class or type its namespace, name and external name,
// per class the item names of its list members. Entries stay in registration order; a type read from
// XML resolves to the first class registered under its namespace and name. Every entry carries its
// place in the one sequence of all three kinds of registration.
class TRemotableTypeRegistry {
 public:
  void RegisterXSClass(const TClassInfo& cls, const QString& ns, const QString& name, const QString& externalName = {},
                       bool scalar = false, TObjMultiOptions multiRef = ocDefault);
  void RegisterXSInfo(const TTypeInfo& type, const QString& ns, const QString& name, const QString& externalName = {});
  void RegisterExternalPropName(const TClassInfo& cls, const QString& member, const QString& attributes);

  // The first class registered under this namespace and XML name, or null.
  const TClassInfo* ClassFor(const QString& ns, const QString& xmlName) const;
  // The item name registered for a list member of the class or of the message class it aliases; null
  // when none is.
  QString ArrayItemName(const TClassInfo& cls, const QString& member) const;

  const std::vector<TXSClassEntry>& Classes() const { return FClasses; }
  const std::vector<TXSInfoEntry>& Infos() const { return FInfos; }
  const std::vector<TExternalPropEntry>& ExternalProps() const { return FProps; }

 private:
  std::vector<TXSClassEntry> FClasses;
  QHash<QString, const TClassInfo*> FFirstClass;  // namespace + '\n' + XML name
  std::vector<TXSInfoEntry> FInfos;
  std::vector<TExternalPropEntry> FProps;
  std::size_t FRegistrations = 0;
};

TRemotableTypeRegistry& RemotableTypeRegistry();

}  // namespace soap
