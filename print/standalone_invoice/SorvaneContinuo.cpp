// Edition sorvane on its continuous forms of 88 lines by 165 columns, through the spooler: its own form
// and those of its plants pardel and kelmo, one layout with rows moved. Companies 4 and 5 are handed to
// their plants as edition sorvane does. The body runs on over as many pages as it needs: 25 rows a page
// (24 on pardel's), the total carried out on the line of the row that did not fit and in on the next
// page's first body line, the head and the customer on every page; the total in words and the titles on
// the first page, the totals and the closing blocks on the last.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/RunningBody.h"
#include "print/standalone_invoice/SorvaneForm.h"

#include <vector>

namespace talvo::avulsa {

namespace {

using enum TAjuste;

const QString Comentario = QStringLiteral("/*PRG#7962*/");
const int LarguraDescricao = 45;

const TTransporte& Transporte = sorvane_continuo::Transporte();

// The head routine, on every page.
// The head routine, on every page; the telephone and the state two columns further right than on the
// other documents.
const TTabelaTardia Cabeca([] {
  return Junta({
      {
          {"marca", 3, 103, Literal("XX")},
          {"numero", 4, 149, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
          {"canhoto.numero", 85, 149, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
      },
      Alterada(sorvane_continuo::Cabeca(Fontes()), {Para("municipio.fone", 17, 66), Para("municipio.uf", 17, 95)}),
  });
});

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 2, Campo("CODIGO_PRODUTO"), 8, CompletaEspacos},
      DescricaoNaLinhaDoItem(14, LarguraDescricao),
      {"produto.quantidade", 0, 61, Valor("QUANTIDADE", MascaraQuantidade), 8, AlinhaDireita},
      {"produto.classificacao", 0, 71, Campo("Codigo_Classificacao", 5)},
      {"produto.cst", 0, 79, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 89, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 100, Valor("PESO", "#####.00"), 10, AlinhaDireita},
      {"produto.unitario", 0, 120, Valor("VALOR_UNITARIO", "###,###,##0.0000"), 10, AlinhaDireita},
      {"produto.total", 0, 140, Valor("VALOR_TOTAL", MascaraDinheiro), 10, AlinhaDireita},
      {"produto.aliquota", 0, 153, Valor("ICMS", "#0.0")},
      {"produto.ipi", 0, 157, Valor("IPI", "#0.0")},
  };
});

// The carrier's state and registration off the form's boxes, where this document always printed them.
const TTabelaTardia Rodape([] {
  return Alterada(sorvane_continuo::Caixas(Fontes()),
                  {Para("endereco_transportadora.uf", 65, 127), Para("endereco_transportadora.inscricao", 65, 130)});
});

// What sets one form apart: where its body starts and how many rows a page holds, its titles, its
// description and observation columns, whether it prints the words and the freight clause, and the
// plants whose legal names the producer line takes from the edition settings.
struct TFormaContinua {
  int LinhaAntes;
  int Linhas;
  int LinhaExtenso;  // 0: no total in words
  std::vector<TTabela> Faturas;
  int ColunaDescricao;
  int ColunaIcms;
  int ColunaFreteCIF;
  int LinhaProdutor;
  std::vector<int> Plantas;
};

std::vector<TTabela> Faturas(int primeira, int ultima, int numero, int vencimento, int valor) {
  std::vector<TTabela> faturas;
  for (int linha = primeira; linha <= ultima; ++linha)
    faturas.push_back(FaturaSorvane(linha, numero, vencimento, valor));
  return faturas;
}

