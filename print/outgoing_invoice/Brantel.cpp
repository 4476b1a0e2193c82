// Editions brantel and brantelcp: 66 lines of 166 columns at 20 characters per inch. brantel writes
// straight to the port of the invoice's billing type and hands company 6 to its second company's form;
// brantelcp goes through the spooler after the printer set-up, its form five lines lower at the head and
// three at the foot, thirteen item rows a page against brantel's fourteen.
#include "print/outgoing_invoice/Brantel.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/common/PrefixedText.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/outgoing_invoice/SorvaneTossin.h"
#include "print/plants/Brantel.h"
#include "print/plants/ContinuedForm.h"

#include <array>

namespace talvo::saida {

namespace {

using enum TAjuste;

QString Texto(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsString(); }

const TTabelaTardia Cabecalho([] { return brantel::Cabeca(FontesComDocumentoEmPedacos(), rdprint::Expandido, 106); });

// Q_Parametros as it stands before the invoice reopens it: the host's, or the previous invoice's.
const TTabelaTardia Selo([] {
  return TTabela{
      {"selo", 17, 10,
       [](const TLinhaFonte& l) {
         // The cast relies on the line's document being a TNotaImpressa, whose Form holds the
         // parameters query.
         const auto& form = static_cast<const TNotaImpressa&>(l.Documento).Form;
         const db::TQuery& parametros = *form.Q_Parametros;
         // A closed parameters query, or a utiliza_selo_fiscal other than 1, leaves the seal cell
         // empty. The seal number itself comes from the invoice row's SELO_FISCAL.
         if (!parametros.Active() || form.Q_Parametros->FieldByName("utiliza_selo_fiscal").AsFloat() != 1)
           return QString();
         return "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(l, "SELO_FISCAL");
       }},
  };
});

}  // namespace

// Both editions use these: brantel passes them to brantel::Itens and brantelcp to
// brantel::ItensCP.
brantel::TFontesItens FontesDosItens() {
  return {.Codigo = Valor("CODIGO_PRODUTO", "#######"),
          .Descricao = Campo("DESCRICAO", 40),
          .Peso = Valor("PESO_LIQUIDO", "#####.00"),
          .LarguraPeso = 7,
          .Classificacao = Campo("CODIGO_CLASSIFICACAO", 4),
          .Quantidade = ValorSemZero("QUANTIDADE", MascaraQuantidade),
          .MascaraUnitario = MascaraDinheiro,
          .CampoTotal = QStringLiteral("TOTAL_ITEM"),
          .CampoIcms = QStringLiteral("ALIQUOTA_ICMS")};
}

namespace {

const TTabelaTardia Descricao([] {
  // The item total shows only on rows whose TOTAL_ITEM is above 0.
  return TTabela{
      {"descricao.texto", 0, 12, Campo("DESCRICAO", 40)},
      {"descricao.total", 0, 120,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
              Valor("TOTAL_ITEM", MascaraDinheiro)),
       10, CompletaEspacos},
  };
});

bool MarcaImpressa(const TLinhaFonte& l) {
  const QString especie = Texto(l, "especie");
  const double categoria = l.Registro.FieldByName("categoria_pedido_nota").AsFloat();
  // The mark prints unless the species is NS or NA or the order category is 99 or 150; for
  // example, species NF with category 99 prints nothing.
  return especie != u"NS" && especie != u"NA" && categoria != 99 && categoria != 150;
}

// The form's boxes, the carrier's kind of freight a column to the right.
TTabela Caixas() {
  return brantel::Caixas({.Frete = FreteDaNota(MascaraDinheiro),
                          .Volumes = ValorSemZero("quantidade_volumes", "0"),
                          .MascaraPeso = QStringLiteral("###.00")});
}

const TTabelaTardia Rodape([] {
  return Junta({{{"observacoes", 38, 40, Campo("observacoes")}},
                Alterada(Caixas(), {Desloca("transportadora.frete", 0, 1)}),
                {{"volumes.marca", 48, 50, Quando(MarcaImpressa, Campo("marca"))},
                 {"pedido", 49, 30, Prefixado("Pedido No. - ", Campo("Numero_Pedido"), 200)}}});
});

TFonte LocalDeEntrega() {
  return [](const TLinhaFonte& l) {
    // A null FILIAL_LOCAL_ENTREGA leaves the cell empty.
    if (l.Registro.FieldByName("FILIAL_LOCAL_ENTREGA").IsNull()) return QString();
    // Copy keeps characters 1 to 70 of prefix plus branch, so the 18-character prefix leaves 52
    // for the branch. Accents and symbols are removed after the cut.
    return RemoveAcentosSimbolos(rtl::Copy("Local de Entrega: " + Texto(l, "FILIAL_LOCAL_ENTREGA"), 1, 70));
  };
}

// The stub with the place of delivery under the customer.
const TTabelaTardia Canhoto([] {
  return Junta({brantel::Canhoto("valor_total"), {{"canhoto.local", 62, 30, LocalDeEntrega()}}});
});

// A continued page: the authorisation text `d` lines below its place on brantel's form, and the boxes
// struck out.
TTabela Anulados(int d, const std::vector<TAlteracao>& caixas) {
  return Junta(
      {{AvisoDeAutorizacao("anulados.autorizacao", 36 + d, 12)}, brantel::Riscados(Alterada(Caixas(), caixas))});
}

TTransporte Transporte() {
  // Carried-out totals go at column 28 and brought-in ones at column 10 after their own text;
  // every other field keeps TTransporte's defaults.
  return {.ColunaSaida = 28, .ColunaEntrada = 10, .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  ")};
}

// The registration and address of the issuing company on the invoices of species NS and category 99.
bool NovoEndereco(TNotaImpressa& nota) {
  if (nota.Cabecalho.FieldByName("especie").AsString() != u"NS" ||
      nota.Cabecalho.FieldByName("categoria_pedido_nota").AsFloat() != 99)
    return false;
  // The texts come from brantelcp's settings, and only BrantelCP installs this step as AposResumo.
  const QString edicao = QStringLiteral("brantelcp");
  // Each text goes on the line after nota.Linha and advances it, so three lines print at column 2
  // and nota.Linha ends three lower.
  for (const QString& texto :
       {QString::fromUtf8("NOVA INSCRIÇÃO ESTADUAL: ") + TextoDaEdicao(edicao, "NovaInscricaoEstadual"),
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
  e.Geometria =
      TGeometria{.Linhas = 66, .Colunas = 166, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp, .Gerenciador = false};
  e.Dialogo = TDialogo::Nenhum;
  e.AntesDeAbrir = AntesDaNota(e.Programa, true);
  e.Cabecalho = Cabecalho;
  e.Selo = Selo;
  e.BaseItens = 19;
  // The restart line equals BaseItens in both editions (19 here, 24 in brantelcp), so rows on a
  // continued page start where the first page's did.
  e.Continuacao = {.Capacidade = 14, .LinhaReinicio = 19, .Transporte = Transporte(), .SoComLinhaSeguinte = true};
  e.Produto = brantel::Itens(FontesDosItens());
  e.Textos = {.Descricao = Descricao, .Corpo = {.Coluna = 2, .Conta = false}, .ColunaDesconto = 0};
  e.Observacao = {.Limites = {143, 286, 429}, .Colunas = {2, 2, 2}, .Conta = false};
  e.LinhaObservacoes = 34;
  e.Observacoes = ObservacoesQuandoHaReducao;
  e.LarguraCorpoPedido = 85;
  e.LinhaCorpoPedido = 36;
  e.Autorizacao = {AvisoDeAutorizacao("autorizacao", 36, 88)};
  // Continued pages carry the stub as well as the struck-out boxes and the authorisation text.
  e.Anulados = Junta({Anulados(0, {}), Canhoto});
  e.RotuloContinua = {.Linha = 56, .Coluna = 2};
  e.Rodape = Rodape;
  e.Canhoto = Canhoto;
  e.Inferior = {.LinhaResumo = 50,
                .ColunaResumo = 2,
                .ColunasResumo = {2, 11, 24, 49, 66},
                .InicioPauta = 52,
                .UltimaPautaUmaFolha = 56,
                .UltimaPauta = 55,
                .FimComEstado = 56,
                .LinhaContrato = 49,
                .LinhaExportacao = 50,
                .FatiasObservacao = 3,
                .LinhaCotacao = 53,
                .FimSemEstado = 58};
  e.ColunaRotulo = 2;
  e.AvancoNcm = 1;
  e.ColunasNcm = {2, 18, 34, 50};
  return e;
}

// Derives another form from brantel: no company is dispatched to a plant of its own, output goes
// through the spooler, and the given changes are applied to the head. Everything else stays as
// brantel's until the caller overrides it.
TEdicaoBrantel NaOutraForma(const QString& programa, TDialogo dialogo, bool porta,
                            const std::vector<TAlteracao>& cabeca) {
  TEdicaoBrantel e = Brantel();
  e.Programa = programa;
  e.Despacho.Plantas.clear();
  e.Geometria->Gerenciador = true;
  e.Dialogo = dialogo;
  e.AntesDeAbrir = AntesDaNota(programa, porta);
  e.Cabecalho = Alterada(e.Cabecalho, cabeca);
  return e;
}

TEdicaoBrantel BrantelCP() {
  TEdicaoBrantel e = NaOutraForma("6721", TDialogo::Setup, true, brantel::CabecaCP());
  e.Selo = Alterada(Selo, {Desloca("selo", 5)});
  e.BaseItens = 24;
  e.Continuacao = {.Capacidade = 13, .LinhaReinicio = 24, .Transporte = Transporte(), .SoComLinhaSeguinte = true};
  e.Produto = brantel::ItensCP(FontesDosItens());
  e.Textos.Corpo.Coluna = 3;
  e.Observacao = {.Limites = {143, 286, 429}, .Colunas = {3, 3, 3}, .Conta = false};
  e.LinhaObservacoes = 37;
  e.Observacoes = ObservacoesSempre;
  e.LinhaCorpoPedido = 39;
  e.Autorizacao = {AvisoDeAutorizacao("autorizacao", 39, 88)};
  const std::vector<TAlteracao> canhoto = {Para("canhoto.cliente", 63, 63), Para("canhoto.valor", 63, 115),
                                           Para("canhoto.local", 64, 30), Para("canhoto.numero", 63, 144)};
  TTabela clienteCurto = Alterada(
      Canhoto,
      {Troca("canhoto.cliente", {"canhoto.cliente", 63, 63, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 50)})});
  e.Anulados = Junta({Anulados(3, brantel::CaixasCP()), Alterada(clienteCurto, canhoto)});
  e.RotuloContinua = {.Linha = 52, .Coluna = 2};
  std::vector<TAlteracao> caixas = brantel::CaixasCP();
  caixas.push_back(Desloca("pedido", 3));
  e.Rodape = Alterada(Rodape, caixas);
  // Unlike the stub in e.Anulados, this one also swaps the value cell for valor_total behind
  // "Total: ".
  e.Canhoto = Alterada(clienteCurto,
                       {Troca("canhoto.valor", {"canhoto.valor", 63, 115,
                                                Prefixado("Total: ", Valor("valor_total", MascaraDinheiro), 200)}),
                        Para("canhoto.local", 64, 30), Para("canhoto.numero", 63, 144)});
  // Most lower lines sit three below brantel's (summary 50 to 53, contract 49 to 52). The
  // quotation line and FimSemEstado move two, and FatiasObservacao is 7 instead of 3.
  e.Inferior = {.LinhaResumo = 53,
                .ColunaResumo = 2,
                .ColunasResumo = {2, 11, 24, 49, 66},
                .InicioPauta = 55,
                .UltimaPautaUmaFolha = 60,
                .UltimaPauta = 59,
                .FimComEstado = 60,
                .LinhaContrato = 52,
                .LinhaExportacao = 53,
                .FatiasObservacao = 7,
                .LinhaCotacao = 55,
                .FimSemEstado = 60};
  e.AposResumo = NovoEndereco;
  e.LinhaRotulo = 52;
  e.AvancoNcm = 0;
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaBrantel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // The edition is built once, on the first call, by the static local's initialisation; every
  // later print reuses it.
  static const saida::TEdicaoBrantel edicao = saida::Brantel();
  saida::ImprimeNotaBrantel(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaBrantelCP(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoBrantel edicao = saida::BrantelCP();
  saida::ImprimeNotaBrantel(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The registry's layout comes from a separate Brantel() call, not from the static edition the
// printing function keeps.
TALVO_EDICAO_1(25, ex_impressao_nota_saida_brantel, talvo::ImprimeNotaSaidaBrantel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Brantel()),
               .preview = talvo::Preview::MarksPrinted);
TALVO_EDICAO_1(24, ex_impressao_nota_saida_brantelcp, talvo::ImprimeNotaSaidaBrantelCP, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::BrantelCP()),
               .preview = talvo::Preview::MarksPrinted);
