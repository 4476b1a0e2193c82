#pragma once
// Edition quelbra, on the geometry the host gave the form's component.
#include "host/form_classes/TF_Nota_Faturada.h"

namespace talvo {

void ImprimeNotaSaidaQuelbra(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