TEdicaoNotaAvulsa Continua(const TFormaContinua& forma, const TTabela& cabeca, const TTabela& item,
                           const TTabela& rodape, const TTabela& riscos, const TTabela& inferiores) {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Despacho = DespachoSorvane();
  e.Cabecalho = ComComentario(ComValorIcmsSubstituicao(e.Cabecalho), Comentario);
  e.Itens = ComComentario(e.Itens, Comentario);
  e.Geometria =
      TGeometria{.Linhas = 88, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Topo = cabeca;
  if (forma.LinhaExtenso) e.Topo.push_back(ExtensoEmLinhas(forma.LinhaExtenso, 17));
  e.Faturas = forma.Faturas;
  e.Area.LinhaAntes = forma.LinhaAntes;
  e.Area.Limite = forma.Linhas;
  e.Area.Celulas = item;
  const TCorpoCorrido corpo{.LinhaAntes = forma.LinhaAntes,
                            .Linhas = forma.Linhas,
                            .Transporte = Transporte,
                            .Riscos = riscos,
                            .Cabeca = cabeca,
                            .Item = item,
                            .ColunaDescricao = forma.ColunaDescricao,
                            .LarguraDescricao = LarguraDescricao,
                            .ColunaCorpo = 7,
                            .ColunaIcms = forma.ColunaIcms,
                            .ColunaFreteCIF = forma.ColunaFreteCIF};
  e.Corpo = [corpo](TNotaAvulsa& nota) { ImprimeCorpoCorrido(nota, corpo); };
  e.Rodape = rodape;
  e.Rodape.push_back(LinhaProdutorSorvane(forma.LinhaProdutor, 3, forma.Plantas));
  e.Inferiores = inferiores;
  return e;
}

TEdicaoNotaAvulsa SorvaneContinuo() {
  const TFormaContinua forma{.LinhaAntes = 27,
                             .Linhas = 25,
                             .LinhaExtenso = 20,
                             .Faturas = Faturas(21, 24, 107, 130, 149),
                             .ColunaDescricao = 14,
                             .ColunaIcms = 14,
                             .ColunaFreteCIF = 11,
                             .LinhaProdutor = 71,
                             .Plantas = {2, 6}};
  TTabela inferiores = {
      ObservacoesAdicionais(72, 3, 70, 2),
      ResumoIcms(71, 87, {.Titulo = false, .PrimeiraLinha = 1, .Linha = CelulasResumo(0, 6, 23, 38, 56)}),
      LegendaNcm(76, 88, LegendaNcmSemLimite)};
  for (TCelula& c : RodapeClienteSorvane(85, 40, 108)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, Cabeca, Item, Rodape, sorvane_continuo::Riscados(), inferiores);
  // The summary has no bound of its own: its fifth row and on share lines with the NCM legend.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

// Pardel: the head higher, the customer lower, no words, four titles at the left, the body's columns
// to the left, the totals and carrier higher; no freight clause.
TEdicaoNotaAvulsa SorvanePardel() {
  const TFormaContinua forma{.LinhaAntes = 27,
                             .Linhas = 24,
                             .LinhaExtenso = 0,
                             .Faturas = Faturas(22, 25, 22, 34, 63),
                             .ColunaDescricao = 10,
                             .ColunaIcms = 10,
                             .ColunaFreteCIF = 0,
                             .LinhaProdutor = 68,
                             .Plantas = {2, 6}};
  const TTabela cabeca =
      Alterada(Alterada(Cabeca, {Para("marca", 3, 104), Para("numero", 1, 147), Para("canhoto.numero", 81, 147)}),
               pardel::Cabeca());
  const TTabela item = Alterada(Alterada(Item, pardel::Produto()), {Para("produto.ipi", 0, 136)});
  const TTabela rodape = Alterada(Rodape, pardel::Caixas());
  TTabela inferiores = {
      ObservacoesAdicionais(70, 3, 70, 2),
      ResumoIcms(70, 3, {.Titulo = false, .PrimeiraLinha = 1, .Linha = CelulasResumo(0, 7, 23, 41, 57)}),
      LegendaNcm(73, 3, LegendaNcmSemLimite, 1)};
  for (TCelula& c : RodapeClienteSorvane(84, 2, 68)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, cabeca, item, rodape, pardel::Riscados(), inferiores);
  // The form prints the additional observations over the summary's first rows, and the summary runs on
  // into the one-a-line NCM legend; a full description row meets the quantity, the weight's width the
  // unit price.
  e.Sobreposicoes = {{"observacoes", "resumo"},
                     {"resumo", "ncm"},
                     {"produto.descricao", "produto.quantidade"},
                     {"produto.peso", "produto.unitario"}};
  return e;
}

// Kelmo: everything a line or more higher, six titles, no IPI column, a third plant in the producer
// line and the number a third time beside the ICMS summary.
TEdicaoNotaAvulsa SorvaneKelmo() {
  const TFormaContinua forma{.LinhaAntes = 26,
                             .Linhas = 25,
                             .LinhaExtenso = 19,
                             .Faturas = Faturas(19, 24, 107, 130, 149),
                             .ColunaDescricao = 14,
                             .ColunaIcms = 14,
                             .ColunaFreteCIF = 11,
                             .LinhaProdutor = 64,
                             .Plantas = {2, 6, 9}};
  const TTabela cabeca =
      Alterada(Alterada(Cabeca, {Para("marca", 2, 102), Para("numero", 3, 147), Para("canhoto.numero", 83, 147)}),
               kelmo::Cabeca());
  const TTabela item = Alterada(Item, {Sem("produto.ipi")});
  const TTabela rodape = Alterada(Rodape, kelmo::Caixas());
  TTabela inferiores = {
      ObservacoesAdicionais(66, 3, 70, 2),
      ResumoIcms(68, 3, {.Titulo = false, .PrimeiraLinha = 1, .Linha = CelulasResumo(0, 9, 23, 43, 62)}),
      LegendaNcm(71, 3, LegendaNcmSemLimite, 1),
      {"rodape.numero", 69, 108, NumeroDocumento()}};
  for (TCelula& c : RodapeClienteSorvane(84, 40, 108)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, cabeca, item, rodape, kelmo::Riscados(8), inferiores);
  // The summary's third row and on share lines with the one-a-line NCM legend, as the form has them.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneContinuo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneContinuo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaSorvanePardel(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvanePardel();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaSorvaneKelmo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneKelmo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(74, ex_impressao_nota_avulsa_sorvane_continuo, talvo::ImprimeNotaAvulsaSorvaneContinuo,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneContinuo()));
TALVO_EDICAO_2(72, ex_impressao_nota_avulsa_sorvane_pardel, talvo::ImprimeNotaAvulsaSorvanePardel,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvanePardel()));
TALVO_EDICAO_2(70, ex_impressao_nota_avulsa_sorvane_kelmo, talvo::ImprimeNotaAvulsaSorvaneKelmo,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneKelmo()));
