#pragma once

#include "platform/soap/TypeInfo.h"
#include "platform/soap/Value.h"

namespace soap {

// The TValue alternative that a member of this description holds.
std::size_t ValueAlternative(const TMember& member);

// Plain numbers, booleans and enumerations always hold a value; the other kinds may hold none.
bool HoldsPlainValue(const TMember& member);

// The value of a new message's member: zero for plain kinds, "no value" for the others.
TValue InitialValue(const TMember& member);

}  // namespace soap
