// Edition morvalis: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch; the
// installments run along the lines, thirteen item lines, no tax blocks.
#include "print/common/EditionRegistry.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/CifFreightNote.h"
#include "print/outgoing_invoice/FendrisFamily.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

bool SemSuframa(const TLinhaFonte& l) { return !SuframaValido(l.Documento.Cabecalho); }
bool Positivo(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat() > 0; }

const TTabelaTardia Numero([] { return TTabela{
    {"saida", 4, 96, Literal("XX")},
    {"numero", 4, 128, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

const TTabelaTardia Cabecalho([] { return TTabela{
    {"natureza.descricao", 9, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {"natureza.cfop", 9, 52, CfopComPonto()},
    {"cliente.nome", 12, 1, Campo("NOME_CLIENTE")},
    {"cliente.documento", 12, 96, DocumentoDoCliente("CGC_CLIENTE", "tipo_pessoa")},
    {"cliente.emissao", 12, 138, Data("DATA_EMISSAO")},
    {"endereco.rua", 14, 1, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 14, 83, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 14, 111, Campo("CEP_CLIENTE")},
    {"endereco.saida", 14, 138, Data("DATA_SAIDA")},
    {"municipio.cidade", 16, 1, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 16, 68, Campo("FONE_CLIENTE")},
    {"municipio.uf", 16, 90, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 16, 96, InscricaoDoCliente("tipo_pessoa", Campo("INSCRICAO_ESTADUAL_CLIENTE"))},
}; });

// Each title is one text along the lines from line 18, ten columns after the one before; a text that
// would pass column 146 starts the next line. Every title prints.
void ParcelasCorridas(TNotaImpressa& nota) {
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  const TFonte titulo = TituloDaNota();
  const TFonte vencimento = Data("data_vencimento");
  int linha = 18;
  int coluna = 1;
  for (; !fatura.Eof(); fatura.Next()) {
    const QString texto = titulo({fatura, nota}) + "  " + vencimento({fatura, nota}) +
                          "  " + rtl::FormatFloat(MascaraDinheiro, fatura.FieldByName("valor").AsFloat());
    if (texto.size() + coluna > 146) {
      ++linha;
      coluna = 1;
    }
    nota.RD.Imp(linha, coluna, texto);
    coluna += texto.size() + 10;
  }
}

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
    {"produto.descricao", 0, 9, Campo("DESCRICAO", 40)},
    {"produto.classificacao", 0, 76, Campo("CODIGO_CLASSIFICACAO", 5)},
    {"produto.cst", 0, 84, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 93, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso", 0, 97, Valor("PESO_LIQUIDO", "#####.00"), 7, CompletaEspacos},
    {"produto.unitario", 0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.total", 0, 127, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.aliquota", 0, 145, Quando(SemSuframa, Valor("ALIQUOTA_ICMS", "#0.0"))},
}; });

const TLinhasDeTexto Textos{
    {{"descricao.texto", 0, 9, Campo("DESCRICAO", 40)},
     {"descricao.total", 0, 135,
      Quando([](const TLinhaFonte& l) { return Positivo(l, "TOTAL_ITEM"); }, Valor("TOTAL_ITEM", MascaraDinheiro)),
      10, CompletaEspacos}},
    {11, true},
    135,
};

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base_icms", 41, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 41, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_icms_st", 41, 85, Literal("0,00")},
    {"totais.icms_st", 41, 115, Literal("0,00")},
    {"totais.produtos", 41, 140, Valor("total_produtos", MascaraDinheiro)},
    {"totais.frete", 43, 19, FreteDaNota(MascaraDinheiro)},
    {"totais.seguro", 43, 50, Literal("0,00")},
    {"totais.despesas", 43, 85, Valor("despesas_acessorias", MascaraDinheiro)},
    {"totais.ipi", 43, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"totais.nota", 43, 140, Valor("valor_total", MascaraDinheiro)},
    {"transportadora.nome", 46, 2, Campo("razao_social_transportadora")},
    {"transportadora.frete", 46, 73, Campo("tipo_frete")},
    {"transportadora.placa", 46, 79, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 46, 105, Campo("cgc_transportadora")},
    {"endereco_transportadora.rua", 48, 2, Campo("endereco_transportadora")},
    {"endereco_transportadora.cidade", 48, 70, Campo("cidade_transportadora")},
    {"endereco_transportadora.uf", 48, 97, Campo("uf_transportadora")},
    {"endereco_transportadora.inscricao", 48, 105, Campo("inscricao_estadual_transp")},
    {"volumes.quantidade", 50, 11,
     Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("quantidade_volumes").AsFloat() != 0; },
            Campo("quantidade_volumes"))},
    {"volumes.especie", 50, 20, Campo("especie_volumes")},
    {"volumes.marca", 50, 51, Campo("marca")},
    {"volumes.peso_bruto", 50, 105, Valor("peso_bruto", "###.00")},
    {"volumes.peso_liquido", 50, 138, Valor("peso_liquido", "###.00")},
    {"pedido", 51, 23, [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
}; });

TEdicaoNotaSaida Morvalis() {
  TEdicaoNotaSaida e;
  e.Geometria = TGeometria{66, 160, rdprint::Seis, rdprint::S20cpp, true};
  e.Numero = Numero;
  e.Cabecalho = Cabecalho;
  e.ImprimeParcelas = ParcelasCorridas;
  e.BaseItens = 21;
  e.MaximoLinhasItens = 13;
  e.Produto = Produto;
  e.ImprimeItem = [](TNotaImpressa& nota) { ImprimeItemComTextos(nota, Textos); };
  e.Observacao = FatiasIguais(143, 11);
  e.LimiteItens = NotaCifELimite(12, 11);
  e.Rodape = Rodape;
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaMorvalis(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Morvalis();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(38, ex_ImpressaoNotaSaidaMorvalis, talvo::ImprimeNotaSaidaMorvalis,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::Morvalis()));
