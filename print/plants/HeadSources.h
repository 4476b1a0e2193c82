#pragma once
// What a family's document reads into the customer's boxes of a plant's head: each family reads its
// header row its own way (the outgoing and standalone invoices their customer, a return the entry
// invoice's); the pitches are the edition's.
#include "print/common/CellTable.h"

namespace talvo {

struct TFontesCabeca {
  TFonte Natureza;   // the operation's code beside its description
  TFonte Cliente;    // the customer's name
  TFonte Documento;  // the customer's CNPJ or CPF
  TFonte Emissao;
  TFonte Data;       // the exit or entry date under the emission date
  TFonte Inscricao;  // the customer's state registration
  int EstiloNumero = 0;
  int EstiloNatureza = 0;
};

}  // namespace talvo
