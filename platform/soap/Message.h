#pragma once

#include "platform/soap/Remotable.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/Value.h"

#include <vector>

namespace soap {

// An object of a registered message class. Its members are those of the class's XML type, in element
// order. An optional member is stored only once set; a required member is always stored.
//
// Ownership: the message owns its date-time, decimal and nested objects and the elements of its lists
// of objects. Set() takes the new value and hands back the one it replaces, so nothing leaks and no
// object ends under two owners.
class TMessage : public TRemotable {
 public:
  explicit TMessage(const TClassInfo& cls);
  // Lists of objects in member order, each element first to last; then the object members in member
  // order; then the base.
  ~TMessage() override;

  const TClassInfo& Class() const { return FClass; }
  const TComplexType& Type() const { return *FClass.Type; }

  // The member's position; raises ESOAPError for a name the type does not have.
  int IndexOf(const QString& member) const;

  // The presence flag of an optional member; true for a required one.
  bool IsStored(int member) const;
  bool IsStored(const QString& member) const { return IsStored(IndexOf(member)); }

  const TValue& Get(int member) const;
  const TValue& Get(const QString& member) const { return Get(IndexOf(member)); }

  // Stores the value and marks the member stored; returns the value held before. Raises ESOAPError
  // for a value of another kind, an object of another XML type, or "no value" in a member that holds
  // a plain number, boolean or enumeration.
  TValue Set(int member, TValue value);
  TValue Set(const QString& member, TValue value) { return Set(IndexOf(member), std::move(value)); }

 private:
  const TMember& MemberAt(int member) const;

  const TClassInfo& FClass;
  std::vector<TValue> FValues;
  std::vector<bool> FSpecified;
};

}  // namespace soap
