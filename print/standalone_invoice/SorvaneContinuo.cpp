// Edition sorvane on its continuous forms of 88 lines by 165 columns, through the spooler: its own form
// and those of its plants pardel and kelmo, one layout with rows moved. Companies 4 and 5 are handed to
// their plants as edition sorvane does. The body runs on over as many pages as it needs: 25 rows a page
// (24 on pardel's), the total carried out on the line of the row that did not fit and in on the next
// page's first body line, the head and the customer on every page; the total in words and the titles on
// the first page, the totals and the closing blocks on the last.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/RunningBody.h"
#include "print/standalone_invoice/SorvaneForm.h"

#include <initializer_list>
#include <tuple>
#include <vector>

namespace talvo::avulsa {

namespace {

using enum TAjuste;

const QString Comentario = QStringLiteral("/*PRG#7962*/");
const int LarguraDescricao = 45;

const TTransporte Transporte{10,
                             10,
                             QStringLiteral("##,###,##0.00"),
                             QStringLiteral("##,###,##0.00"),
                             QStringLiteral("A TRANSPORTAR....           "),
                             QStringLiteral("DE TRANSPORTE....           "),
                             TTransportaQuando::Sempre,
                             TTransportaQuando::Sempre};

// The head routine, on every page.
const TTabelaTardia Cabeca([] { return TTabela{
    {"topo.saida", 3, 103, Literal("XX")},
    {"topo.numero", 4, 149, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
    {"topo.numero_pe", 85, 149, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
    {"natureza.descricao", 10, 3, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {"natureza.cfop", 10, 55, CfopComPonto()},
    {"cliente.nome", 13, 3, Campo("NOME_CLIENTE")},
    {"cliente.documento", 13, 104, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
    {"cliente.emissao", 13, 150, Data("DATA_EMISSAO")},
    {"endereco.rua", 15, 3, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 15, 90, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 15, 119, Campo("CEP_CLIENTE")},
    {"endereco.saida", 15, 150, Data("DATA_SAIDA")},
    {"municipio.cidade", 17, 3, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 17, 66, Campo("FONE_CLIENTE")},
    {"municipio.uf", 17, 95, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 17, 103, InscricaoCliente()},
    {"municipio.hora", 17, 150, Campo("HORA_SAIDA")},
}; });

const TTabelaTardia Item([] { return TTabela{
    {"item.codigo", 0, 2, Campo("CODIGO_PRODUTO"), 8, CompletaEspacos},
    DescricaoNaLinhaDoItem(14, LarguraDescricao),
    {"item.quantidade", 0, 61, Valor("QUANTIDADE", MascaraQuantidade), 8, AlinhaDireita},
    {"item.classificacao", 0, 71, Campo("Codigo_Classificacao", 5)},
    {"item.cst", 0, 79, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"item.unidade", 0, 89, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"item.peso", 0, 100, Valor("PESO", "#####.00"), 10, AlinhaDireita},
    {"item.valor_unitario", 0, 120, Valor("VALOR_UNITARIO", "###,###,##0.0000"), 10, AlinhaDireita},
    {"item.valor_total", 0, 140, Valor("VALOR_TOTAL", MascaraDinheiro), 10, AlinhaDireita},
    {"item.icms", 0, 153, Valor("ICMS", "#0.0")},
    {"item.ipi", 0, 157, Valor("IPI", "#0.0")},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base_icms", 57, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 57, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_icms_st", 57, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.icms_st", 57, 115, Valor("VALOR_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.produtos", 57, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {"valores.frete", 59, 19, FretePorContaDoComprador()},
    {"valores.seguro", 59, 50, Literal("0,00")},
    {"valores.despesas", 59, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {"valores.ipi", 59, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"valores.nota", 59, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
    {"transportadora.nome", 63, 3, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {"transportadora.frete", 63, 99, Campo("TIPO_FRETE")},
    {"transportadora.placa", 63, 107, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 63, 133, Campo("CGC_TRANSPORTADORA")},
    {"endereco_transportadora.rua", 65, 3, Campo("ENDERECO_TRANSPORTADORA")},
    {"endereco_transportadora.cidade", 65, 96, Campo("CIDADE_TRANSPORTADORA")},
    {"endereco_transportadora.uf", 65, 127, Campo("UF_TRANSPORTADORA")},
    {"endereco_transportadora.inscricao", 65, 130, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {"volumes.quantidade", 67, 11, Campo("QUANTIDADE_VOLUMES")},
    {"volumes.especie", 67, 23, Campo("ESPECIE_VOLUMES")},
    {"volumes.peso_bruto", 67, 125, Valor("PESO_BRUTO", "###.00"), 10, AlinhaDireita},
    {"volumes.peso_liquido", 67, 149, Valor("PESO_LIQUIDO", "###.00"), 10, AlinhaDireita},
}; });

// The boxes of a page that goes on, with the asterisks of the same places (a row of 8 unless given).
TTabela Asteriscos(std::initializer_list<std::tuple<int, int, int>> caixas) {
  TTabela riscos;
  for (const auto& [linha, coluna, largura] : caixas) riscos.push_back(Riscado(linha, coluna, largura));
  return riscos;
}

const TTabelaTardia Riscos([] { return TTabela(Asteriscos({{57, 19, 8},  {57, 50, 8},  {57, 85, 8},  {57, 115, 8}, {57, 145, 8},
                                   {59, 19, 8},  {59, 50, 8},  {59, 85, 8},  {59, 115, 8}, {59, 145, 8},
                                   {63, 3, 8},   {63, 99, 1},  {63, 107, 8}, {63, 133, 8}, {65, 3, 8},
                                   {65, 96, 8},  {65, 126, 2}, {65, 133, 8}, {67, 5, 8},   {67, 23, 8},
                                   {67, 128, 8}, {67, 151, 8}})); });

// What sets one form apart: where its body starts and how many rows a page holds, its titles, its
// description and observation columns, whether it prints the words and the freight clause, and the
// plants whose legal names the producer line takes from the edition settings.
struct TFormaContinua {
  int LinhaAntes;
  int Linhas;
  int LinhaExtenso;  // 0: no total in words
  std::vector<TTabela> Faturas;
  int ColunaDescricao;
  int ColunaIcms;
  int ColunaFreteCIF;
  int LinhaProdutor;
  std::vector<int> Plantas;
};

std::vector<TTabela> Faturas(int primeira, int ultima, int numero, int vencimento, int valor) {
  std::vector<TTabela> faturas;
  for (int linha = primeira; linha <= ultima; ++linha) faturas.push_back(FaturaSorvane(linha, numero, vencimento, valor));
  return faturas;
}

TEdicaoNotaAvulsa Continua(const TFormaContinua& forma, const TTabela& cabeca, const TTabela& item,
                           const TTabela& rodape, const TTabela& riscos, const TTabela& inferiores) {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Despacho = DespachoSorvane();
  e.Cabecalho = ComComentario(ComValorIcmsSubstituicao(e.Cabecalho), Comentario);
  e.Itens = ComComentario(e.Itens, Comentario);
  e.Geometria = TGeometria{88, 165, rdprint::Oito, rdprint::S20cpp, true};
  e.Topo = cabeca;
  if (forma.LinhaExtenso) e.Topo.push_back(ExtensoEmLinhas(forma.LinhaExtenso, 17));
  e.Faturas = forma.Faturas;
  e.Area.LinhaAntes = forma.LinhaAntes;
  e.Area.Limite = forma.Linhas;
  e.Area.Celulas = item;
  const TCorpoCorrido corpo{forma.LinhaAntes, forma.Linhas,         Transporte,      riscos, cabeca, item,
                            forma.ColunaDescricao, LarguraDescricao, 7, forma.ColunaIcms, forma.ColunaFreteCIF};
  e.Corpo = [corpo](TNotaAvulsa& nota) { ImprimeCorpoCorrido(nota, corpo); };
  e.Rodape = rodape;
  e.Rodape.push_back(LinhaProdutorSorvane(forma.LinhaProdutor, 3, forma.Plantas));
  e.Inferiores = inferiores;
  return e;
}

TEdicaoNotaAvulsa SorvaneContinuo() {
  const TFormaContinua forma{27, 25, 20, Faturas(21, 24, 107, 130, 149), 14, 14, 11, 71, {2, 6}};
  TTabela inferiores = {ObservacoesAdicionais(72, 3, 70, 2),
                        ResumoIcms(71, 87, {false, 1, CelulasResumo(0, 6, 23, 38, 56)}),
                        LegendaNcm(76, 88, LegendaNcmSemLimite)};
  for (TCelula& c : RodapeClienteSorvane(85, 40, 108)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, Cabeca, Item, Rodape, Riscos, inferiores);
  // The summary has no bound of its own: its fifth row and on share lines with the NCM legend.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

// Pardel: the head higher, the customer lower, no words, four titles at the left, the body's columns
// to the left, the totals and carrier higher; no freight clause.
TEdicaoNotaAvulsa SorvanePardel() {
  const TFormaContinua forma{27, 24, 0, Faturas(22, 25, 22, 34, 63), 10, 10, 0, 68, {2, 6}};
  const TTabela cabeca = Alterada(Cabeca, {Para("topo.saida", 3, 104), Para("topo.numero", 1, 147),
                                           Para("topo.numero_pe", 81, 147),
                                           Troca("natureza.descricao", {"natureza.descricao", 9, 2,
                                                                        Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0,
                                                                        Nenhum, rdprint::Comp20}),
                                           Para("natureza.cfop", 9, 48), Desloca("endereco", 1),
                                           Desloca("municipio", 2)});
  const TTabela item = Alterada(
      Item, {Para("item.codigo", 0, 1), Para("item.descricao", 0, 10), Para("item.quantidade", 0, 53),
             Para("item.classificacao", 0, 64), Para("item.cst", 0, 70), Para("item.unidade", 0, 75),
             Para("item.peso", 0, 79), Para("item.valor_unitario", 0, 88), Para("item.valor_total", 0, 110),
             Para("item.icms", 0, 132), Para("item.ipi", 0, 136)});
  const TTabela rodape = Alterada(
      Rodape, {Para("totais.base_icms", 53, 18), Para("totais.icms", 53, 45), Para("totais.base_icms_st", 53, 80),
               Para("totais.icms_st", 53, 110), Para("totais.produtos", 53), Desloca("valores.frete", -3),
               Para("valores.seguro", 56, 45), Para("valores.despesas", 56, 80), Para("valores.ipi", 56, 110),
               Desloca("valores.nota", -3), Desloca("transportadora.nome", -3),
               Para("transportadora.frete", 60, 92), Para("transportadora.placa", 60, 98),
               Desloca("transportadora.cnpj", -3), Desloca("endereco_transportadora.rua", -3),
               Para("endereco_transportadora.cidade", 62, 80), Para("endereco_transportadora.uf", 62, 119),
               Para("endereco_transportadora.inscricao", 62, 133), Desloca("volumes.quantidade", -2),
               Desloca("volumes.especie", -2), Para("volumes.peso_bruto", 65, 117),
               Para("volumes.peso_liquido", 65, 145)});
  const TTabela riscos = Asteriscos({{53, 18, 8},  {53, 45, 8},  {53, 80, 8},  {53, 110, 8}, {53, 145, 8},
                                     {56, 19, 8},  {56, 45, 8},  {56, 80, 8},  {56, 110, 8}, {56, 145, 8},
                                     {60, 2, 8},   {60, 92, 1},  {60, 98, 8},  {60, 133, 8}, {62, 3, 8},
                                     {62, 80, 8},  {62, 119, 2}, {62, 133, 8}, {65, 5, 8},   {65, 23, 8},
                                     {65, 117, 8}, {65, 145, 8}});
  TTabela inferiores = {ObservacoesAdicionais(70, 3, 70, 2),
                        ResumoIcms(70, 3, {false, 1, CelulasResumo(0, 7, 23, 41, 57)}),
                        LegendaNcm(73, 3, LegendaNcmSemLimite, 1)};
  for (TCelula& c : RodapeClienteSorvane(84, 2, 68)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, cabeca, item, rodape, riscos, inferiores);
  // The form prints the additional observations over the summary's first rows, and the summary runs on
  // into the one-a-line NCM legend; a full description row meets the quantity, the weight's width the
  // unit price.
  e.Sobreposicoes = {{"observacoes", "resumo"},
                     {"resumo", "ncm"},
                     {"item.descricao", "item.quantidade"},
                     {"item.peso", "item.valor_unitario"}};
  return e;
}

// Kelmo: everything a line or more higher, six titles, no IPI column, a third plant in the producer
// line and the number a third time beside the ICMS summary.
TEdicaoNotaAvulsa SorvaneKelmo() {
  const TFormaContinua forma{26, 25, 19, Faturas(19, 24, 107, 130, 149), 14, 14, 11, 64, {2, 6, 9}};
  const TTabela cabeca = Alterada(Cabeca, {Para("topo.saida", 2, 102), Para("topo.numero", 3, 147),
                                           Para("topo.numero_pe", 83, 147), Para("natureza.descricao", 9),
                                           Para("natureza.cfop", 9), Desloca("cliente", -1), Desloca("endereco", -1),
                                           Desloca("municipio", -1)});
  const TTabela item = Alterada(Item, {Sem("item.ipi")});
  const TTabela rodape =
      Alterada(Rodape, {Desloca("totais", -5), Desloca("valores", -5), Desloca("transportadora", -5),
                        Desloca("endereco_transportadora", -5), Desloca("volumes", -5)});
  const TTabela riscos = Asteriscos({{52, 19, 8},  {52, 50, 8},  {52, 85, 8},  {52, 115, 8}, {52, 145, 8},
                                     {54, 19, 8},  {54, 50, 8},  {54, 85, 8},  {54, 115, 8}, {54, 145, 8},
                                     {58, 3, 8},   {58, 99, 1},  {58, 107, 8}, {58, 133, 8}, {60, 3, 8},
                                     {60, 96, 8},  {60, 126, 2}, {60, 133, 8}, {62, 11, 8},  {62, 23, 8},
                                     {62, 125, 8}, {62, 149, 8}});
  TTabela inferiores = {ObservacoesAdicionais(66, 3, 70, 2),
                        ResumoIcms(68, 3, {false, 1, CelulasResumo(0, 9, 23, 43, 62)}),
                        LegendaNcm(71, 3, LegendaNcmSemLimite, 1),
                        {"rodape.numero", 69, 108, NumeroDocumento()}};
  for (TCelula& c : RodapeClienteSorvane(84, 40, 108)) inferiores.push_back(std::move(c));
  TEdicaoNotaAvulsa e = Continua(forma, cabeca, item, rodape, riscos, inferiores);
  // The summary's third row and on share lines with the one-a-line NCM legend, as the form has them.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneContinuo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneContinuo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaSorvanePardel(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvanePardel();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaSorvaneKelmo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneKelmo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(74, ex_impressao_nota_avulsa_sorvane_continuo, talvo::ImprimeNotaAvulsaSorvaneContinuo,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneContinuo()));
TALVO_EDICAO_2(72, ex_impressao_nota_avulsa_sorvane_pardel, talvo::ImprimeNotaAvulsaSorvanePardel,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvanePardel()));
TALVO_EDICAO_2(70, ex_impressao_nota_avulsa_sorvane_kelmo, talvo::ImprimeNotaAvulsaSorvaneKelmo,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneKelmo()));
