// Edition fendris: 100 lines of 165 columns at 8 lines per inch and 20 characters per inch.
#include "print/outgoing_invoice/Fendris.h"

#include "core/ExportTable.h"
#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"
#include "print/common/PartyDocument.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

QString Texto(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsString(); }

// The CFOP as printed: its first digit, a point, the rest.
QString Cfop(const TLinhaFonte& l) {
  const QString codigo = rtl::Trim(Texto(l, "CODIGO_NATUREZA_OPERACAO"));
  return rtl::Copy(codigo, 1, 1) + "." + rtl::Copy(codigo, 2, 15);
}

QString DocumentoCliente(const TLinhaFonte& l) {
  const QString tipo = Texto(l, "tipo_pessoa");
  if (tipo == "J") return CortaCNPJ(Texto(l, "CGC_CLIENTE"));
  if (tipo == "E") return QStringLiteral("00.000.000/0000-00");
  return CortaCPF(Texto(l, "CGC_CLIENTE"));
}

QString InscricaoCliente(const TLinhaFonte& l) {
  return Texto(l, "tipo_pessoa") == "E" ? QStringLiteral("ISENTO") : Texto(l, "INSCRICAO_ESTADUAL_CLIENTE");
}

bool SemSuframa(const TLinhaFonte& l) { return !SuframaValido(l.Documento.Cabecalho); }
bool NaoZero(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat() != 0; }

const TTabela Numero = {
    {1, 127, NumeroDocumento(), 0, Nenhum, 8},
};

const TTabela Cabecalho = {
    {11, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {11, 58, Cfop},
    {15, 12, Campo("NOME_CLIENTE")},
    {15, 110, DocumentoCliente},
    {15, 149, Data("DATA_EMISSAO")},
    {18, 12, Campo("ENDERECO_CLIENTE")},
    {18, 86, Campo("BAIRRO_CLIENTE")},
    {18, 120, Campo("CEP_CLIENTE")},
    {18, 149, Data("DATA_SAIDA")},
    {20, 12, Campo("CIDADE_CLIENTE")},
    {20, 66, Campo("FONE_CLIENTE")},
    {20, 97, Campo("UF_CLIENTE")},
    {20, 104, InscricaoCliente},
};

// The first four titles, one per column.
const TParcelas Parcelas = {
    {59, 85, 113, 139},
    {
        {23, 0, TituloDaNota(), 20, AlinhaDireita},
        {24, 0, Data("data_vencimento"), 20, AlinhaDireita},
        {26, 0, Valor("valor", MascaraDinheiro), 20, AlinhaDireita},
    },
};

const TTabela Produto = {
    {0, 11, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {0, 20, Campo("DESCRICAO", 45)},
    {0, 79, ValorSemZero("QUANTIDADE", "00#.###"), 7, CompletaEspacos},
    {0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 109, Valor("PESO_LIQUIDO", "#####.00"), 7, CompletaEspacos},
    {0, 124, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 145, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
    {0, 157, Quando(SemSuframa, Valor("ALIQUOTA_ICMS", "#0.0"))},
};

const TTabela Rodape = {
    // Totals.
    {58, 23, Valor("BASE_ICMS", MascaraDinheiro)},
    {58, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {58, 83, Literal("0,00")},
    {58, 111, Literal("0,00")},
    {58, 141, Valor("total_produtos", MascaraDinheiro)},
    {61, 23, FreteDaNota(MascaraDinheiro)},
    {61, 52, Literal("0,00")},
    {61, 83, Valor("despesas_acessorias", MascaraDinheiro)},
    {61, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {61, 141, Valor("valor_total", MascaraDinheiro)},
    // Carrier.
    {65, 12, Campo("razao_social_transportadora")},
    {65, 102, Campo("tipo_frete")},
    {65, 107, Campo("PLACA_VEICULO"), 0, Nenhum, 32},
    {65, 133, Campo("cgc_transportadora")},
    {67, 12, Campo("endereco_transportadora")},
    {67, 87, Campo("cidade_transportadora")},
    {67, 127, Campo("uf_transportadora")},
    {67, 133, Campo("inscricao_estadual_transp")},
    // Volumes.
    {70, 15, Quando([](const TLinhaFonte& l) { return NaoZero(l, "quantidade_volumes"); }, Campo("quantidade_volumes"))},
    {70, 28, Campo("especie_volumes")},
    {70, 59, Campo("marca")},
    {70, 120, Valor("peso_bruto", "###.00")},
    {70, 141, Valor("peso_liquido", "###.00")},
    {71, 43, [](const TLinhaFonte& l) { return "Pedido No. - " + Texto(l, "Numero_Pedido"); }},
};

}  // namespace

TEdicaoNotaSaida TabelasFendris() {
  TEdicaoNotaSaida edicao;
  edicao.Geometria = TGeometria{100, 165, rdprint::Oito, rdprint::S20cpp, true};
  edicao.Numero = Numero;
  edicao.Cabecalho = Cabecalho;
  edicao.Parcelas = Parcelas;
  edicao.BaseItens = 31;
  edicao.MaximoLinhasItens = 20;
  edicao.Observacao = FatiasIguais(133, 20);
  edicao.Rodape = Rodape;
  return edicao;
}

TBlocosFendris BlocosFendris() {
  return {Produto, 76, 75, 75, 82};
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaFendris(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::ComBlocosFendris(saida::TabelasFendris(), saida::BlocosFendris());
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EXPORT_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris);
