/*
 * A replaceable date source kept in a function-local static; Hoje calls it when set, otherwise the
 * system date.
 */
#include "slipengine/banks/Relogio.h"

namespace talvo::slip {
namespace {

std::function<QDate()>& Relogio() {
  static std::function<QDate()> relogio;
  return relogio;
}

}  // namespace

QDate Hoje() { return Relogio() ? Relogio()() : QDate::currentDate(); }

void DefinirRelogio(std::function<QDate()> relogio) { Relogio() = std::move(relogio); }

}  // namespace talvo::slip
