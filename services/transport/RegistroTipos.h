#pragma once

#include <QString>

namespace talvo::services::transport {

// Registers the enumerations, list types and classes that the catalogue holds for a binding module:
// each enumeration, each list type, then per type its message class, its element alias class and the item names of its
// list members.
void RegistraTipos(const QString& modulo);

}  // namespace talvo::services::transport
