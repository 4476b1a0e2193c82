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
#include "print/common/CarrierBlock.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {3, 119, Literal("XX")},
    {3, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {8, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {8, 56, Campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 1, Campo("RAZAO_SOCIAL_CLIENTE")},
    {11, 104, DocumentoCliente},
    {"cabecalho.emissao", 11, 146, Campo("DATA_EMISSAO")},
    {13, 1, Campo("ENDERECO_CLIENTE")},
    {13, 80, Campo("BAIRRO_CLIENTE")},
    {13, 124, Campo("CEP_CLIENTE")},
    {13, 146, Campo("DATA_ENTRADA")},
    {15, 1, Campo("CIDADE_CLIENTE")},
    {15, 66, Campo("FONE_CLIENTE")},
    {15, 97, Campo("UF_CLIENTE")},
    {15, 106, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
}; });

// The header again on a page after a carry-over: the emission date two columns further right.
const TTabelaTardia CabecalhoContinuacao([] { return TTabela(Alterada(Cabecalho, {Para("cabecalho.emissao", 11, 148)})); });

bool PorQuilo(const TLinhaFonte& l) { return l.Registro.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG"; }

// A product sold by the kilogram names its quantity after the description; other products print it in a
// box of their own, when there is one.
QString DescricaoProduto(const TLinhaFonte& l) {
  const QString descricao = Campo("DESCRICAO_PRODUTO", 40)(l);
  return PorQuilo(l) ? descricao + " - " + Valor("QUANTIDADE", MascaraQuantidade)(l) : descricao;
}

const TTabelaTardia Produto([] { return TTabela{
    {0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {"produto.descricao", 0, 14, DescricaoProduto},
    {"produto.peso", 0, 55, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
    {0, 77, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 85, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso_quilo", 0, 91, Quando(PorQuilo, Valor("PESO", "#,###,###.000")), 12, CompletaEspacos},
    {"produto.quantidade", 0, 94,
     Quando([](const TLinhaFonte& l) { return !PorQuilo(l); }, ValorSemZero("QUANTIDADE", MascaraQuantidade)), 7,
     CompletaEspacos},
    {0, 106, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 126, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 140, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 14, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 126, ValorDoDesconto(), 10, CompletaEspacos},
}; });

// The return's remark, its lines joined, in three pieces of 152 characters.
TFonte Observacao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    return rtl::Copy(JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()), pedaco * 152 + 1, 152);
  };
}

const TTabelaTardia Rodape([] { return TTabela(Junta({
    {
        // The return's remark.
        {37, 1, Observacao(0)},
        {38, 1, Observacao(1)},
        {39, 1, Observacao(2)},
        // Totals.
        {42, 12, Valor("BASE_ICMS", MascaraDinheiro)},
        {42, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
        {42, 80, Literal("0,00")},
        {42, 110, Literal("0,00")},
        {42, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
        {44, 12, Valor("FRETE", MascaraDinheiro)},
        {44, 44, Literal("0,00")},
        {44, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
        {44, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
        {44, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
    },
    Transportadora({47, 1, 94, 102, 128, 1, 82, 120, 128}, DocumentoDaTransportadora(), rdprint::Comp12),
    {
        // Volumes.
        {51, 5, Campo("QUANTIDADE_VOLUMES")},
        {51, 20, Campo("ESPECIE_VOLUMES")},
        {51, 116, Valor("PESO_BRUTO", "###.00")},
        {51, 142, Valor("PESO_LIQUIDO", "###.00")},
    },
})); });

// On every page.
const TTabelaTardia Recibo([] { return TTabela{
    {63, 40, [](const TLinhaFonte& l) { return ("Cliente: " + Campo("RAZAO_SOCIAL_CLIENTE")(l)).left(60); }},
    {63, 105, [](const TLinhaFonte& l) { return "Valor Total: " + Valor("VALOR_TOTAL", MascaraDinheiro)(l); }},
    {63, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

// In place of the remark, totals, carrier and volumes of a page that is not the return's last.
const TTabelaTardia Continuacao([] { return TTabela{
    {39, 12, Literal("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")},
    Riscado(42, 12, 6), Riscado(42, 44, 6), Riscado(42, 80, 6), Riscado(42, 110, 6), Riscado(42, 138, 6),
    Riscado(44, 12, 6), Riscado(44, 44, 6), Riscado(44, 80, 6), Riscado(44, 110, 6), Riscado(44, 138, 6),
    Riscado(47, 2, 16), Riscado(47, 94, 2), Riscado(47, 102, 8), Riscado(47, 128, 8),
    Riscado(49, 2, 16), Riscado(49, 82, 16), Riscado(49, 120, 3), Riscado(49, 128, 9),
    Riscado(51, 5, 3), Riscado(51, 20, 5), Riscado(51, 116, 7), Riscado(51, 142, 7),
}; });

const TRotuloFolha Folha{59, 2};

// Lines 19 to 35, the carried total out at column 28 and in at column 10, both with the sign of the
// running total: a total of 0 is carried out but not in.
const TQuebraAntes Quebra{.Capacidade = 17, .LinhaContinuacao = 19};
const TTransporte Transporte{28,
                             10,
                             QStringLiteral("##,###,##0.00"),
                             QStringLiteral("###,##0.00"),
                             QStringLiteral("A TRANSPORTAR....    "),
                             QStringLiteral("DE TRANSPORTE .....  "),
                             TTransportaQuando::Sempre,
                             TTransportaQuando::Positivo};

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
  edicao.Geometria = TGeometria{66, 160, rdprint::Seis, rdprint::S20cpp};
  edicao.Dialogo = TDialogo::DoFormulario;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .TipoPessoaTransportadora = true};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = Quebra.LinhaContinuacao - 1;
  edicao.MaximoLinhasItens = Quebra.Capacidade;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {54, 23, 4};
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

TALVO_EDICAO_2(54, ex_impressao_nota_devolucao_ombrela, talvo::ImprimeNotaDevolucaoOmbrela,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::Ombrela()));
