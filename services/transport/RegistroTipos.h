#pragma once

#include <QString>

namespace talvo::services::transport {

// Registers the enumerations, list types and classes that the catalogue holds for a binding module, in
// the sequence its endpoint fixes, else each enumeration, each list type, then per type its message
// class with the item names of its list members and its element alias class.
void RegistraTipos(const QString& modulo);

}  // namespace talvo::services::transport
