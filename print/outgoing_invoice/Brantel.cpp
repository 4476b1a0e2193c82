// Editions brantel and brantelcp: 66 lines of 166 columns at 20 characters per inch. brantel writes
// straight to the port of the invoice's billing type and hands company 6 to its second company's form;
// brantelcp goes through the spooler after the printer set-up, its form five lines lower at the head and
// three at the foot, thirteen item rows a page against brantel's fourteen.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/Brantel.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

#include <array>

namespace talvo::saida {

namespace {

using enum TAjuste;

QString Texto(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsString(); }

const TTabelaTardia Cabecalho([] { return TTabela{
    {"saida", 4, 106, Literal("XX")},
    {"numero", 4, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {"natureza.descricao", 9, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {"natureza.cfop", 9, 49, CfopComPonto()},
    {"cliente.nome", 12, 2, Campo("NOME_CLIENTE")},
    {"cliente.documento", 12, 104, PedacosOuEstrangeiro("CGC_CLIENTE", "tipo_pessoa")},
    {"cliente.emissao", 12, 148, Data("DATA_EMISSAO")},
    {"endereco.rua", 14, 4, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 14, 90, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 14, 124, Campo("CEP_CLIENTE")},
    {"endereco.saida", 14, 148, Data("DATA_SAIDA")},
    {"municipio.cidade", 16, 4, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 16, 66, Campo("FONE_CLIENTE")},
    {"municipio.uf", 16, 95, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 16, 106, InscricaoDoCliente("tipo_pessoa", Campo("INSCRICAO_ESTADUAL_CLIENTE"))},
}; });

// Q_Parametros as it stands before the invoice reopens it: the host's, or the previous invoice's.
const TTabelaTardia Selo([] { return TTabela{
    {"selo", 17, 10,
     [](const TLinhaFonte& l) {
       const auto& form = static_cast<const TNotaImpressa&>(l.Documento).Form;
       const db::TQuery& parametros = *form.Q_Parametros;
       if (!parametros.Active() || form.Q_Parametros->FieldByName("utiliza_selo_fiscal").AsFloat() != 1) return QString();
       return "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(l, "SELO_FISCAL");
     }},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {"produto.descricao", 0, 12, Campo("DESCRICAO", 40)},
    {"produto.peso", 0, 58, Valor("PESO_LIQUIDO", "#####.00"), 7, CompletaEspacos},
    {"produto.classificacao", 0, 70, Campo("CODIGO_CLASSIFICACAO", 4)},
    {"produto.cst", 0, 75, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 81, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.quantidade", 0, 87, ValorSemZero("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {"produto.unitario", 0, 100, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.total", 0, 120, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.aliquota", 0, 136, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Descricao([] { return TTabela{
    {"descricao.texto", 0, 12, Campo("DESCRICAO", 40)},
    {"descricao.total", 0, 120,
     Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
            Valor("TOTAL_ITEM", MascaraDinheiro)),
     10, CompletaEspacos},
}; });

const QString TextoAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

bool MarcaImpressa(const TLinhaFonte& l) {
  const QString especie = Texto(l, "especie");
  const double categoria = l.Registro.FieldByName("categoria_pedido_nota").AsFloat();
  return especie != u"NS" && especie != u"NA" && categoria != 99 && categoria != 150;
}

const TTabelaTardia Rodape([] { return TTabela{
    {"observacoes", 38, 40, Campo("observacoes")},
    {"totais.base_icms", 39, 12, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 39, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_st", 39, 80, Literal("0,00")},
    {"totais.icms_st", 39, 110, Literal("0,00")},
    {"totais.produtos", 39, 138, Valor("total_produtos", MascaraDinheiro)},
    {"totais.frete", 41, 12, FreteDaNota(MascaraDinheiro)},
    {"totais.seguro", 41, 44, Literal("0,00")},
    {"totais.despesas", 41, 80, Valor("despesas_acessorias", MascaraDinheiro)},
    {"totais.ipi", 41, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"totais.nota", 41, 138, Valor("valor_total", MascaraDinheiro)},
    {"transportadora.nome", 44, 2, Campo("razao_social_transportadora")},
    {"transportadora.frete", 44, 99, Campo("tipo_frete")},
    {"transportadora.placa", 44, 102, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 44, 128, Campo("cgc_transportadora")},
    {"endereco_transportadora.rua", 46, 2, Campo("endereco_transportadora")},
    {"endereco_transportadora.cidade", 46, 82, Campo("cidade_transportadora")},
    {"endereco_transportadora.uf", 46, 120, Campo("uf_transportadora")},
    {"endereco_transportadora.inscricao", 46, 128, Campo("inscricao_estadual_transp")},
    {"volumes.quantidade", 48, 12, ValorSemZero("quantidade_volumes", "0")},
    {"volumes.especie", 48, 20, Campo("especie_volumes")},
    {"volumes.marca", 48, 50, Quando(MarcaImpressa, Campo("marca"))},
    {"volumes.bruto", 48, 116, Valor("peso_bruto", "###.00")},
    {"volumes.liquido", 48, 142, Valor("peso_liquido", "###.00")},
    {"pedido", 49, 30, Prefixado("Pedido No. - ", Campo("Numero_Pedido"), 200)},
}; });

TFonte LocalDeEntrega() {
  return [](const TLinhaFonte& l) {
    if (l.Registro.FieldByName("FILIAL_LOCAL_ENTREGA").IsNull()) return QString();
    return RemoveAcentosSimbolos(rtl::Copy("Local de Entrega: " + Texto(l, "FILIAL_LOCAL_ENTREGA"), 1, 70));
  };
}

const TTabelaTardia Canhoto([] { return TTabela{
    {"canhoto.cliente", 61, 30, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
    {"canhoto.valor", 61, 95, Prefixado("Valor Total: ", Valor("valor_total", MascaraDinheiro), 200)},
    {"canhoto.local", 62, 30, LocalDeEntrega()},
    {"canhoto.numero", 62, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

// A continued page: the authorisation text, the total and carrier boxes struck out, `d` lines below
// brantel's places.
TTabela Anulados(int d) {
  return Juntas({{"anulados.autorizacao", 36 + d, 12, Literal(TextoAutorizacao)}},
                Asteriscos({{39 + d, 12, 6},   {39 + d, 44, 6},  {39 + d, 80, 6},   {39 + d, 110, 6}, {39 + d, 138, 6},
                            {41 + d, 12, 6},   {41 + d, 44, 6},  {41 + d, 80, 6},   {41 + d, 110, 6}, {41 + d, 138, 6},
                            {44 + d, 2, 16},   {44 + d, 98, 2},  {44 + d, 102, 8},  {44 + d, 128, 8}, {46 + d, 2, 16},
                            {46 + d, 82, 16},  {46 + d, 120, 3}, {46 + d, 128, 9},  {48 + d, 12, 3},  {48 + d, 20, 5},
                            {48 + d, 116, 7},  {48 + d, 142, 7}}));
}

TTransporte Transporte() {
  TTransporte t{28, 10};
  t.TextoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  return t;
}

// The registration and address of the issuing company on the invoices of species NS and category 99.
bool NovoEndereco(TNotaImpressa& nota) {
  if (nota.Cabecalho.FieldByName("especie").AsString() != u"NS" ||
      nota.Cabecalho.FieldByName("categoria_pedido_nota").AsFloat() != 99)
    return false;
  const QString edicao = QStringLiteral("brantelcp");
  for (const QString& texto : {QString::fromUtf8("NOVA INSCRIÇÃO ESTADUAL: ") +
                                   TextoDaEdicao(edicao, "NovaInscricaoEstadual"),
                               QString::fromUtf8("NOVO ENDEREÇO: ") + TextoDaEdicao(edicao, "NovoEndereco"),
                               TextoDaEdicao(edicao, "NovoEnderecoLocalidade")})
    nota.RD.Imp(++nota.Linha, 2, texto);
  return true;
}

}  // namespace

TEdicaoBrantel Brantel() {
  TEdicaoBrantel e;
  PreparaEdicaoBrantel(e);
  e.Programa = "6197";
  e.Despacho.Plantas = {{6, ImprimeNotaSaidaBrantelQuimica}};
  e.Geometria = TGeometria{66, 166, rdprint::Seis, rdprint::S20cpp, false};
  e.Dialogo = TDialogo::Nenhum;
  e.AntesDeAbrir = AntesDaNota(e.Programa, true);
  e.Cabecalho = Cabecalho;
  e.Selo = Selo;
  e.BaseItens = 19;
  e.Continuacao = TRegraContinuacao{14, 19, Transporte()};
  e.Continuacao.SoComLinhaSeguinte = true;
  e.Produto = Produto;
  e.Textos = {Descricao, {2, false}, 0};
  e.Observacao = {{143, 286, 429}, {2, 2, 2}, false};
  e.LinhaObservacoes = 34;
  e.Observacoes = ObservacoesQuandoHaReducao;
  e.LarguraCorpoPedido = 85;
  e.LinhaCorpoPedido = 36;
  e.Autorizacao = {{"autorizacao", 36, 88, Literal(TextoAutorizacao)}};
  e.Anulados = Juntas(Anulados(0), Canhoto);
  e.RotuloContinua = {56, 2};
  e.Rodape = Rodape;
  e.Canhoto = Canhoto;
  e.Inferior = {50, 2, {2, 11, 24, 49, 66}, 52, 56, 55, 56, 49, 50, 3, 53, 58};
  e.ColunaRotulo = 2;
  e.AvancoNcm = 1;
  e.ColunasNcm = {2, 18, 34, 50};
  return e;
}

TEdicaoBrantel BrantelCP() {
  TEdicaoBrantel e = Brantel();
  e.Programa = "6721";
  e.Despacho.Plantas.clear();
  e.Geometria->Gerenciador = true;
  e.Dialogo = TDialogo::Setup;
  e.AntesDeAbrir = AntesDaNota(e.Programa, true);
  e.Cabecalho = Alterada(Cabecalho, {Para("saida", 8, 102), Desloca("natureza", 5), Desloca("cliente", 5),
                                     Para("endereco.bairro", 19, 79), Desloca("endereco", 5),
                                     Desloca("municipio", 5)});
  e.Selo = Alterada(Selo, {Desloca("selo", 5)});
  e.BaseItens = 24;
  e.Continuacao = TRegraContinuacao{13, 24, Transporte()};
  e.Continuacao.SoComLinhaSeguinte = true;
  e.Produto = Alterada(Produto, {Para("produto.peso", 0, 72), Para("produto.classificacao", 0, 83),
                                 Para("produto.cst", 0, 88), Para("produto.unidade", 0, 94),
                                 Para("produto.quantidade", 0, 99), Para("produto.unitario", 0, 119),
                                 Para("produto.total", 0, 145), Para("produto.aliquota", 0, 156)});
  e.Textos.Corpo.Coluna = 3;
  e.Observacao = {{143, 286, 429}, {3, 3, 3}, false};
  e.LinhaObservacoes = 37;
  e.Observacoes = ObservacoesSempre;
  e.LinhaCorpoPedido = 39;
  e.Autorizacao = {{"autorizacao", 39, 88, Literal(TextoAutorizacao)}};
  const std::vector<TAlteracao> canhoto = {Para("canhoto.cliente", 63, 63), Para("canhoto.valor", 63, 115),
                                           Para("canhoto.local", 64, 30), Para("canhoto.numero", 63, 144)};
  TTabela clienteCurto = Alterada(Canhoto, {Troca("canhoto.cliente", {"canhoto.cliente", 63, 63,
                                                                      Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 50)})});
  e.Anulados = Juntas(Anulados(3), Alterada(clienteCurto, canhoto));
  e.RotuloContinua = {52, 2};
  e.Rodape = Alterada(Rodape, {Desloca("totais", 3), Desloca("transportadora", 3),
                               Desloca("endereco_transportadora", 3), Desloca("volumes", 3), Desloca("pedido", 3)});
  e.Canhoto = Alterada(clienteCurto, {Troca("canhoto.valor", {"canhoto.valor", 63, 115,
                                                              Prefixado("Total: ", Valor("valor_total", MascaraDinheiro), 200)}),
                                      Para("canhoto.local", 64, 30), Para("canhoto.numero", 63, 144)});
  e.Inferior = {53, 2, {2, 11, 24, 49, 66}, 55, 60, 59, 60, 52, 53, 7, 55, 60};
  e.AposResumo = NovoEndereco;
  e.LinhaRotulo = 52;
  e.AvancoNcm = 0;
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaBrantel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoBrantel edicao = saida::Brantel();
  saida::ImprimeNotaBrantel(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaBrantelCP(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoBrantel edicao = saida::BrantelCP();
  saida::ImprimeNotaBrantel(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(25, ex_impressao_nota_saida_brantel, talvo::ImprimeNotaSaidaBrantel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Brantel()));
TALVO_EDICAO_1(24, ex_impressao_nota_saida_brantelcp, talvo::ImprimeNotaSaidaBrantelCP, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::BrantelCP()));
