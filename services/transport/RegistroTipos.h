#pragma once

#include <QString>

namespace talvo::services::transport {

// Registers the enumerations and classes that the catalogue holds for a binding module: each
// enumeration, then per type its message class, its element alias class and the item names of its
// list members.
void RegistraTipos(const QString& modulo);

}  // namespace talvo::services::transport
