// Edition sorvane ruvet: the tossin form with its blocks higher on the page, four installments, the
// page ending with the receipt stub, and no second list of the items.
#include "print/outgoing_invoice/SorvaneTossin.h"

#include "print/common/EditionRegistry.h"

namespace talvo::saida {

namespace {

TEdicaoNotaSaida SorvaneRuvet() {
  TEdicaoNotaSaida e = SorvaneTossin();
  e.Numero = Alterada(e.Numero, ruvet::Numero());
  e.Cabecalho = Alterada(e.Cabecalho, ruvet::Cabeca());
  e.ImprimeParcelas = ParcelasSorvane(4);
  e.BaseItens = 20;
  // Twenty item lines from line 21 would run into the totals on line 39: the form holds eighteen.
  e.MaximoLinhasItens = 18;
  e.Produto = Alterada(e.Produto, ruvet::Produto());
  // The carrier's name stays on the line of its freight type, the plate a column further right.
  e.Rodape = Alterada(Alterada(e.Rodape, ruvet::Caixas()),
                      {Para("transportadora.nome", 45), Para("transportadora.placa", 45, 92), Para("pedido", 50)});
  // The tax price list has no room between the summary and the NCM list on this form: it goes under
  // the stub, where the page prints nothing else.
  e.Inferiores = Alterada(e.Inferiores, {Para("produtor", 51), Para("resumo", 51), Para("pauta", 66), Para("ncm", 59),
                                         Para("motorista", 61), Desloca("canhoto", -2), Sem("recibo"), Sem("lista")});
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvaneRuvet(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::SorvaneRuvet();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(27, ex_impressao_nota_saida_sorvane_ruvet, talvo::ImprimeNotaSaidaSorvaneRuvet,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::SorvaneRuvet()));
