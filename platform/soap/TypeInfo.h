#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the SOAP run time knows of a registered type: one descriptor per XML type (name and namespace),
// shared by every binding that carries a class of it, and one class entry per registered class.
namespace soap {

// How a member holds its value.
enum class TKind : quint8 {
  Text,
  Int32,
  Int64,
  Int16,
  UInt8,
  Double,
  Boolean,
  Enumeration,
  DateTime,
  Decimal,
  Object,
  Any,
  List,
  XmlDocument  // a counted reference to an XML document
};

// Occurrence bits, as the registrations pass them.
enum TOccurrence : quint8 {
  ofOptional = 1,        // minOccurs 0; written only when stored
  ofRepeatedInline = 2,  // list items repeat inside the owner, without a wrapper element
  ofNillable = 4,        // may travel as nil
  ofUnqualified = 8,     // element name without namespace
  ofReference = 128,     // reference to a global element
};

struct TEnumType {
  QString Name;        // XML name
  QString Namespace;   // URI
  QStringList Values;  // by ordinal
  // The ordinal of a value name (exact, case included), or -1.
  int Ordinal(const QString& value) const { return Values.indexOf(value); }
};

struct TComplexType;

struct TListType {
  QString Name;                            // XML name, "ArrayOf" + item name
  QString Namespace;                       // URI; the items stand in it
  TKind ItemKind = TKind::Object;          // Object, Text, Int32, Enumeration, Any; UInt8 for a byte stream
  const TComplexType* ItemType = nullptr;  // ItemKind Object
  const TEnumType* ItemEnum = nullptr;     // ItemKind Enumeration
  QString ItemName;                        // item element name when the class registers none for the member
};

struct TMember {
  QString Name;
  TKind Kind = TKind::Text;
  quint8 Flags = 0;                    // TOccurrence bits
  const TComplexType* Type = nullptr;  // Kind Object
  const TEnumType* Enum = nullptr;     // Kind Enumeration
  const TListType* List = nullptr;     // Kind List

  bool IsOptional() const { return Flags & ofOptional; }
  bool IsNillable() const { return Flags & ofNillable; }
};

struct TComplexType {
  QString Name;                  // XML name
  QString Namespace;             // URI
  std::vector<TMember> Members;  // in element order

  // Adds the members appended since the last call to the name index.
  void IndexMembers() const;
  // The position of a member, or -1. A type nobody looks into is never indexed: the first lookup
  // indexes the members (the library's types are looked into from its one thread).
  int IndexOf(const QString& member) const {
    if (FIndexed < Members.size()) IndexMembers();
    return FIndex.value(member, -1);
  }

 private:
  mutable QHash<QString, int> FIndex;
  mutable std::size_t FIndexed = 0;
};

// A registered class: a message class, or an element alias class derived from one.
struct TClassInfo {
  QString Binding;  // module that declares it
  QString Name;     // class name, local to the binding
  const TComplexType* Type = nullptr;
  const TClassInfo* AliasOf = nullptr;  // the message class an alias derives from
};

// A registered enumeration or list type, as one binding declares it.
struct TTypeInfo {
  QString Binding;
  QString Name;  // declared name (UnidadeMedida2 where the XML name is taken)
  const TEnumType* Enum = nullptr;
  const TListType* List = nullptr;
};

}  // namespace soap
