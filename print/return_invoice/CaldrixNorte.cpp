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
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

using enum TAjuste;

TFonte ObservacaoDaDevolucao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    const QString texto = JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString());
    if (texto.length() <= 120) return pedaco == 0 ? texto : QString();
    return texto.mid(pedaco * 150, 150);
  };
}

TFonte NumeroComoTexto() {
  return [](const TLinhaFonte& l) { return rtl::FloatToStr(l.Documento.Numero); };
}

TTabela TotaisRiscados(int linha, int linhaSeguinte, const std::vector<int>& colunas) {
  TTabela tabela;
  for (int l : {linha, linhaSeguinte})
    for (int coluna : colunas) tabela.push_back(Riscado(l, coluna, 6));
  return tabela;
}

namespace {

// The entry invoice's ICMS rows under their title, one line each.
void ResumoIcms(TDevolucaoImpressa& devolucao, int linha, int coluna) {
  static const TTabela Linha = {
      {0, 0, Campo("CODIGO_NATUREZA_OPERACAO"), 7, AlinhaDireita},
      {0, 9, Valor("BASE_CALCULO", MascaraResumo), 12, AlinhaDireita},
      {0, 22, Campo("OBSERVACAO"), 22, AlinhaEsquerda},
      {0, 47, Valor("IMPOSTO_CREDITADO", MascaraResumo), 12, AlinhaDireita},
      {0, 64, Valor("ALIQUOTA", "##0.00")},
  };
  devolucao.RD.Imp(linha, coluna, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  auto resumo = ConsultaPropria(ConsultaResumoIcms());
  resumo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(devolucao.Cabecalho.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  resumo->Open();
  for (resumo->First(); !resumo->Eof(); resumo->Next()) ImprimeTabela(Linha, {*resumo, devolucao}, ++linha, coluna);
}

const TTabelaTardia Cabecalho([] { return TTabela{
    {2, 101, Literal("XX")},
    {2, 145, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido},
    {7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {7, 51, Campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
    {10, 110, DocumentoCliente},
    {10, 145, Campo("DATA_EMISSAO")},
    {12, 2, Campo("ENDERECO_CLIENTE")},
    {12, 90, Campo("BAIRRO_CLIENTE")},
    {12, 123, Campo("CEP_CLIENTE")},
    {12, 145, Campo("DATA_ENTRADA")},
    {14, 2, Campo("CIDADE_CLIENTE")},
    {14, 64, Campo("FONE_CLIENTE")},
    {14, 94, Campo("UF_CLIENTE")},
    {14, 110, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {0, 11, Campo("DESCRICAO_PRODUTO", 53)},
    {0, 86, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 91, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 97, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {0, 105, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
    {0, 117, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 138, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 157, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {36, 11, ObservacaoDaDevolucao(0)},
    {37, 11, ObservacaoDaDevolucao(1)},
    {40, 12, Valor("BASE_ICMS", MascaraDinheiro)},
    {40, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {40, 80, Literal("0,00")},
    {40, 110, Literal("0,00")},
    {40, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {42, 12, Valor("FRETE", MascaraDinheiro)},
    {42, 44, Literal("0,00")},
    {42, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {42, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {42, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
    {45, 4, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {45, 94, Campo("TIPO_FRETE")},
    {45, 103, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {45, 128, Campo("CGC_TRANSPORTADORA")},
    {47, 4, Campo("ENDERECO_TRANSPORTADORA")},
    {47, 82, Campo("CIDADE_TRANSPORTADORA")},
    {47, 120, Campo("UF_TRANSPORTADORA")},
    {47, 128, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {49, 15, Campo("QUANTIDADE_VOLUMES")},
    {49, 34, Campo("ESPECIE_VOLUMES")},
    {49, 116, Valor("PESO_BRUTO", "###.000")},
    {49, 142, Valor("PESO_LIQUIDO", "###.000")},
}; });

const TTabelaTardia Numero([] { return TTabela{{61, 142, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido}}; });

// Lines 22 to 35; the total carried out below them and in on the next page's first line, at the
// remark's column, where a page that goes on prints no remark.
TLeiauteCaldrixNorte CaldrixNorte() {
  return {TGeometria{66, 166, rdprint::Seis, rdprint::S20cpp},
          Cabecalho,
          Produto,
          Rodape,
          52,
          4,
          Numero,
          {21, TRegraContinuacao{14, 21, TTransporte{11, 11}}, TotaisRiscados(40, 42, {12, 44, 80, 110, 138}), Numero,
           TRotuloFolha{38, 11}}};
}

}  // namespace

TEdicaoNotaDevolucao EdicaoCaldrixNorte(const TLeiauteCaldrixNorte& leiaute,
                                        std::function<bool(db::TQuery& cabecalho)> grava) {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = leiaute.Geometria;
  edicao.Dialogo = TDialogo::DoFormulario;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .SemVolumes = true};
  edicao.ConsultaItens = [] { return ConsultaItensProdutos(); };
  edicao.Cabecalho = leiaute.Cabecalho;
  edicao.BaseItens = leiaute.Paginas.BaseItens;
  edicao.MaximoLinhasItens = leiaute.Paginas.Regra.Capacidade;
  edicao.Produto = leiaute.Produto;
  edicao.Rodape = leiaute.Rodape;
  edicao.Numero = leiaute.Numero;
  edicao.OutrasPaginas = {{"continuacao", leiaute.Paginas.Continuacao, {{0, 0}}, true}};
  edicao.Sobreposicoes = leiaute.Sobreposicoes;
  edicao.AtualizaEstado = grava;
  // Every row is a product row, whatever its product's code.
  edicao.ImprimeItem = [](TDevolucaoImpressa& devolucao) {
    ImprimeTabela(devolucao.Edicao.Produto, {devolucao.Itens, devolucao}, devolucao.Linha);
  };
  edicao.ImprimeCorpo = CorpoContinuado(leiaute.Paginas);
  edicao.ImprimeReferencias = [linha = leiaute.LinhaResumo, coluna = leiaute.ColunaResumo](TDevolucaoImpressa& d) {
    ResumoIcms(d, linha, coluna);
  };
  edicao.ImprimeSegundaLista = SemBloco;
  // The entry invoice's own state says it was printed under its number.
  edicao.NumeroDaDevolucao = [grava](db::TQuery& cabecalho) {
    static const TNumeracaoDevolucao numeracao{
        .Impressa = [](db::TQuery& c) { return c.FieldByName("SITUACAO").AsString() == "I"; }};
    return NumeroNaImpressaoDaDevolucao(cabecalho, numeracao, grava);
  };
  return edicao;
}

TEdicaoNotaDevolucao CaldrixNorteEdicao() { return EdicaoCaldrixNorte(CaldrixNorte(), EntradaNaoImpressa); }

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoCaldrixNorte(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::CaldrixNorteEdicao();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(57, ex_impressao_nota_devolucao_caldrixnorte, talvo::ImprimeNotaDevolucaoCaldrixNorte,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::CaldrixNorteEdicao()));
