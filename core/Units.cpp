#include "core/Units.h"

#include "services/Servicos.h"

namespace talvo {

// An area whose units register something at load (the slip engine's bank rules, the forms area's
// global forms) adds its call here, in link order, and its finalization below in reverse order.
void InicializaUnidades()
{
    services::RegistraServicos();
}

void FinalizaUnidades()
{
    services::FinalizaServicos();
}

}  // namespace talvo
