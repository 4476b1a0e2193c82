#pragma once
// What the invoices read into the boxes of the plants' forms.
#include "print/plants/FamilySources.h"

namespace talvo::saida {

const TFontesFamilia& Fontes();

}  // namespace talvo::saida
