#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo {

namespace {

bool Transporta(TTransportaQuando quando, double total) {
  switch (quando) {
    case TTransportaQuando::Positivo: return total > 0;
    case TTransportaQuando::NaoZero: return total != 0;
    case TTransportaQuando::Sempre: return true;
  }
  return false;
}

}  // namespace

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Saida, total)) return false;
  rd.Imp(linha, transporte.ColunaSaida, "A TRANSPORTAR....    " + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Entrada, total)) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TCelula Riscado(int linha, int coluna, int largura, QChar caractere) {
  return {linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

TAreaPercorrida PercorreArea(const TAreaContinua& area, rdprint::TRDprint* rd, const TPassosArea& passos) {
  TAreaPercorrida r;
  r.Linha = area.LinhaAntes;
  int usadas = 0;
  bool entraPendente = false;  // carried out, not yet carried in
  while (!passos.Fim()) {
    const int linhas = passos.LinhasDaLinha();
    bool entra = entraPendente && Transporta(area.Transporte.Entrada, r.Total);
    // A row goes on the next page only when this one already holds some: a row larger than the area
    // still prints, so that the walk always makes progress.
    if (usadas > 0 && usadas + (entra ? 1 : 0) + linhas > area.Linhas) {
      if (rd) {
        ImprimeATransportar(*rd, r.Linha + 1, area.Transporte, r.Total);
        passos.Continua(r.Paginas);
      }
      ++r.Paginas;
      r.Linha = area.LinhaAntes;
      usadas = 0;
      entraPendente = true;
      entra = Transporta(area.Transporte.Entrada, r.Total);
    }
    if (entra) {
      ++r.Linha;
      ++usadas;
      if (rd) ImprimeDeTransporte(*rd, r.Linha, area.Transporte, r.Total);
      entraPendente = false;
    }
    if (rd) passos.Imprime(r.Linha + 1);
    r.Linha += linhas;
    usadas += linhas;
    r.Total += passos.Valor();
    passos.Proxima();
  }
  return r;
}

}  // namespace talvo
