// The continuous forms of the sorvane plants pardel and kelmo: the sorvane continuous form's tables with
// cells moved by name. Pardel prints no words, nine titles in two groups and 24 item-area lines a page;
// kelmo the words from line 19, six titles and a producer name of its own for company 9; neither prints
// a tax price list, and both list the NCM codes one a line.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/outgoing_invoice/SorvaneContinuo.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

TCelula NcmUmaPorLinha(int linha) { return LegendaNcmFendris(linha, 3, LegendaNcmSemLimite, 1); }

// The title's cells at the columns of its group.
TTabela Titulo(int numero, int vencimento, int valor) {
  return {{"fatura.numero", 0, numero, TituloDaNota()},
          {"fatura.vencimento", 0, vencimento, Data("data_vencimento")},
          {"fatura.valor", 0, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita}};
}

// Four titles on lines 22 to 25 on the left, the fifth to the ninth on lines 22 to 26 on the right.
void ParcelasPardel(TNotaImpressa& nota) {
  static const TTabela esquerda = Titulo(22, 34, 50), direita = Titulo(60, 75, 85);
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  for (int n = 0; n < 9 && !fatura.Eof(); ++n, fatura.Next())
    ImprimeTabela(n < 4 ? esquerda : direita, {fatura, nota}, n < 4 ? 22 + n : 18 + n);
}

TEdicaoContinua Pardel() {
  TEdicaoContinua e = SorvaneContinuo();
  e.Pagina = Alterada(Alterada(e.Pagina, {Para("marca", 3, 104), Para("numero", 1), Para("canhoto.numero", 81)}),
                      pardel::Cabeca());
  e.Extenso.Imprime = false;
  e.ImprimeParcelas = ParcelasPardel;
  e.Parcelas.Celulas = Titulo(22, 34, 50);
  e.Parcelas.Lugares = {{22, 0}, {23, 0}, {24, 0}, {25, 0}};
  e.Area.Capacidade = 24;
  e.Area.Riscados = pardel::Riscados();
  e.Produto = Alterada(e.Produto, pardel::Produto());
  e.Textos.Descricao = Alterada(e.Textos.Descricao, {Para("descricao.texto", 0, 10), Para("descricao.total", 0, 110)});
  e.Textos.ColunaDesconto = 110;
  e.ColunaObservacao = 10;
  e.Frete = nullptr;
  e.Rodape = Alterada(Alterada(e.Rodape, pardel::Caixas()), {Para("pedido", 67, 23)});
  e.Inferiores = Alterada(
      e.Inferiores,
      {Para("produtor", 68), Para("suframa", 69),
       Troca("resumo",
             ResumoIcmsDaNota(71, 3, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 7, 23, 41, 57)})),
       Sem("pauta"), Troca("ncm", NcmUmaPorLinha(73)), Para("motorista", 76), Para("canhoto.cliente", 84, 2),
       Para("canhoto.valor", 84, 68)});
  return e;
}

TEdicaoContinua Kelmo() {
  TEdicaoContinua e = SorvaneContinuo();
  e.Pagina =
      Alterada(Alterada(e.Pagina, {Para("marca", 2, 102), Para("numero", 3, 145), Para("canhoto.numero", 83, 145)}),
               kelmo::Cabeca());
  e.Extenso.LinhaAntes = 18;
  e.Parcelas.Lugares = {{19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}};
  e.Area.LinhaAntes = 26;
  // The carrier's name and the volumes' quantity are struck out left of their texts, the quantity's box
  // as wide as the others.
  e.Area.Riscados =
      Alterada(kelmo::Riscados(8), {Desloca("transportadora.nome", 0, -1), Desloca("volumes.quantidade", 0, -6)});
  // The CIF note whatever the company's state.
  e.Frete = NotaCif(11);
  e.Rodape = Alterada(Alterada(e.Rodape, kelmo::Caixas()), {Para("pedido", 65, 3)});
  e.Inferiores = Alterada(
      e.Inferiores,
      {Troca("produtor", LinhaProdutor(66, 3, 0, 1, {2, 6, 9})), Para("suframa", 67),
       Troca("resumo",
             ResumoIcmsDaNota(69, 3, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 9, 23, 43, 62)})),
       Sem("pauta"), Troca("ncm", NcmUmaPorLinha(70)), Para("motorista", 75), Desloca("canhoto", -1)});
  e.Inferiores.push_back({"pe.numero", 69, 108, NumeroDocumento()});
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvanePardel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::Pardel();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaSorvaneKelmo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::Kelmo();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(28, ex_impressao_nota_saida_pardel, talvo::ImprimeNotaSaidaSorvanePardel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Pardel()));
TALVO_EDICAO_1(26, ex_impressao_nota_saida_sorvane_kelmo, talvo::ImprimeNotaSaidaSorvaneKelmo,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Kelmo()));
