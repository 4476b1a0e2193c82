// Plant kelmo of edition sorvane: pardel's page (88 lines of 165 columns at 8 lines per inch and 20
// characters per inch) with its own positions, the nature of operation at 17 characters per inch, the
// entry invoice's number a third time on the last page, and up to thirteen referenced invoices. A page
// holds 24 item lines (27 to 50), so that the carried total goes out on line 51, above the totals on 52.
#include "platform/rdprint/Geometry.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvanePaginada.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {2, 115, Literal("XX")},
    {3, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {83, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {9, 3, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {9, 55, Campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 3, Campo("RAZAO_SOCIAL_CLIENTE")},
    {12, 104, DocumentoCliente},
    {12, 150, Campo("DATA_EMISSAO")},
    {14, 150, Campo("DATA_ENTRADA")},
    {14, 3, Campo("ENDERECO_CLIENTE")},
    {14, 90, Campo("BAIRRO_CLIENTE")},
    {14, 119, Campo("CEP_CLIENTE")},
    {16, 3, Campo("CIDADE_CLIENTE")},
    {16, 64, Campo("FONE_CLIENTE")},
    {16, 93, Campo("UF_CLIENTE")},
    {16, 103, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {16, 150, Campo("HORA_ENTRADA")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, AlinhaDireita},
    {0, 14, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 61, Valor("QUANTIDADE", MascaraQuantidade), 8, AlinhaDireita},
    {0, 71, Campo("CLASSIFICACAO_FISCAL", 5)},
    {0, 79, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 89, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 100, Valor("PESO", "#,###,###.000"), 10, AlinhaDireita},
    {0, 120, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
    {0, 140, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, AlinhaDireita},
    {0, 153, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 14, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 135, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    // Totals.
    {52, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {52, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {52, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {52, 115, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {52, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {54, 19, Valor("FRETE", MascaraDinheiro)},
    {54, 50, Literal("0,00")},
    {54, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {54, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {54, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
    // Carrier.
    {58, 3, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {58, 99, Campo("TIPO_FRETE")},
    {58, 107, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {58, 133, Campo("CGC_TRANSPORTADORA")},
    {60, 3, Campo("ENDERECO_TRANSPORTADORA")},
    {60, 96, Campo("CIDADE_TRANSPORTADORA")},
    {60, 126, Campo("UF_TRANSPORTADORA")},
    {60, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    // Volumes.
    {62, 11, Campo("QUANTIDADE_VOLUMES")},
    {62, 23, Campo("ESPECIE_VOLUMES")},
    {62, 125, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
    {62, 149, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
    // The number again, in normal print, on the return's last page.
    {69, 108, NumeroDocumento()},
}; });

const TTabelaTardia Asteriscos([] { return TTabela{
    Riscado(52, 19, 8), Riscado(52, 50, 8), Riscado(52, 85, 8), Riscado(52, 115, 8), Riscado(52, 145, 8),
    Riscado(54, 19, 8), Riscado(54, 50, 8), Riscado(54, 85, 8), Riscado(54, 115, 8), Riscado(54, 145, 8),
    Riscado(58, 3, 8),  Riscado(58, 99, 1), Riscado(58, 107, 8), Riscado(58, 133, 8),
    Riscado(60, 3, 8),  Riscado(60, 96, 8), Riscado(60, 126, 2), Riscado(60, 133, 8),
    Riscado(62, 11, 5), Riscado(62, 23, 5), Riscado(62, 125, 8), Riscado(62, 149, 8),
}; });

TEdicaoNotaDevolucao SorvaneKelmo() {
  TEdicaoNotaDevolucao edicao = SorvanePaginada({.Limite = 24, .ColunaObservacoes = 11, .Asteriscos = Asteriscos});
  edicao.Geometria = TGeometria{88, 165, rdprint::Oito, rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 26;
  edicao.MaximoLinhasItens = 24;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {64, 3, 13};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvaneKelmo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvaneKelmo();
  devolucao::ImprimeSorvanePaginada(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(48, ex_impressao_nota_devolucao_sorvane_kelmo, talvo::ImprimeNotaDevolucaoSorvaneKelmo,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvaneKelmo()));
