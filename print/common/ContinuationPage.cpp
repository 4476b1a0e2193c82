#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo {

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0 && !transporte.SaidaComZero) return false;
  rd.Imp(linha, transporte.ColunaSaida, "A TRANSPORTAR....    " + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TContinuacao::TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
                           std::function<void()> deixaPagina)
    : Linha(linha), LinhasItens(linhasItens), regra_(regra), rd_(rd), deixaPagina_(std::move(deixaPagina)) {}

void TContinuacao::Verifica(bool restaLinha) {
  bool trocou = false;
  if (LinhasPagina >= regra_.Capacidade - marca_ && (LinhasItens > regra_.Capacidade || restaLinha)) {
    ++Linha;
    ImprimeATransportar(rd_, Linha, regra_.Transporte, Total);
    deixaPagina_();
    Linha = regra_.LinhaReinicio;
    LinhasPagina = 0;
    trocou = true;
  }
  if (regra_.AvancaLinha) ++Linha;
  // Only what was carried out comes in, at the head of the new page: a page left at a total of 0 brings
  // nothing in, and no total comes in further down a page.
  if (trocou && ImprimeDeTransporte(rd_, Linha, regra_.Transporte, Total)) {
    marca_ = 1;
    ++Linha;
  }
}

TCelula Riscado(int linha, int coluna, int largura, QChar caractere) {
  return {linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

}  // namespace talvo
