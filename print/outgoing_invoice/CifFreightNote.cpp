/*
 * Returns a closure over the threshold and column that works on the invoice's line counter and
 * item-line count, so the freight note counts toward the limit RecusaAcimaDoLimite checks
 * afterwards.
 */
#include "print/outgoing_invoice/CifFreightNote.h"

#include "platform/db/Query.h"
#include "print/common/CifFreight.h"

namespace talvo::saida {

TBloco NotaCifELimite(int abaixoDe, int coluna) {
  return [abaixoDe, coluna](TNotaImpressa& nota) {
    if (nota.LinhasItens < abaixoDe) ++nota.Linha;
    const double frete = nota.Cabecalho.FieldByName("FRETE").AsFloat();
    if (frete > 0) {
      ++nota.LinhasItens;
      ImprimeFreteCif(nota.RD, nota.Linha, coluna, frete);
    }
    RecusaAcimaDoLimite(nota);
  };
}

}  // namespace talvo::saida
