#pragma once
// What the palquena plant's forms print alike, whatever the document: the declaration on the packing
// of its products, followed by the return point for their empty packaging, and the boxes of the foot.
#include "print/common/CellTable.h"

#include <QString>

namespace talvo {

// The declaration's sentences and the plant's return point (an edition setting), joined.
QString DeclaracaoPalquena();
// The plant's registration at the agriculture ministry (an edition setting).
QString RegistroMinisterioPalquena();

// The boxes of the form's foot that a page going on strikes out, named as the blocks of the foot:
// "totais", "transportadora", "endereco_transportadora", "volumes" and "pesos"; `larguraFrete`: the
// width of the freight type's box; `bloco`: the block the boxes are named in, if any.
TTabela RiscadosPalquena(int larguraFrete, const QString& bloco = {});

}  // namespace talvo
