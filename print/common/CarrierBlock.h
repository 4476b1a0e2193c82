#pragma once
// The carrier block of the invoice forms: name, freight type, plate and document on one line; address,
// city, state and registration two lines below. Each form gives its columns; the document and the
// plate's pitch are the edition's.
#include "print/common/CellTable.h"

namespace talvo {

struct TLugaresTransportadora {
  int Linha;
  int Nome, Frete, Placa, Documento;  // on Linha
  int Rua, Cidade, Uf, Inscricao;     // two lines below
};

TTabela Transportadora(const TLugaresTransportadora& lugares, TFonte documento = Campo("CGC_TRANSPORTADORA"),
                       int estiloPlaca = 0);

}  // namespace talvo
