// Edition zendolo: the fendris form with its blocks lower on the page and an "XX" beside the number.
#include "print/outgoing_invoice/Fendris.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"

namespace talvo::saida {

namespace {

TEdicaoNotaSaida Zendolo() {
  TEdicaoNotaSaida e = Fendris();
  e.Numero = {
      {"marca", 6, 108, Literal("XX")},
      {"numero", 4, 106, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido},
  };
  e.Cabecalho = Alterada(e.Cabecalho, zendolo::Cabeca());
  e.Parcelas.Celulas = Alterada(e.Parcelas.Celulas, {Desloca("fatura.vencimento", 4), Desloca("fatura", 3)});
  e.BaseItens = 34;
  e.Rodape = Alterada(Alterada(e.Rodape, zendolo::Caixas()), {Para("pedido", 75, 23)});
  e.Inferiores = Alterada(e.Inferiores, {Para("suframa", 79), Para("resumo", 78), Para("pauta", 78), Para("ncm", 85)});
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaZendolo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built on the first print and kept for every later one; the registration below lays out a copy
  // of its own from a second call.
  static const saida::TEdicaoNotaSaida edicao = saida::Zendolo();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(23, ex_impressao_nota_saida_zendolo, talvo::ImprimeNotaSaidaZendolo, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Zendolo()));
