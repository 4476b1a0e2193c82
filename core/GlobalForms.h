#pragma once
// What the forms area adds to the library's load, exit and error handling. The forms area fills these in
// its unit's initialization, called from InicializaUnidades (entry/Units.cpp) before the main block runs;
// a hook left empty is skipped.

#include "platform/rtl/Component.h"

#include <functional>

namespace talvo {

struct FormulariosGlobais {
  // Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_PesquisaGlobal5Report, in this
  // order, hidden, each owned by owner (the application object); touches no database.
  std::function<void(rtl::TComponent* owner)> CriaPesquisas;
  // For F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, in this order: keeps the reference, sets
  // the global to nil, frees the form; nothing for a global already nil. F_PesquisaGlobal5Report stays.
  // Billing-type maintenance forms still open modeless are freed too.
  std::function<void()> LiberaPesquisas;
  // The accounting-inconsistency list of the error handler: creates the list form into its global,
  // closes and reopens its query, shows it modally when the query has rows, then releases it.
  std::function<void()> MostraInconsistencias;
};

FormulariosGlobais& Formularios();

}  // namespace talvo
