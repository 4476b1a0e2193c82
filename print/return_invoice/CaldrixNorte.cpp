// Edition caldrixnorte: 66 lines of 166 columns at 6 lines per inch and 20 characters per inch, the
// printer chosen in the form's dialog. Fourteen product rows a page: a return of more runs on over
// further pages, each page left with the carried total, its struck-out totals, its label and number.
#include "print/return_invoice/CaldrixNorte.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/StruckBoxes.h"
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

using enum TAjuste;

// Trace: a remark of 100 characters prints whole as piece 0 and piece 1 is empty. One of 130
// passes the 120 test, but piece 0 still takes characters 0 to 129 and piece 1 is empty. One of
// 200 gives characters 0 to 149, then 150 to 199. Anything past 300 characters is not printed.
TFonte ObservacaoDaDevolucao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    const QString texto = JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString());
    if (texto.length() <= 120) return pedaco == 0 ? texto : QString();
    return texto.mid(pedaco * 150, 150);
  };
}

// Reads the document's number rather than a field of the row, so the header, foot and continuation
// pages show the same text whichever record the cell is given.
TFonte NumeroComoTexto() {
  return [](const TLinhaFonte& l) { return rtl::FloatToStr(l.Documento.Numero); };
}

namespace {

// The entry invoice's ICMS rows under their title, one line each.
void ResumoIcms(TDevolucaoImpressa& devolucao, int linha, int coluna) {
  static const TTabela Linha = {
      {"resumo.natureza", 0, 0, Campo("CODIGO_NATUREZA_OPERACAO"), 7, AlinhaDireita},
      {"resumo.base", 0, 9, Valor("BASE_CALCULO", MascaraResumo), 12, AlinhaDireita},
      {"resumo.observacao", 0, 22, Campo("OBSERVACAO"), 22, AlinhaEsquerda},
      {"resumo.imposto", 0, 47, Valor("IMPOSTO_CREDITADO", MascaraResumo), 12, AlinhaDireita},
      {"resumo.aliquota", 0, 64, Valor("ALIQUOTA", "##0.00")},
  };
  // The title goes on the line passed in, and the tax rows start one line below it.
  ImprimeTexto(devolucao.RD, QStringLiteral("resumo"), linha, coluna,
               "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  // A query of its own, keyed by the header's entry invoice. It has no row limit: with the title
  // on 52, three tax rows land on 53, 54 and 55, and more rows keep going down the form.
  auto resumo = ConsultaPropria(ConsultaResumoIcms());
  resumo->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetAsFloat(devolucao.Cabecalho.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  resumo->Open();
  // The pre-increment moves to the next line before each row prints, so no row overwrites the
  // title.
  for (resumo->First(); !resumo->Eof(); resumo->Next()) ImprimeTabela(Linha, {*resumo, devolucao}, ++linha, coluna);
}

const TTabelaTardia Cabecalho([] {
  return TTabela{
      {"marca", 2, 101, Literal("XX")},
      {"numero", 2, 145, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido},
      {"natureza.descricao", 7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
      {"natureza.cfop", 7, 51, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 10, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 10, 110, DocumentoCliente},
      {"cliente.emissao", 10, 145, Campo("DATA_EMISSAO")},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 90, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 123, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 145, Campo("DATA_ENTRADA")},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 14, 64, Campo("FONE_CLIENTE")},
      {"municipio.uf", 14, 94, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 110, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
  };
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 11, Campo("DESCRICAO_PRODUTO", 53)},
      {"produto.cst", 0, 86, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 91, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.quantidade", 0, 97, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
      {"produto.peso", 0, 105, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
      {"produto.unitario", 0, 117, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.total", 0, 138, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 157, Valor("ALIQUOTA_ICMS", "#0.0")},
  };
});

const TTabelaTardia Rodape([] {
  return TTabela{
      {"observacao.primeira", 36, 11, ObservacaoDaDevolucao(0)},
      {"observacao.segunda", 37, 11, ObservacaoDaDevolucao(1)},
      {"totais.base_icms", 40, 12, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 40, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 40, 80, Literal("0,00")},
      {"totais.icms_st", 40, 110, Literal("0,00")},
      {"totais.produtos", 40, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 42, 12, Valor("FRETE", MascaraDinheiro)},
      {"totais.seguro", 42, 44, Literal("0,00")},
      {"totais.despesas", 42, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 42, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 42, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 45, 4, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 45, 94, Campo("TIPO_FRETE")},
      {"transportadora.placa", 45, 103, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
      {"transportadora.documento", 45, 128, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 47, 4, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 47, 82, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 47, 120, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 47, 128, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 49, 15, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 49, 34, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 49, 116, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 49, 142, Valor("PESO_LIQUIDO", "###.000")},
  };
});

// This one table is both the last page's number and every page's foot, as Paginas.Pe below, so
// moving it moves both.
const TTabelaTardia Numero([] {
  return TTabela{{"pe.numero", 61, 142, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido}};
});

// Lines 22 to 35; the total carried out below them and in on the next page's first line, at the
// remark's column, where a page that goes on prints no remark.
TLeiauteCaldrixNorte CaldrixNorte() {
  // The strike-out page is derived from Rodape's "totais" cells, with six characters each, so it
  // follows those cells if they move. The carried total uses column 11, the same column as the
  // remark.
  return {.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp},
          .Cabecalho = Cabecalho,
          .Produto = Produto,
          .Rodape = Rodape,
          .LinhaResumo = 52,
          .ColunaResumo = 4,
          .Numero = Numero,
          .Paginas = {
              .BaseItens = 21,
              .Regra = {.Capacidade = 14, .LinhaReinicio = 21, .Transporte = {.ColunaSaida = 11, .ColunaEntrada = 11}},
              .Continuacao = RiscadosSobre(Rodape, {{"totais", 6}}, "riscos"),
              .Pe = Numero,
              .Folha = {.Linha = 38, .Coluna = 11}}};
}

}  // namespace

// `grava` is used twice: as the state update, and again when the number is drawn at print. An
// edition on this design decides in one place which entry invoices may be written.
TEdicaoNotaDevolucao EdicaoCaldrixNorte(const TLeiauteCaldrixNorte& leiaute,
                                        std::function<bool(db::TQuery& cabecalho)> grava) {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = leiaute.Geometria;
  edicao.Dialogo = TDialogo::DoFormulario;
  // Volumes are left out of the header query. This layout prints the volumes line from the
  // header's own fields.
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .SemVolumes = true};
  edicao.ConsultaItens = [] { return ConsultaItensProdutos(); };
  edicao.Cabecalho = leiaute.Cabecalho;
  edicao.BaseItens = leiaute.Paginas.BaseItens;
  // Taken from the page rule, so the edition's row limit and the run-on capacity cannot drift
  // apart.
  edicao.MaximoLinhasItens = leiaute.Paginas.Regra.Capacidade;
  edicao.Produto = leiaute.Produto;
  edicao.Rodape = leiaute.Rodape;
  edicao.Numero = leiaute.Numero;
  // The continuation table is registered under "continuacao" so it prints on each page that is not
  // the last.
  edicao.OutrasPaginas = {{"continuacao", leiaute.Paginas.Continuacao, {{0, 0}}, true}};
  edicao.Sobreposicoes = leiaute.Sobreposicoes;
  edicao.AtualizaEstado = grava;
  // Every row is a product row, whatever its product's code.
  edicao.ImprimeItem = [](TDevolucaoImpressa& devolucao) {
    ImprimeTabela(devolucao.Edicao.Produto, {devolucao.Itens, devolucao}, devolucao.Linha);
  };
  edicao.ImprimeCorpo = CorpoContinuado(leiaute.Paginas);
  // The summary's line and column are copied into the lambda, so the edition does not depend on
  // the layout object staying alive.
  edicao.ImprimeReferencias = [linha = leiaute.LinhaResumo, coluna = leiaute.ColunaResumo](TDevolucaoImpressa& d) {
    ResumoIcms(d, linha, coluna);
  };
  edicao.ImprimeSegundaLista = SemBloco;
  // The entry invoice's own state says it was printed under its number.
  edicao.NumeroDaDevolucao = [grava](db::TQuery& cabecalho) {
    // Static, so it is built on the first number drawn and reused. Only Impressa is set: a header
    // whose SITUACAO is "I" counts as already printed under its number.
    static const TNumeracaoDevolucao numeracao{
        .Impressa = [](db::TQuery& c) { return c.FieldByName("SITUACAO").AsString() == "I"; }};
    return NumeroNaImpressaoDaDevolucao(cabecalho, numeracao, grava);
  };
  return edicao;
}

// Joins this file's layout with EntradaNaoImpressa. Other editions on the design pass their own
// layout and state test to EdicaoCaldrixNorte.
TEdicaoNotaDevolucao CaldrixNorteEdicao() { return EdicaoCaldrixNorte(CaldrixNorte(), EntradaNaoImpressa); }

}  // namespace talvo::devolucao

namespace talvo {

// The edition is built on the first print and reused on every later call.
void ImprimeNotaDevolucaoCaldrixNorte(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::CaldrixNorteEdicao();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

// The registry's layout comes from a separate call of CaldrixNorteEdicao, not from the static
// edition the print function keeps.
TALVO_EDICAO_2(57, ex_impressao_nota_devolucao_caldrixnorte, talvo::ImprimeNotaDevolucaoCaldrixNorte,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::CaldrixNorteEdicao()));
