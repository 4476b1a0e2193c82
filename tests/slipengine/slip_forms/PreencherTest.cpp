// Filling the slip forms from a title, read back through the forms' components (the page model).
#include "TituloDeTeste.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/model/CodigoBarras.h"
#include "slipengine/slip_forms/Escolha.h"
#include "slipengine/slip_forms/Preencher.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace talvo::slip::forms {
namespace {

// What every enabled component of the enabled bands shows: texts, memo lines, logo banks, bars.
std::map<QString, QString> Mostrado(const TFormularioBoleto& f) {
  // Keyed by component name, so a later component with the same name overwrites an earlier one.
  // Components that are disabled or unnamed, and all components of disabled bands, are left out.
  std::map<QString, QString> m;
  for (report::TBand* banda : f.Bands()) {
    if (!banda->Enabled) continue;
    for (report::TElement* e : banda->Elements()) {
      if (!e->Enabled || e->Name().isEmpty()) continue;
      // Labels give their caption and memos their lines joined by '|'. Images give the "banco"
      // text of their picture, or an empty string when the picture is null. Bar components give
      // only the count of their widths.
      if (auto* r = dynamic_cast<report::TLabel*>(e))
        m[e->Name()] = r->Caption;
      else if (auto* memo = dynamic_cast<report::TMemo*>(e))
        m[e->Name()] = memo->Lines.join(u'|');
      else if (auto* img = dynamic_cast<report::TImage*>(e))
        m[e->Name()] = img->Picture.isNull() ? QString() : img->Picture.text("banco");
      else if (auto* bars = dynamic_cast<report::TBars*>(e))
        m[e->Name()] = QString::number(bars->Widths.size());
    }
  }
  return m;
}

// The logos that show, as component names.
QStringList LogosVisiveis(const TFormularioBoleto& f) {
  // An image counts when its band is enabled and its picture is not null. Unlike Mostrado, the
  // component's own Enabled flag is not consulted.
  QStringList logos;
  for (report::TBand* banda : f.Bands())
    for (report::TElement* e : banda->Elements())
      if (auto* img = dynamic_cast<report::TImage*>(e); img && banda->Enabled && !img->Picture.isNull())
        logos << e->Name();
  return logos;
}

// One bank scenario: the code given to PreencherTitulo, an optional tweak applied afterwards, the
// form class expected, expected texts for named components, and the logos expected to show.
struct Caso {
  const char* nome;
  const char* banco;
  std::function<void(TcbTitulo&)> ajuste;
  // Matched by name against a fixed set of four classes in the test body. Any other name fails the
  // class check.
  const char* forma;  // the class chosen
  // Only the listed components are checked; the rest may show anything.
  std::vector<std::pair<const char*, const char*>> textos;
  // Compared as one whole list, so the logos must match exactly and in band order.
  QStringList logos;
};

// Each entry picks a bank code and a title tweak that leads the filler down a different branch.
// Examples include unregistered against registered collection, a given wallet, a correspondent
// bank, and who answers for the instructions.
const Caso kCasos[] = {
    {"Itau341NaoRegistrada",
     "341",
     [](TcbTitulo& t) {
       // Collection is set to unregistered while discount, charged and other-credit values are
       // given. The entry then expects the wallet and value boxes to stay empty despite those
       // values.
       t.CobrancaRegistrada = 0;
       t.DescontoAbatimento = rtl::Currency::FromCents(1000);
       t.ValorCobrado = rtl::Currency::FromCents(2000);
       t.ValorOutrosCreditos = rtl::Currency::FromCents(300);
     },
     "TBoleto",
     {{"txtCarteira3", ""},
      {"txtValorDescontoAbatimento3", ""},
      {"txtValorCobrado3", ""},
      {"txtValorMoraMultaB3", ""},
      {"lblOutrasDeducoes3", ""},
      {"lblOutrosAcrescimos", ""},
      {"txtNomeBanco3", ""},
      {"txtCodigoBanco3", "341-7"},
      {"lblLocalPagamento3", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"}},
     {"imgNomeBancoItau", "imgNomeBancoItau3"}},
    {"Itau341Registrada",
     "341",
     [](TcbTitulo& t) { t.ValorCobrado = rtl::Currency::FromCents(2000); },
     "TBoleto",
     {{"txtCarteira3", "012"},
      {"txtValorCobrado3", "20,00"},
      {"lblOutrasDeducoes3", "(-) Outras Deduções"},
      {"txtValorDescontoAbatimento3", ""}},
     {"imgNomeBancoItau", "imgNomeBancoItau3"}},
    {"Santander033Carteira101",
     "033",
     [](TcbTitulo& t) { t.Carteira = "101"; },
     "TBoleto",
     {{"txtCarteira", "RCR"}, {"txtCarteira3", "RCR"}, {"txtNomeBanco", ""}},
     {"imgNomeBancoSantander", "imgNomeBancoSantander3"}},
    {"Bradesco237Correspondente229",
     "237",
     [](TcbTitulo& t) { t.Cedente->ContaBancaria->BancoCorrespondente = "229"; },
     "TBoleto",
     {{"txtCodigoBanco3", "237-2"},
      {"lblLocalPagamento3", "Local de Pagamento"},
      {"txtNomeBanco3", "BRADESCO S.A."},
      {"txtEspecieDocumento3", "DM"}},
     {}},
    {"Bradesco237Correspondente707",
     "237",
     [](TcbTitulo& t) { t.Cedente->ContaBancaria->BancoCorrespondente = "707"; },
     "TBoleto",
     {{"txtCodigoBanco", "237-4"}, {"txtNomeCedente3", "FRIGORÍFICO VALE DO TALVO LTDA / BANCO DAYCOVAL S.A"}},
     {}},
    {"Sicoob756",
     "756",
     nullptr,
     "TBoleto",
     {{"txtNomeBanco3", ""},
      {"txtCodigoBanco3", "756-0"},
      {"lblLocalPagamento3", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"}},
     {"imgNomeBancoSicoob", "imgNomeBancoSicoob3"}},
    {"BancoDoBrasil001",
     "001",
     nullptr,
     "TBoleto",
     {{"lblLocalPagamento", "Local de Pagamento"},
      {"txtCodigoBanco3", "001-9"},
      {"txtNomeBanco3", "Banco do Brasil SA"},
      {"txtLocalPagamento3", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"}},
     {}},
    {"Sicredi748",
     "748",
     nullptr,
     "TBoleto",
     {{"txtCodigoBanco3", "748-X"}},
     {"imgNomeBancoSicredi", "imgNomeBancoSicredi3"}},
    {"Unibanco409",
     "409",
     [](TcbTitulo& t) { t.LocalPagamento = "Pagável em qualquer banco"; },
     "TBoleto",
     {{"txtLocalPagamento3", "Pagável em qualquer banco"},
      {"lblLocalPagamento3", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
      {"txtNomeBanco3", "UNIBANCO"}},
     {}},
    {"Hsbc399Registrada",
     "399",
     nullptr,
     "TBoleto",
     {{"txtAgenciaCodigoCedente3", "1234/12345-67"},
      {"txtEspecieDocumento3", "PD"},
      {"txtEspecieMoeda3", "REAL"},
      {"txtNomeBanco3", "HSBC"},
      {"lblLocalPagamento3", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"}},
     {"imgNomeBanco", "imgNomeBanco03"}},
    {"Hsbc399NaoRegistrada",
     "399",
     [](TcbTitulo& t) { t.CobrancaRegistrada = 0; },
     "TBoletoSemRegistro",
     {{"txtAgenciaCodigoCedente3", "1234567"},
      {"txtNossoNumero3", "1234567"},
      {"txtEspecieMoeda3", "REAL"},
      {"txtEspecieDocumento3", ""},
      {"txtAceite3", ""},
      {"txtDataProcessamento3", ""},
      {"txtCodigoBaixa3", ""},
      {"txtParcela3", "001"},
      {"txtParcela", "001"},
      {"txtNomeBanco3", "HSBC"},
      {"txtNomeCedente3", "FRIGORÍFICO VALE DO TALVO LTDA      CNPJ: 12345678000195"}},
     {"imgNomeBanco", "imgNomeBanco03"}},
    {"Caixa104",
     "104",
     nullptr,
     "TBoleto104",
     {{"txtNomeBanco3", ""},
      {"lblLocalPagamento3", "Local de Pagamento"},
      {"txtCodigoBanco3", "104-0"},
      {"lblInstrucoes3", "Instruções (Texto de Responsabilidade do Beneficiário)"}},
     {"imgNomeBanco", "imgNomeBanco3"}},
    {"Caixa104SacadorResponde",
     "104",
     [](TcbTitulo& t) { t.Cedente->ContaBancaria->BoletoResponsabilidade = "S"; },
     "TBoleto104",
     {{"lblInstrucoes3", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"}},
     {"imgNomeBanco", "imgNomeBanco3"}},
    {"Banestes021",
     "021",
     nullptr,
     "TBoleto021",
     {{"lblLocalPagamento3", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
      {"txtCodigoBanco3", "021-3"},
      {"txtAgenciaCodigoCedente", "1234/00001234567-1"}},
     {"imgNomeBancoBanestes1", "imgNomeBancoBanestes3"}},
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class PorBanco : public testing::TestWithParam<Caso> {};

// Fills a standard title for the case's bank, lets the case adjust it, then fills whatever form
// BoletoPreenchido chooses. The result is read back through Mostrado and LogosVisiveis.
TEST_P(PorBanco, LegendasCaixasCodigoELogotipo) {
  const Caso& c = GetParam();
  TcbTitulo t;
  PreencherTitulo(t, c.banco);
  // The tweak runs after PreencherTitulo, so it overrides the standard title's fields.
  if (c.ajuste) c.ajuste(t);
  const auto boleto = BoletoPreenchido(t);
  // Only the branch whose class name equals c.forma can be true, and it also needs the returned
  // form to cast to that class.
  const bool classe = (QString(c.forma) == "TBoleto" && dynamic_cast<TBoleto*>(boleto.get())) ||
                      (QString(c.forma) == "TBoleto104" && dynamic_cast<TBoleto104*>(boleto.get())) ||
                      (QString(c.forma) == "TBoleto021" && dynamic_cast<TBoleto021*>(boleto.get())) ||
                      (QString(c.forma) == "TBoletoSemRegistro" && dynamic_cast<TBoletoSemRegistro*>(boleto.get()));
  EXPECT_TRUE(classe) << c.forma;
  const auto mostrado = Mostrado(*boleto);
  for (const auto& [nome, texto] : c.textos) {
    // ASSERT stops the case when a listed component is missing, disabled or unnamed, so the at()
    // below cannot throw.
    ASSERT_TRUE(mostrado.count(nome)) << nome;
    EXPECT_EQ(mostrado.at(nome), QString::fromUtf8(texto)) << nome;
  }
  EXPECT_EQ(LogosVisiveis(*boleto), c.logos);
  // For every bank, the printed digitable line must equal the one computed from the title's own
  // barcode.
  EXPECT_EQ(mostrado.at("txtLinhaDigitavel3"), t.CodigoBarra().LinhaDigitavel());
}

INSTANTIATE_TEST_SUITE_P(Preencher, PorBanco, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Fills the common form's shared boxes. Payer and guarantor names and the payer's address are
// shown upper-cased, while a payer document of type tiOutro is shown exactly as given.
TEST(Preencher, CaixasComunsDoTitulo) {
  TcbTitulo t;
  PreencherTitulo(t, "341");
  t.AceiteDocumento = adSim;
  t.Sacado.TipoInscricao = tiOutro;
  t.Sacado.NumeroCPFCGC = "HK-4471/2";
  t.SacadoAvalista->Nome = "Cooperativa dos Produtores";
  t.SacadoAvalista->NumeroCPFCGC = "11222333000144";
  // GeraObsevacaoPadraoVariaveis adds an abatement line and a daily interest line before the
  // title's own instruction, all joined in one memo.
  t.GeraObsevacaoPadraoVariaveis = 1;
  t.ValorAbatimento = rtl::Currency::FromCents(5000);
  t.ValorMoraJuros = rtl::Currency::FromCents(41);
  t.Instrucoes.Add("Não receber após 30 dias");
  TBoleto b;
  PreencherBoleto(t, b);
  const auto m = Mostrado(b);
  EXPECT_EQ(m.at("txtSacadoCPFCGC3"), "HK-4471/2");
  EXPECT_EQ(m.at("txtSacadoNome"), "DISTRIBUIDORA AMAZÔNIA ALIMENTOS LTDA");
  EXPECT_EQ(m.at("txtSacadoRuaNumeroComplemento3"), "AVENIDA DJALMA BATISTA, 1200   SALA 3");
  EXPECT_EQ(m.at("txtSacadoCEPBairroCidadeEstado3"), "69050-010    CHAPADA    MANAUS    AM");
  EXPECT_EQ(m.at("txtSacadoAvalistaNome3"), "COOPERATIVA DOS PRODUTORES");
  // The guarantor's 14-digit number is shown with its CNPJ mask, 11.222.333/0001-44.
  EXPECT_EQ(m.at("txtSacadoAvalistaCPFCGC"), "CNPJ: 11.222.333/0001-44");
  EXPECT_EQ(m.at("txtAceite3"), "S");
  EXPECT_EQ(m.at("txtValorDocumento3"), "1.234,56");
  EXPECT_EQ(m.at("txtDataVencimento3"), "20/05/2026");
  EXPECT_EQ(m.at("txtDataDocumento3"), "20/04/2026");
  // The processing date is the day the fill runs, so the expectation is computed at run time.
  EXPECT_EQ(m.at("txtDataProcessamento3"), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(m.at("txtInstrucoes3"),
            "Conceder abatimento de R$ 50,00 para pagamento até 20/05/2026|"
            "Cobrar juros de R$ 0,41 por dia de atraso|Não receber após 30 dias");
  EXPECT_EQ(m.at("txtQuantidadeMoeda3"), "");
  EXPECT_EQ(m.at("lblInstrucoes"),
            "Instruções (Todas as informações deste bloqueto são de exclusiva "
            "responsabilidade do beneficiário.)");
  // The write-off code box repeats the nosso número shown on the slip.
  EXPECT_EQ(m.at("txtCodigoBaixa3"), m.at("txtNossoNumero3"));
  // Titulo keeps the payer's name in its original case, unlike the payer boxes.
  EXPECT_EQ(b.Titulo, " Cobrança - 1234-1  Banco Itaú S.A. - Sacado: Distribuidora Amazônia Alimentos Ltda");
  // The bars are the barcode's elements: start, five per digit, stop.
  EXPECT_EQ(b.Barras("imgCodigoBarras3").Widths, LargurasDasBarras(t.CodigoBarra().Codigo));
  // A 44-digit barcode gives 4 + 44 * 5 + 3 = 227 widths.
  EXPECT_EQ(b.Barras("imgCodigoBarras3").Widths.size(), 4u + 44 * 5 + 3);
}

// The delivery receipt on and registration off fit on one page. A beneficiary address shows on the
// compensation slip and moves the name box to (48, 63).
TEST(Preencher, PartesOpcionaisEEnderecoDoBeneficiario) {
  TcbTitulo t;
  PreencherTitulo(t, "237");
  t.ImprimeComprovanteEntrega = aSim;
  t.Cedente->EnderecoCedente = "Rodovia BR-163, km 512 - Campo Grande/MS";
  // LinhaDigitavelRecibPagador "1" copies the digitable line into the payer's receipt and changes
  // that receipt's label to "Recibo Pagador".
  t.Cedente->LinhaDigitavelRecibPagador = "1";
  TBoleto b;
  PreencherBoleto(t, b);
  EXPECT_TRUE(b.Banda(TParte::Entrega).Enabled);
  EXPECT_FALSE(b.Banda(TParte::Registro).Enabled);
  EXPECT_EQ(b.Prepare().pages.size(), 1u);
  const auto m = Mostrado(b);
  EXPECT_EQ(m.at("txtNossoNumeroEntrega"), m.at("txtNossoNumero3"));
  EXPECT_EQ(m.at("txtEspecieMoedaEntrega"), "R$");
  EXPECT_EQ(m.at("txtValorDocumentoEntrega"), "1.234,56");
  EXPECT_EQ(m.at("txtEnderecoCedente3"), "Rodovia BR-163, km 512 - Campo Grande/MS");
  EXPECT_EQ(b.Rotulo("txtNomeCedente3").Rect.topLeft(), QPointF(48, 63));
  EXPECT_EQ(b.Rotulo("lblNomeCedente").Rect.top(), 63);
  EXPECT_EQ(m.at("txtLinhaDigitavel"), m.at("txtLinhaDigitavel3"));
  EXPECT_EQ(m.at("lblReciboPagador"), "Recibo Pagador");
  EXPECT_FALSE(m.count("lblReciboSacado"));

  // The same title is filled again with the registration band on and both extras cleared. This
  // gives two pages, no address box, the name box at (8, 68), no receipt digitable line, and the
  // "Recibo do Pagador" label instead.
  t.ImprimeFichaRegistro = tSim;
  t.Cedente->EnderecoCedente.clear();
  t.Cedente->LinhaDigitavelRecibPagador.clear();
  TBoleto dois;
  PreencherBoleto(t, dois);
  EXPECT_EQ(dois.Prepare().pages.size(), 2u);
  const auto m2 = Mostrado(dois);
  EXPECT_FALSE(m2.count("txtEnderecoCedente2"));
  EXPECT_EQ(dois.Rotulo("txtNomeCedente2").Rect.topLeft(), QPointF(8, 68));
  EXPECT_FALSE(m2.count("txtLinhaDigitavel"));
  EXPECT_EQ(m2.at("lblReciboSacado"), "Recibo do Pagador");
}

// Checks the variant forms' extra boxes. The 021 form prints a 25-character ASBACE key after its
// label, and shows the beneficiary address only in the receipt, leaving the name box at (8, 72).
// The 104 form fills its fourth digitable line box.
TEST(Preencher, ExtrasDasVariantes) {
  TcbTitulo banestes;
  PreencherTitulo(banestes, "021");
  banestes.Cedente->EnderecoCedente = "Rua Paranaíba, 1200";
  auto b021 = BoletoPreenchido(banestes);
  const auto m = Mostrado(*b021);
  EXPECT_EQ(m.at("txtChaveASBACE3"), "CHAVE ASBACE: " + banestes.ChaveASBACE);
  EXPECT_EQ(banestes.ChaveASBACE.size(), 25);
  EXPECT_FALSE(m.count("txtEnderecoCedente3"));  // never on the compensation slip
  EXPECT_EQ(b021->Rotulo("txtNomeCedente3").Rect.topLeft(), QPointF(8, 72));
  EXPECT_EQ(m.at("txtEnderecoCedente"), "Rua Paranaíba, 1200");

  TcbTitulo caixa;
  PreencherTitulo(caixa, "104");
  auto b104 = BoletoPreenchido(caixa);
  EXPECT_EQ(Mostrado(*b104).at("txtLinhaDigitavel4"), caixa.CodigoBarra().LinhaDigitavel());
}

// A refused fill leaves every component as it was.
TEST(Preencher, NossoNumeroEmBrancoOuInvalidoNaoMudaNada) {
  // A refused nosso número and the exact message expected for it.
  struct Recusa {
    const char* nosso;
    const char* mensagem;  // empty: the number parser's own
  };
  // All zeros and empty hit the filler's blank-or-invalid check, which names the value in
  // brackets. "12A4567" fails in number parsing instead, and that message is not compared.
  for (const Recusa r : {Recusa{"0000000", "Nosso Número em branco ou Inválido (0000000)!"},
                         Recusa{"", "Nosso Número em branco ou Inválido ()!"}, Recusa{"12A4567", ""}}) {
    TcbTitulo t;
    PreencherTitulo(t, "341");
    t.NossoNumero = r.nosso;
    TBoleto b;
    // The snapshot is taken before the fill, to compare against the form after the exception.
    const auto antes = Mostrado(b);
    try {
      PreencherBoleto(t, b);
      // The fill must throw in each case, so reaching this line fails the test.
      ADD_FAILURE() << r.nosso;
    } catch (const rtl::Exception& e) {
      if (*r.mensagem) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(r.mensagem));
      }
    }
    // The form must show exactly what it did before, so no box may be written ahead of the
    // refusal. The registration band, enabled on a fresh form, must stay on.
    EXPECT_EQ(Mostrado(b), antes) << r.nosso;
    EXPECT_TRUE(b.Banda(TParte::Registro).Enabled);
  }
}

}  // namespace
}  // namespace talvo::slip::forms
