/*
 * Prints the CIF freight note at the given place: the fixed text and then the freight amount
 * formatted with a money mask.
 */
#include "print/common/CifFreight.h"

#include "platform/rtl/FormatFloat.h"
#include "print/common/CellTable.h"

namespace talvo {

void ImprimeFreteCif(rdprint::TRDprint& rd, int linha, int coluna, double frete) {
  ImprimeTexto(rd, QStringLiteral("observacoes.frete"), linha, coluna,
               "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                   rtl::FormatFloat("#,###,##0.00", frete));
}

}  // namespace talvo
