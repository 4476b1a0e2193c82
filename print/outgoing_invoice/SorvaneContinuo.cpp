// Edition sorvane on its continuous form: 88 lines of 165 columns, the plants of companies 4 and 5 handed
// over as edition sorvane does; 25 item-area lines a page after line 27, the total carried out on line
// 53 and in on line 28 of the next page, asterisks in the total boxes of a page that is not the last.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/SorvaneContinuo.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

#include <initializer_list>
#include <tuple>

namespace talvo::saida {

namespace {

using enum TAjuste;

bool SemSuframa(const TLinhaFonte& l) { return !SuframaValido(l.Documento.Cabecalho); }

const TTabelaTardia Pagina([] { return TTabela{
    {"saida", 3, 102, Literal("XX")},
    {"numero", 4, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {"natureza.descricao", 10, 3, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {"natureza.cfop", 10, 55, CfopComPonto()},
    {"cliente.nome", 13, 3, Campo("NOME_CLIENTE")},
    {"cliente.documento", 13, 104, DocumentoDoCliente("CGC_CLIENTE", "tipo_pessoa")},
    {"cliente.emissao", 13, 150, Data("DATA_EMISSAO")},
    {"endereco.rua", 15, 3, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 15, 90, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 15, 119, Campo("CEP_CLIENTE")},
    {"endereco.saida", 15, 150, Data("DATA_SAIDA")},
    {"municipio.cidade", 17, 3, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 17, 64, Campo("FONE_CLIENTE")},
    {"municipio.uf", 17, 93, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 17, 103, InscricaoDoCliente("tipo_pessoa", Campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {"municipio.hora", 17, 150, Campo("HORA_SAIDA")},
    {"canhoto.numero", 85, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

const TTabelaTardia Fatura([] { return TTabela{
    {"fatura.numero", 0, 107, TituloDaNota()},
    {"fatura.vencimento", 0, 130, Data("data_vencimento")},
    {"fatura.valor", 0, 149, Valor("valor", MascaraDinheiro), 10, AlinhaDireita},
}; });

// The net weight in ten places, or the billed quantity in eight.
TFonte PesoOuQuantidadeContinuo() {
  return [](const TLinhaFonte& l) {
    return l.Registro.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM").IsNull()
               ? talvo::AlinhaDireita(Valor("PESO_LIQUIDO", "#####.00")(l), 10)
               : talvo::AlinhaDireita(Valor("QUANTIDADE", MascaraQuantidade)(l), 8);
  };
}

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, AlinhaDireita},
    {"produto.descricao", 0, 14, Campo("DESCRICAO", 40)},
    {"produto.quantidade", 0, 61, ValorSemZero("QUANTIDADE", MascaraQuantidade), 8, AlinhaDireita},
    {"produto.classificacao", 0, 71, Campo("CODIGO_CLASSIFICACAO", 5)},
    {"produto.cst", 0, 79, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 89, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso", 0, 100, PesoOuQuantidadeContinuo()},
    {"produto.unitario", 0, 120, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
    {"produto.total", 0, 140, Valor("TOTAL_ITEM", MascaraDinheiro), 10, AlinhaDireita},
    {"produto.aliquota", 0, 153, Quando(SemSuframa, Valor("ALIQUOTA_ICMS", "#0.0"))},
}; });

const TLinhasDeTexto Textos{
    {{"descricao.texto", 0, 14, Campo("DESCRICAO", 50)},
     {"descricao.total", 0, 140,
      Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
             Valor("TOTAL_ITEM", MascaraDinheiro)),
      10, AlinhaDireita}},
    {11, false},
    140,
};

TAreaDoFormulario Area() {
  TTransporte transporte{10, 10, QStringLiteral("##,###,##0.00"), QStringLiteral("##,###,##0.00"),
                         QStringLiteral("A TRANSPORTAR....           "), QStringLiteral("DE TRANSPORTE....           "),
                         TTransportaQuando::Sempre, TTransportaQuando::Sempre};
  return {27, 25, transporte,
          Asteriscos({{57, 19, 8}, {57, 50, 8}, {57, 85, 8}, {57, 115, 8}, {57, 145, 8}, {59, 19, 8}, {59, 50, 8},
                      {59, 85, 8}, {59, 115, 8}, {59, 145, 8}, {63, 2, 8}, {63, 99, 1}, {63, 107, 8}, {63, 133, 8},
                      {65, 2, 8}, {65, 96, 8}, {65, 126, 2}, {65, 133, 8}, {67, 5, 8}, {67, 23, 8}, {67, 128, 8},
                      {67, 151, 8}})};
}

// The company's state, of the invoice on which the host's list stands, decides the freight line.
void FreteContinuo(TNotaImpressa& nota, int linha) {
  auto empresa = ConsultaPropria({" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf", "   FROM talvo_mat.nota_saida ns,",
                                  "        talvo_fis.empresa e", "  WHERE ns.sequencial_nota_saida = :nota_saida",
                                  "   and  e.codigo_empresa = ns.codigo_empresa"});
  empresa->ParamByName("nota_saida")
      .SetAsFloat(nota.Form.Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  empresa->Open();
  if (empresa->Eof() || empresa->FieldByName("uf").AsString() != "MS") return NotaCif(11)(nota, linha);
  const double frete = nota.Cabecalho.FieldByName("FRETE").AsFloat();
  const double aliquota = nota.Form.Q_Frete->FieldByName("ALIQUOTA_ICMS").AsFloat();
  rdprint::TRDprint& rd = nota.RD;
  rd.Imp(linha, 11, QString::fromUtf8("Base Cálculo FRETE:"));
  rd.Imp(linha, 30, talvo::AlinhaDireita(rtl::FormatFloat("#,###,##0.00", frete), 9));
  rd.Imp(linha, 42, "Valor ICMS Frete:");
  rd.Imp(linha, 58, talvo::AlinhaDireita(rtl::FormatFloat("##,##0.00", frete * aliquota / 100), 9));
  rd.Imp(linha, 67, " Aliq:");
  rd.Imp(linha, 74, rtl::FormatFloat("##0.00", aliquota));
}

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base_icms", 57, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 57, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_icms_st", 57, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.icms_st", 57, 115, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.produtos", 57, 145, Valor("total_produtos", MascaraDinheiro)},
    {"totais.frete", 59, 19, FreteDaNota(MascaraDinheiro)},
    {"totais.seguro", 59, 50, Literal("0,00")},
    {"totais.despesas", 59, 85, Valor("despesas_acessorias", MascaraDinheiro)},
    {"totais.ipi", 59, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"totais.nota", 59, 145, Valor("valor_total", MascaraDinheiro)},
    {"transportadora.nome", 63, 3, Campo("razao_social_transportadora")},
    {"transportadora.frete", 63, 99, Campo("tipo_frete")},
    {"transportadora.placa", 63, 107, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 63, 133, Campo("cgc_transportadora")},
    {"endereco_transportadora.rua", 65, 3, Campo("endereco_transportadora")},
    {"endereco_transportadora.cidade", 65, 96, Campo("cidade_transportadora")},
    {"endereco_transportadora.uf", 65, 126, Campo("uf_transportadora")},
    {"endereco_transportadora.inscricao", 65, 133, Campo("inscricao_estadual_transp")},
    {"volumes.quantidade", 67, 11,
     Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("quantidade_volumes").AsFloat() != 0; },
            Campo("quantidade_volumes"))},
    {"volumes.especie", 67, 23, Campo("especie_volumes")},
    {"volumes.marca", 67, 55, Campo("marca")},
    {"pesos.bruto", 67, 125, Valor("peso_bruto", "###.00"), 10, AlinhaDireita},
    {"pesos.liquido", 67, 149, Valor("peso_liquido", "###.00"), 10, AlinhaDireita},
    {"pedido", 70, 23, [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
}; });

const TTabelaTardia Inferiores([] { return TTabela{
    LinhaProdutor(71, 3, 0, 1),
    LinhaSuframa(73, 3),
    ResumoIcmsDaNota(72, 87, {false, 0, CelulasResumo(0, 6, 23, 38, 56)}),
    PautaEmBlocos(72, 3, 24),
    LegendaNcmFendris(76, 88, LegendaNcmSemLimite),
    Motorista(78, 2, 80),
    {"canhoto.cliente", 85, 40, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
    {"canhoto.valor", 85, 108, Prefixado("Valor Total: ", Valor("valor_total", MascaraDinheiro), 200)},
}; });

}  // namespace

TEdicaoContinua SorvaneContinuo() {
  TEdicaoContinua e;
  e.Despacho.Plantas = {{4, ImprimeNotaSaidaSorvaneTossin}, {5, ImprimeNotaSaidaSorvaneRuvet}};
  e.Geometria = TGeometria{88, 165, rdprint::Oito, rdprint::S20cpp, true};
  e.Pagina = Pagina;
  e.Extenso = {true, 19, 17, 80};
  e.Parcelas.Celulas = Fatura;
  e.Parcelas.Lugares = {{21, 0}, {22, 0}, {23, 0}, {24, 0}};
  e.Area = Area();
  e.Produto = Produto;
  e.Textos = Textos;
  e.ColunaObservacao = 14;
  e.Frete = FreteContinuo;
  e.Rodape = Rodape;
  e.Inferiores = Inferiores;
  // The ICMS summary has no bound of its own: its fifth row and on share lines with the NCM list.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvaneContinuo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::SorvaneContinuo();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(30, ex_impressao_nota_saida_sorvane_continuo, talvo::ImprimeNotaSaidaSorvaneContinuo,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::SorvaneContinuo()));
