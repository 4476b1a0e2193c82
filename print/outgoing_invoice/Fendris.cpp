// Edition fendris: 100 lines of 165 columns at 8 lines per inch and 20 characters per inch.
#include "print/outgoing_invoice/Fendris.h"

#include "print/common/EditionRegistry.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

bool SemSuframa(const TLinhaFonte& l) { return !SuframaValido(l.Documento.Cabecalho); }
bool NaoZero(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat() != 0; }

const TTabelaTardia Numero([] { return TTabela{
    {"numero", 1, 127, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

const TTabelaTardia Cabecalho([] { return TTabela{
    {"natureza.descricao", 11, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {"natureza.cfop", 11, 58, CfopComPonto()},
    {"cliente.nome", 15, 12, Campo("NOME_CLIENTE")},
    {"cliente.documento", 15, 110, DocumentoDoCliente("CGC_CLIENTE", "tipo_pessoa")},
    {"cliente.emissao", 15, 149, Data("DATA_EMISSAO")},
    {"endereco.rua", 18, 12, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 18, 86, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 18, 120, Campo("CEP_CLIENTE")},
    {"endereco.saida", 18, 149, Data("DATA_SAIDA")},
    {"municipio.cidade", 20, 12, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 20, 66, Campo("FONE_CLIENTE")},
    {"municipio.uf", 20, 97, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 20, 104, InscricaoDoCliente("tipo_pessoa", Campo("INSCRICAO_ESTADUAL_CLIENTE"))},
}; });

// The first four titles, one per column.
const TParcelas Parcelas = {
    {{0, 59}, {0, 85}, {0, 113}, {0, 139}},
    {
        {"fatura.numero", 23, 0, TituloDaNota(), 20, AlinhaDireita},
        {"fatura.vencimento", 24, 0, Data("data_vencimento"), 20, AlinhaDireita},
        {"fatura.valor", 26, 0, Valor("valor", MascaraDinheiro), 20, AlinhaDireita},
    },
};

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 11, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {"produto.descricao", 0, 20, Campo("DESCRICAO", 45)},
    {"produto.quantidade", 0, 79, ValorSemZero("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {"produto.cst", 0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso", 0, 109, Valor("PESO_LIQUIDO", "#####.00"), 7, CompletaEspacos},
    {"produto.unitario", 0, 124, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.total", 0, 145, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.aliquota", 0, 157, Quando(SemSuframa, Valor("ALIQUOTA_ICMS", "#0.0"))},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base_icms", 58, 23, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 58, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_icms_st", 58, 83, Literal("0,00")},
    {"totais.icms_st", 58, 111, Literal("0,00")},
    {"totais.produtos", 58, 141, Valor("total_produtos", MascaraDinheiro)},
    {"totais.frete", 61, 23, FreteDaNota(MascaraDinheiro)},
    {"totais.seguro", 61, 52, Literal("0,00")},
    {"totais.despesas", 61, 83, Valor("despesas_acessorias", MascaraDinheiro)},
    {"totais.ipi", 61, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"totais.nota", 61, 141, Valor("valor_total", MascaraDinheiro)},
    {"transportadora.nome", 65, 12, Campo("razao_social_transportadora")},
    {"transportadora.frete", 65, 102, Campo("tipo_frete")},
    {"transportadora.placa", 65, 107, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 65, 133, Campo("cgc_transportadora")},
    {"endereco_transportadora.rua", 67, 12, Campo("endereco_transportadora")},
    {"endereco_transportadora.cidade", 67, 87, Campo("cidade_transportadora")},
    {"endereco_transportadora.uf", 67, 127, Campo("uf_transportadora")},
    {"endereco_transportadora.inscricao", 67, 133, Campo("inscricao_estadual_transp")},
    {"volumes.quantidade", 70, 15,
     Quando([](const TLinhaFonte& l) { return NaoZero(l, "quantidade_volumes"); }, Campo("quantidade_volumes"))},
    {"volumes.especie", 70, 28, Campo("especie_volumes")},
    {"volumes.marca", 70, 59, Campo("marca")},
    {"volumes.peso_bruto", 70, 120, Valor("peso_bruto", "###.00")},
    {"volumes.peso_liquido", 70, 141, Valor("peso_liquido", "###.00")},
    {"pedido", 71, 43, [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
}; });

const TTabelaTardia Inferiores([] { return TTabela{
    LinhaSuframa(76, 12),
    ResumoIcmsFendris(75, 97),
    PautaFiscalFendris(75, 12),
    LegendaNcmFendris(82, 97),
}; });

}  // namespace

TEdicaoNotaSaida Fendris() {
  TEdicaoNotaSaida edicao;
  edicao.Geometria = TGeometria{100, 165, rdprint::Oito, rdprint::S20cpp, true};
  edicao.Numero = Numero;
  edicao.Cabecalho = Cabecalho;
  edicao.Parcelas = Parcelas;
  edicao.BaseItens = 31;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.ImprimeItem = ImprimeItemFendris;
  edicao.Observacao = FatiasIguais(133, 20);
  edicao.Rodape = Rodape;
  edicao.Inferiores = Inferiores;
  return edicao;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaFendris(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Fendris();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris,
                TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::Fendris()));
