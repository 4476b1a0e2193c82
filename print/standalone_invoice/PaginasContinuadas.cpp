#include "print/standalone_invoice/PaginasContinuadas.h"

namespace talvo::avulsa {

void TPaginasContinuadas::AvancaLinha() {
  bool quebrou = false;
  if (LinhasPagina >= Capacidade - Reducao && LinhasDocumento > Capacidade) {
    ImprimeATransportar(RD, ++Linha, Transporte, Total);
    Quebra();
    Linha = LinhaAposQuebra;
    LinhasPagina = 0;
    quebrou = true;
  }
  ++Linha;
  // Only the first line of a new page takes the total brought forward.
  if (quebrou && ImprimeDeTransporte(RD, Linha, Transporte, Total)) {
    Reducao = 1;
    ++Linha;
  }
}

}  // namespace talvo::avulsa
