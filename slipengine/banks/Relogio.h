#pragma once
// Today's date as the bank rules read it; tests set their own.

#include <QDate>
#include <functional>

namespace talvo::slip {

QDate Hoje();
// An empty function restores the system clock.
void DefinirRelogio(std::function<QDate()> relogio);

}  // namespace talvo::slip
