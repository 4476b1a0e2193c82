#pragma once
// A title that every bank's rules accept, with a payer and a payee to print.
#include "slipengine/model/Titulo.h"

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace talvo::slip::forms {

void PreencherTitulo(TcbTitulo& t, const QString& banco);

}  // namespace talvo::slip::forms
