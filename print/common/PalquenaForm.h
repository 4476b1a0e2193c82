#pragma once
// What the palquena plant's forms print alike, whatever the document: the declaration on the packing
// of its products, followed by the return point for their empty packaging.
#include <QString>

namespace talvo {

// The declaration's sentences and the plant's return point (an edition setting), joined.
QString DeclaracaoPalquena();
// The plant's registration at the agriculture ministry (an edition setting).
QString RegistroMinisterioPalquena();

}  // namespace talvo
