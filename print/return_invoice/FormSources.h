#pragma once
// What the returns read into the boxes of the plants' forms.
#include "print/plants/FamilySources.h"

namespace talvo::devolucao {

const TFontesFamilia& Fontes();

}  // namespace talvo::devolucao
