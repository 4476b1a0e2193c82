#include "entry/Units.h"

#include "interactive_forms/FormsUnit.h"
#include "services/Servicos.h"
#include "slipengine/model/Registro.h"

namespace talvo {

// An area whose units register something at load adds its call here, in link order, and its
// finalization below in reverse order.
void InicializaUnidades() {
  slip::RegistraBancos();
  services::RegistraServicos();
  forms::InicializaFormularios();
}

void FinalizaUnidades() { services::FinalizaServicos(); }

}  // namespace talvo
