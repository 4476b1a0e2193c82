// Edition ombrela: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch, the printer
// chosen in the form's dialog. Seventeen item lines a page: a return of more runs on over further pages,
// each full page ending with the carried total, the authorisation notice, asterisks over the boxes and
// its page label, the next one repeating the header and carrying the total in. The return's remark, the
// totals, the carrier and the referenced invoices come once, on the last page; the receipt line on all.
#include "print/return_invoice/Ombrela.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/ItemUnit.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/plants/ContinuedForm.h"
#include "print/plants/Ombrela.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/RunOnPages.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Junta(
      {{{"marca", 3, 119, Literal("XX")}, {"numero", 3, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido}},
       ombrela::Cabeca(Fontes())});
});

// The header again on a page after a carry-over: the emission date two columns further right.
const TTabelaTardia CabecalhoContinuacao([] {
  return TTabela(Alterada(Cabecalho, {Para("cliente.emissao", 11, 148)}));
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 14, ombrela::DescricaoComQuantidade("DESCRICAO_PRODUTO")},
      {"produto.peso", 0, 55, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
      {"produto.cst", 0, 77, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 85, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso_quilo", 0, 91, Quando(PorQuilo, Valor("PESO", "#,###,###.000")), 12, CompletaEspacos},
      {"produto.quantidade", 0, 94,
       Quando([](const TLinhaFonte& l) { return !PorQuilo(l); }, ValorSemZero("QUANTIDADE", MascaraQuantidade)), 7,
       CompletaEspacos},
      {"produto.unitario", 0, 106, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.total", 0, 126, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 140, Valor("ALIQUOTA_ICMS", "#0.0")},
  };
});

const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 14, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 126, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

// The return's remark, its lines joined, in three pieces of 152 characters.
TFonte Observacao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    return rtl::Copy(JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()), pedaco * 152 + 1, 152);
  };
}

TTabela Caixas() {
  return ombrela::Caixas({.Frete = Valor("FRETE", MascaraDinheiro),
                          .DocumentoTransportadora = DocumentoDaTransportadora(),
                          .Volumes = Campo("QUANTIDADE_VOLUMES"),
                          .MascaraPeso = QStringLiteral("###.00")});
}

const TTabelaTardia Rodape([] {
  return Junta({{{"observacao.1", 37, 1, Observacao(0)},
                 {"observacao.2", 38, 1, Observacao(1)},
                 {"observacao.3", 39, 1, Observacao(2)}},
                Caixas()});
});

// On every page.
const TTabelaTardia Recibo([] {
  return ombrela::Canhoto(
      [](const TLinhaFonte& l) { return ("Cliente: " + Campo("RAZAO_SOCIAL_CLIENTE")(l)).left(60); },
      NumeroDocumento());
});

// In place of the remark, totals, carrier and volumes of a page that is not the return's last.
const TTabelaTardia Continuacao([] {
  return Junta({{AvisoDeAutorizacao("continuacao.aviso", 39, 12)}, ombrela::Riscados(Caixas())});
});

const TRotuloFolha Folha{.Linha = 59, .Coluna = 2};

// Lines 19 to 35.
const TQuebraAntes Quebra{.Capacidade = 17, .LinhaContinuacao = 19};
const TTransporte& Transporte = TransporteSaiSempreEntraPositivo();

// The rows from the first, a line each, on `paginas` pages; without a print component only counted. The
// pages they take.
int Itens(TDevolucaoImpressa& devolucao, rdprint::TRDprint* rd, int paginas) {
  db::TQuery& itens = devolucao.Itens;
  TPaginaCorrida p(rd, Transporte, Quebra.LinhaContinuacao, [&] {
    ImprimeTabela(Continuacao, {devolucao.Cabecalho, devolucao});
    ImprimeRotuloFolha(*rd, Folha, p.Pagina, paginas);
    ImprimeTabela(Recibo, {devolucao.Cabecalho, devolucao});
    rd->NovaPagina();
    ImprimeTabela(CabecalhoContinuacao, {devolucao.Cabecalho, devolucao});
  });
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const int linha = p.Reserva(Quebra);
    if (p.Imprime()) ImprimeTabela(LinhaDeProduto(itens) ? Produto : Desconto, {itens, devolucao}, linha);
    p.Ocupa(1, 1, itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat());
  }
  return p.Pagina;
}

void Corpo(TDevolucaoImpressa& devolucao) {
  const int paginas = Itens(devolucao, nullptr, 0);
  Itens(devolucao, &devolucao.RD, paginas);
  ImprimeRotuloFolha(devolucao.RD, Folha, paginas, paginas);
}

TEdicaoNotaDevolucao Ombrela() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
  edicao.Dialogo = TDialogo::DoFormulario;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .TipoPessoaTransportadora = true};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = Quebra.LinhaContinuacao - 1;
  edicao.MaximoLinhasItens = Quebra.Capacidade;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 54, .Coluna = 23, .Maximo = 4};
  edicao.Numero = Recibo;
  edicao.OutrasPaginas = {{"continuacao", Continuacao, {{0, 0}}, true},
                          {"cabecalho da continuacao", CabecalhoContinuacao, {{0, 0}}, true}};
  // The quantity of a product by the kilogram follows its description, into the weight's box.
  edicao.Sobreposicoes = {{"produto.descricao", "produto.peso"}, {"produto.peso_quilo", "produto.quantidade"}};
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = Corpo;
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoOmbrela(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Ombrela();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(54, ex_impressao_nota_devolucao_ombrela, talvo::ImprimeNotaDevolucaoOmbrela, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Ombrela()));
