/*
 * Keeps one value per member of the class's XML type, in member order, and a flag per member that
 * turns true once Set stores it. The constructor fills each slot from InitialValue. Get and
 * IsStored read a slot after MemberAt's range check. Set checks a value against the member's
 * description and swaps it in. Name overloads go through IndexOf, which raises for a name the type
 * lacks.
 */
#include "platform/soap/Message.h"

#include "platform/soap/MemberValue.h"
#include "platform/soap/SoapError.h"

namespace soap {

namespace {

// A null object or an invalid variant is "no value", one form for all kinds.
void Normalise(TValue& value) {
  // Any alternative with get() matches, so a null object pointer or a null shared document both
  // count as empty.
  const bool empty = std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QVariant>)
          return !v.isValid();
        else if constexpr (requires { v.get(); })
          return v == nullptr;
        else
          return false;
      },
      value);
  if (empty) value = std::monostate{};
}

void CheckObjectType(const TMessage* object, const TMember& member, const TComplexType* expected) {
  if (object && &object->Type() != expected)
    throw ESOAPError(
        QStringLiteral("Member %1 holds %2 objects, not %3").arg(member.Name, expected->Name, object->Type().Name));
}

}  // namespace

// Every member starts unstored, and both vectors are sized from the type's member count.
TMessage::TMessage(const TClassInfo& cls) : FClass(cls), FSpecified(cls.Type->Members.size(), false) {
  FValues.reserve(cls.Type->Members.size());
  for (const TMember& m : cls.Type->Members) FValues.push_back(InitialValue(m));
}

TMessage::~TMessage() {
  // Lists of objects are emptied one element at a time, first to last, before any single object
  // member is released.
  for (TValue& value : FValues) {
    if (auto* list = std::get_if<TObjectList>(&value)) {
      for (auto& slot : *list) {
        std::unique_ptr<TMessage> element = std::move(slot);
        element.reset();
      }
      list->clear();
    }
  }
  for (TValue& value : FValues) {
    std::visit(
        [](auto& v) {
          // Only the pointer alternatives have reset(); every other alternative is left to the
          // vector's own destruction.
          if constexpr (requires { v.reset(); }) {
            auto object = std::move(v);
            object.reset();
          }
        },
        value);
  }
}

int TMessage::IndexOf(const QString& member) const {
  const int index = Type().IndexOf(member);
  if (index < 0) throw ESOAPError(QStringLiteral("Type %1 has no member %2").arg(Type().Name, member));
  return index;
}

const TMember& TMessage::MemberAt(int member) const {
  if (member < 0 || member >= int(FValues.size()))
    throw ESOAPError(QStringLiteral("Type %1 has no member number %2").arg(Type().Name).arg(member));
  return Type().Members[member];
}

bool TMessage::IsStored(int member) const { return !MemberAt(member).IsOptional() || FSpecified[member]; }

const TValue& TMessage::Get(int member) const {
  // Called only for its range check, which raises before the vector is indexed.
  MemberAt(member);
  return FValues[member];
}

TValue TMessage::Set(int member, TValue value) {
  const TMember& m = MemberAt(member);
  // Normalised first, so a null pointer passed in meets the same checks as an explicit
  // std::monostate.
  Normalise(value);
  if (std::holds_alternative<std::monostate>(value)) {
    if (HoldsPlainValue(m))
      throw ESOAPError(QStringLiteral("Member %1 of %2 always holds a value").arg(m.Name, Type().Name));
  } else if (value.index() != ValueAlternative(m)) {
    throw ESOAPError(QStringLiteral("Value of another kind for member %1 of %2").arg(m.Name, Type().Name));
  }
  // A null object, or a null element in a list, passes the type check.
  if (const auto* object = std::get_if<std::unique_ptr<TMessage>>(&value)) CheckObjectType(object->get(), m, m.Type);
  if (const auto* list = std::get_if<TObjectList>(&value))
    for (const auto& element : *list) CheckObjectType(element.get(), m, m.List->ItemType);
  // Set even for "no value", so an optional member cleared this way still counts as stored.
  FSpecified[member] = true;
  // The caller gets the old value back. If a check above raised, the new value is dropped with the
  // parameter and the slot keeps its old value.
  return std::exchange(FValues[member], std::move(value));
}

}  // namespace soap
