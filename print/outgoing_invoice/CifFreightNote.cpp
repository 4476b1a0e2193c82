#include "print/outgoing_invoice/CifFreightNote.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo::saida {

TBloco NotaCifELimite(int abaixoDe, int coluna) {
  return [abaixoDe, coluna](TNotaImpressa& nota) {
    if (nota.LinhasItens < abaixoDe) ++nota.Linha;
    const double frete = nota.Cabecalho.FieldByName("FRETE").AsFloat();
    if (frete > 0) {
      ++nota.LinhasItens;
      ImprimeTexto(nota.RD, QStringLiteral("observacoes.frete"), nota.Linha, coluna,
                   "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                       rtl::FormatFloat("#,###,##0.00", frete));
    }
    RecusaAcimaDoLimite(nota);
  };
}

}  // namespace talvo::saida
