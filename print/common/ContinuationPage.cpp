#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo {

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0) return false;
  rd.Imp(linha, transporte.ColunaSaida, transporte.TextoSaida + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TCelula Riscado(int linha, int coluna, int largura, QChar caractere) {
  return {linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

}  // namespace talvo
