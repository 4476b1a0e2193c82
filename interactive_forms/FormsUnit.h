#pragma once
// The library's global search dialogs: created at load with the application object as owner, freed by
// LibExit (all but the report dialog, which stays with the application).

namespace talvo::forms {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// The forms unit's initialization: hands the library's load and exit their part of the global forms.
void InicializaFormularios();

}  // namespace talvo::forms
