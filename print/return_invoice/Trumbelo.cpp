// Edition trumbelo: 96 lines of 175 columns at 8 lines per inch and 20 characters per inch, always shown
// in the preview first, from which the user prints. Fifteen item rows a page: a return of more runs on
// over further pages, each full page ending with the carried total, starred boxes, its page number and
// the entry invoice's number; the header on every page, the totals on the last.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/return_invoice/MarvoskTrumbelo.h"
#include "print/return_invoice/PaginasTransportadas.h"

#include <tuple>

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {4, 125, Literal("XX")},
    {4, 155, NumeroDocumento()},
    {11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {11, 62, CfopComPonto()},
    {15, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
    {15, 110, DocumentoOuEstrangeiro},
    {15, 151, Campo("DATA_EMISSAO")},
    {17, 2, Campo("ENDERECO_CLIENTE")},
    {17, 90, Campo("BAIRRO_CLIENTE")},
    {17, 130, Campo("CEP_CLIENTE")},
    {17, 151, Campo("DATA_ENTRADA")},
    {20, 2, Campo("CIDADE_CLIENTE")},
    {20, 75, Campo("FONE_CLIENTE")},
    {20, 103, Campo("UF_CLIENTE")},
    {20, 115, InscricaoOuIsento},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
    {0, 11, Campo("DESCRICAO_PRODUTO", 27)},
    {0, 87, Campo("CLASSIFICACAO_FISCAL", 4)},
    {0, 93, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 100, Campo("CODIGO_UNIDADE_MEDIDA", 2)},
    {0, 69, Valor("PESO", "##,###.000"), 12, CompletaEspacos},
    {0, 103, Valor("QUANTIDADE", "##,###.000"), 12, CompletaEspacos},
    {0, 122, Valor("VALOR_UNITARIO", MascaraDinheiro), 9, CompletaEspacos},
    {0, 145, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 160, Quando(SemSuframa, Valor("ALIQUOTA_ICMS", "#0"))},
}; });

// Discount and SUFRAMA rows.
const TTabelaTardia Desconto([] { return TTabela{
    {0, 11, Campo("DESCRICAO_PRODUTO", 50)},
    {0, 145, ValorQuandoHa("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
}; });

TCelula Total(int linha, int coluna, const char* campo) {
  return {linha, coluna, Valor(campo, MascaraDinheiro), 10, CompletaEspacos};
}

const TTabelaTardia Rodape([] { return TTabela{
    // Totals.
    Total(60, 3, "BASE_ICMS"),
    Total(60, 40, "IMPOSTO_ICMS"),
    Total(60, 145, "TOTAL_PRODUTOS"),
    Total(63, 3, "FRETE"),
    Total(63, 40, "DESPESAS_ACESSORIAS"),
    Total(63, 110, "VALOR_TOTAL_IPI"),
    Total(63, 145, "VALOR_TOTAL"),
    // Carrier.
    {67, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {67, 89, Campo("TIPO_FRETE")},
    {67, 105, Campo("PLACA_VEICULO")},
    {67, 135, CnpjDaTransportadora()},
    {69, 2, Campo("ENDERECO_TRANSPORTADORA")},
    {69, 75, Campo("CIDADE_TRANSPORTADORA")},
    {69, 124, Campo("UF_TRANSPORTADORA")},
    {69, 135, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    // Volumes.
    {72, 6, Campo("QUANTIDADE_VOLUMES")},
    {72, 30, Campo("ESPECIE_VOLUMES")},
    {72, 90, Quando(ClienteEstrangeiro, Valor("PESO_BRUTO", "###.00")), 10, CompletaEspacos},
    {72, 150, Valor("PESO_LIQUIDO", "###.00"), 10, CompletaEspacos},
}; });

const TTabelaTardia Numero([] { return TTabela{{90, 151, NumeroDocumento()}}; });

TTabela Continuacao() {
  TTabela t;
  for (int linha : {60, 63})
    for (int coluna : {3, 40, 77, 115, 145}) t.push_back(Riscado(linha, coluna, 10));
  for (const auto& [linha, coluna, largura] :
       {std::tuple{67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2}, {67, 135, 10}, {69, 3, 20}, {69, 75, 20},
        {69, 124, 2}, {69, 135, 10}, {72, 3, 2}, {72, 30, 10}, {72, 45, 10}, {72, 75, 10}, {72, 105, 10},
        {72, 150, 10}})
    t.push_back(Riscado(linha, coluna, largura));
  t.insert(t.end(), Numero.begin(), Numero.end());
  return t;
}

const TPaginasTransportadas Paginas{31, 15, false, Continuacao(), TRotuloFolha{89, 153, "", "00", " / ", ""}};

TEdicaoNotaDevolucao Trumbelo() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{96, 175, rdprint::Oito, rdprint::S20cpp};
  edicao.PreviewForcado = true;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .SemSubstituicao = true, .ValidadeSuframa = true};
  edicao.ConsultaItens = [] { return ConsultaItensDoPedido(false); };
  edicao.Cabecalho = Cabecalho;
  // A page's fifteen rows and the carried-out line after them.
  edicao.BaseItens = Paginas.LinhaAntes;
  edicao.MaximoLinhasItens = Paginas.Linhas + 1;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {50, 2, 6};
  edicao.Numero = Numero;
  edicao.OutrasPaginas = {{"continuacao", Paginas.Continuacao, {{0, 0}}, true}};
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = [](TDevolucaoImpressa& d) { ImprimeItensTransportados(d, Paginas); };
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoTrumbelo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Trumbelo();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(42, ex_impressao_nota_devolucao_trumbelo, talvo::ImprimeNotaDevolucaoTrumbelo, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Trumbelo()));
