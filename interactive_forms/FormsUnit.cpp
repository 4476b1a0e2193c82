/*
 * Registers the library's part of the global forms. InicializaFormularios stores three callbacks
 * in Formularios(): one creates the four search dialogs under a given owner, one frees three of
 * them together with any open maintenance forms, and one shows accounting inconsistencies. The
 * globals point at live dialogs only between those two calls.
 */
#include "interactive_forms/FormsUnit.h"

#include "core/GlobalForms.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/PesquisaGlobal.h"
#include "interactive_forms/PesquisaGlobal2.h"
#include "interactive_forms/PesquisaGlobal5.h"
#include "interactive_forms/PesquisaGlobal5Report.h"
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"
#include "platform/ui/Application.h"

namespace talvo::forms {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The global is cleared before the delete, so anything the destructor reaches sees null instead of
// a half-destroyed form.
template <typename Form>
void Libera(Form*& global) {
  Form* form = global;
  global = nullptr;
  delete form;
}

// Maintenance forms left open modeless belong to the application object, which outlives the library:
// they go with the library, before its code is unloaded.
void LiberaManutencoes() {
  // Counting down keeps the indexes still to visit valid if a delete takes that form out of the
  // list. dynamic_cast gives null for other components, and deleting null does nothing.
  rtl::TComponent& aplicacao = ui::Application();
  for (int i = aplicacao.ComponentCount() - 1; i >= 0; --i)
    delete dynamic_cast<TF_ManutencaoEspecieCobrancaPedidos*>(aplicacao.Components(i));
}

}  // namespace

void InicializaFormularios() {
  Formularios().CriaPesquisas = [](rtl::TComponent* owner) {
    F_PesquisaGlobal = new TF_PesquisaGlobal(owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(owner);
  };
  // The report dialog is not freed here. It stays with its owner.
  Formularios().LiberaPesquisas = [] {
    Libera(F_PesquisaGlobal);
    Libera(F_PesquisaGlobal2);
    Libera(F_PesquisaGlobal5);
    LiberaManutencoes();
  };
  Formularios().MostraInconsistencias = MostraInconsistenciasContabeis;
}

}  // namespace talvo::forms
