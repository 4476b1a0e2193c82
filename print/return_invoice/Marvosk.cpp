// Edition marvosk: 72 lines of 83 columns at 6 lines per inch and 10 characters per inch, the printer
// chosen in the form's dialog and then in the set-up. Eleven item rows a page: a return of more runs on
// over further pages, each full page ending with the carried total, the authorisation notice, starred
// boxes, its page mark and the receipt line. The ICMS observations of the outgoing invoice's items follow
// the referenced invoices when the products' total differs from the ICMS base.
#include "print/plants/Marvosk.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/IcmsNotes.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/plants/ContinuedForm.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/MarvoskTrumbelo.h"
#include "print/return_invoice/PaginasTransportadas.h"

#include <memory>

namespace talvo::devolucao {

namespace {

using enum TAjuste;
using rdprint::Comp12;
using rdprint::Comp17;

const TTabelaTardia Cabecalho([] { return marvosk::Cabeca(FontesComEstrangeiro(), "RAZAO_SOCIAL_CLIENTE", 61); });

const TTabelaTardia Produto([] {
  return marvosk::Itens({.Codigo = Valor("CODIGO_PRODUTO", "#####"),
                         .CampoDescricao = QStringLiteral("DESCRICAO_PRODUTO"),
                         .CampoClassificacao = QStringLiteral("CLASSIFICACAO_FISCAL"),
                         .LetrasUnidade = 2,
                         .CampoPeso = QStringLiteral("PESO"),
                         .CampoTotal = QStringLiteral("VALOR_TOTAL_PRODUTO"),
                         .Aliquota = Quando(SuframaEmBranco, Valor("ALIQUOTA_ICMS", "#0"))});
});

// Discount and SUFRAMA rows.
const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 8, Campo("DESCRICAO_PRODUTO", 50), 0, Nenhum, Comp12},
      {"desconto.valor", 0, 65, ValorQuandoHa("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos, Comp12},
  };
});

const TTabelaTardia Rodape([] {
  return marvosk::Caixas({
      .Produtos = Valor("TOTAL_PRODUTOS", MascaraDinheiro),
      .Frete = Valor("FRETE", MascaraDinheiro),
      .DocumentoTransportadora = CnpjDaTransportadora(),
      .InscricaoTransportadora = Campo("INSCRICAO_ESTADUAL_TRANSP"),
      .Bruto = Quando(ClienteEstrangeiro, Valor("PESO_BRUTO", "###.00")),
  });
});

// On every page.
const TTabelaTardia Recibo([] { return marvosk::Canhoto("RAZAO_SOCIAL_CLIENTE"); });

TTabela Continuacao() { return Junta({{AvisoDeAutorizacao("continuacao.aviso", 37, 8)}, marvosk::Riscados(), Recibo}); }

const TPaginasTransportadas Paginas{.LinhaAntes = 24,
                                    .Linhas = 11,
                                    .EntradaNaArea = true,
                                    .Continuacao = Continuacao(),
                                    .Folha = {.Linha = 65, .Coluna = 13}};

// A text in up to three lines of 70 characters at 17 characters per inch; the rest is not printed.
void ImprimeTextoTresLinhas(TDevolucaoImpressa& d, const QString& texto) {
  const QString linha = JuntaLinhas(texto);
  for (int inicio : {1, 71, 141}) {
    const QString pedaco = rtl::Copy(linha, inicio, 70);
    if (pedaco.isEmpty()) continue;
    d.RD.ImpF(d.Linha, 2, pedaco, Comp17);
    ++d.Linha;
  }
}

// The ICMS observations of the items of the outgoing invoice of the return's first row, from the second
// line after the referenced invoices, when the products' total is not the ICMS base.
void ReferenciasEObservacoes(TDevolucaoImpressa& d) {
  ReferenciasDoModelo(d);
  ++d.Linha;
  d.Itens.First();
  const double notaSaida = d.Itens.Eof() ? 0 : d.Itens.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  auto observacoes = ConsultaPropria(ObservacoesIcmsDaNotaSaida(450));
  observacoes->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(notaSaida);
  observacoes->Open();
  if (d.Cabecalho.FieldByName("TOTAL_PRODUTOS").AsFloat() == d.Cabecalho.FieldByName("BASE_ICMS").AsFloat()) return;
  for (observacoes->First(); !observacoes->Eof(); observacoes->Next())
    ImprimeTextoTresLinhas(d, observacoes->FieldByName("OBSERVACAO").AsString());
}

TEdicaoNotaDevolucao Marvosk() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 72, .Colunas = 83, .LPP = rdprint::Seis, .Fonte = rdprint::S10cpp};
  edicao.Dialogo = TDialogo::DoFormularioESetup;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .SemSubstituicao = true, .ValidadeSuframa = true};
  edicao.ConsultaItens = [] { return ConsultaItensDoPedido(true); };
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = Paginas.LinhaAntes;
  edicao.MaximoLinhasItens = Paginas.Linhas;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 59, .Coluna = 2, .Maximo = 3};
  edicao.Numero = Recibo;
  edicao.OutrasPaginas = {{"continuacao", Paginas.Continuacao, {{0, 0}}, true}};
  // The form's quantity box runs into the unit value's at its widest.
  edicao.Sobreposicoes = {{"produto.quantidade", "produto.unitario"}};
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = [](TDevolucaoImpressa& d) { ImprimeItensTransportados(d, Paginas); };
  edicao.ImprimeReferencias = ReferenciasEObservacoes;
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoMarvosk(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Marvosk();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(44, ex_impressao_nota_devolucao_marvosk, talvo::ImprimeNotaDevolucaoMarvosk, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Marvosk()));
