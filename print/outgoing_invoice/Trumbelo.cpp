// Edition trumbelo: marvosk's routine on a form of 96 lines of 175 columns at 8 lines per inch and 20
// characters per inch, through the spooler after the printer set-up. Twenty item rows a form from line
// 32, the ICMS groups' observations among them; no fiscal stamp, ICMS line or salesman. The stub names the
// customer's trade name and the vehicle.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/CustomerBlocks.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/Marvosk.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

bool Estrangeiro(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == u"E"; }

const TTabelaTardia Cabecalho([] { return TTabela(Junta({CabecaTrumbelo(PedacosOuEstrangeiro("CGC_CLIENTE", "TIPO_PESSOA"),
                                                InscricaoDoCliente("TIPO_PESSOA", Campo("INSCRICAO_ESTADUAL_CLIENTE"))),
                                 {{"municipio.hora", 20, 152, HoraDoServidor()}}})); });

TTabela Parcela(int valor, int data) {
  return {{0, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita}, {0, data, Data("data_vencimento")}};
}

TCelula Dinheiro(const QString& nome, int linha, int coluna, const char* campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro), 10, CompletaEspacos};
}

bool ComValor(const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; }
bool ComDescontoSuframa(const TLinhaFonte& l) { return l.Registro.FieldByName("DESCONTO_SUFRAMA").AsFloat() != 0; }

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
    {"produto.descricao", 0, 11, Campo("DESCRICAO", 27)},
    {"produto.peso", 0, 69, Valor("PESO_LIQUIDO", "##,###.000"), 12, CompletaEspacos},
    {"produto.classificacao", 0, 87, Campo("CODIGO_CLASSIFICACAO", 4)},
    {"produto.cst", 0, 93, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 100, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.quantidade", 0, 103, Valor("QUANTIDADE", "##,###.000"), 12, CompletaEspacos},
    {"produto.unitario", 0, 122, Valor("VALOR_UNITARIO", MascaraDinheiro), 9, CompletaEspacos},
    Dinheiro("produto.total", 0, 145, "TOTAL_ITEM"),
    {"produto.aliquota", 0, 160, Quando(SemIsencaoSuframa, Valor("ALIQUOTA_ICMS", "#0")), 2, CompletaEspacos},
}; });

// Observation rows print whole, however long.
const TTabelaTardia Observacao([] { return TTabela{
    {"observacao.texto", 0, 2, [](const TLinhaFonte& l) { return JuntaLinhas(Campo("OBSERVACAO_CORPO")(l)); }, 0,
     Nenhum, rdprint::Comp20},
    {"observacao.desconto", 0, 65, Quando(ComDescontoSuframa, Valor("DESCONTO_SUFRAMA", MascaraDinheiro)), 10,
     CompletaEspacos},
}; });

TTabela Descricao(int coluna) {
  return {{"descricao.texto", 0, coluna, Campo("DESCRICAO", 40)},
          {"descricao.total", 0, 65, Quando(ComValor, Valor("TOTAL_ITEM", MascaraDinheiro)), 10, CompletaEspacos}};
}

const TTabelaTardia Canhoto([] { return TTabela{
    {"canhoto.fantasia", 90, 80, Campo("NOME_FANTAZIA")},
    {"canhoto.placa", 90, 132, Campo("PLACA_VEICULO")},
    {"canhoto.numero", 90, 151, NumeroDocumento()},
}; });

TTabela Anulados() {
  TTabela t = Asteriscos({{60, 3, 10},   {60, 40, 10},  {60, 77, 10},  {60, 115, 10}, {60, 145, 10},
                          {63, 3, 10},   {63, 40, 10},  {63, 77, 10},  {63, 115, 10}, {63, 145, 10},
                          {67, 3, 20},   {67, 89, 2},   {67, 105, 10}, {67, 124, 2},  {67, 135, 10},
                          {69, 3, 20},   {69, 75, 20},  {69, 124, 2},  {69, 135, 10}, {72, 3, 2},
                          {72, 30, 10},  {72, 45, 10},  {72, 75, 10},  {72, 105, 10}, {72, 150, 10}});
  t.insert(t.end(), Canhoto.begin(), Canhoto.end());
  return t;
}

const TTabelaTardia Rodape([] { return TTabela{
    Dinheiro("totais.base_icms", 60, 3, "BASE_ICMS"),
    Dinheiro("totais.icms", 60, 40, "IMPOSTO_ICMS"),
    Dinheiro("totais.produtos", 60, 145, "TOTAL_PRODUTOS"),
    {"totais.frete", 63, 3, FreteDaNota(MascaraDinheiro), 10, CompletaEspacos},
    Dinheiro("totais.despesas", 63, 40, "DESPESAS_ACESSORIAS"),
    Dinheiro("totais.ipi", 63, 110, "VALOR_TOTAL_IPI"),
    Dinheiro("totais.total", 63, 145, "VALOR_TOTAL"),
    {"transportadora.nome", 67, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {"transportadora.frete", 67, 89, Campo("TIPO_FRETE")},
    {"transportadora.placa", 67, 105, Campo("PLACA_VEICULO")},
    {"transportadora.documento", 67, 135, DocumentoDaTransportadora()},
    {"transportadora.rua", 69, 2, Campo("ENDERECO_TRANSPORTADORA")},
    {"transportadora.cidade", 69, 75, Campo("CIDADE_TRANSPORTADORA")},
    {"transportadora.uf", 69, 124, Campo("UF_TRANSPORTADORA")},
    {"transportadora.inscricao", 69, 135, CampoSemZero("INSCRICAO_ESTADUAL_TRANSP")},
    {"volumes.quantidade", 72, 6, Campo("QUANTIDADE_VOLUMES")},
    {"volumes.especie", 72, 30, Campo("ESPECIE_VOLUMES")},
    {"volumes.marca", 72, 50, Campo("MARCA")},
    {"volumes.bruto", 72, 90, Quando(Estrangeiro, Valor("PESO_BRUTO", "###.00")), 10, CompletaEspacos},
    {"volumes.liquido", 72, 150, Valor("PESO_LIQUIDO", "###.00"), 10, CompletaEspacos},
}; });

}  // namespace

TEdicaoMarvosk Trumbelo() {
  TEdicaoMarvosk e;
  PreparaEdicaoMarvosk(e, false);
  e.ConsultaItens = ItensDaConsulta(&host::TF_Nota_Faturada::Q_Item_Nota_Geral);
  e.Geometria = TGeometria{96, 175, rdprint::Oito, rdprint::S20cpp, true};
  e.Cabecalho = Cabecalho;
  e.LinhaParcelas = 25;
  e.PosicoesParcela = {Parcela(52, 90), Parcela(120, 149)};
  e.Folha = {31, 20, false, rdprint::Comp12};
  e.Produto = Produto;
  e.Observacao = Observacao;
  e.Descricao = Descricao(2);
  e.Lacre = Descricao(11);
  e.Anulados = Anulados();
  e.Rotulo = TRotuloFolha{89, 153, "", "00", " / ", ""};
  e.Rodape = Rodape;
  e.Canhoto = Canhoto;
  e.Ncm = {77, 2, 0, 1, 0};
  // The observation rows run under the SUFRAMA discount's box and on to the form's edge.
  e.Sobreposicoes = {{"observacao.texto", "observacao.desconto"}};
  e.AlemDaMargem = {"observacao.texto"};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaTrumbelo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoMarvosk edicao = saida::Trumbelo();
  saida::ImprimeNotaMarvosk(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(20, ex_impressao_nota_saida_trumbelo, talvo::ImprimeNotaSaidaTrumbelo, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Trumbelo()));
