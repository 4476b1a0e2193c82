// The four slip forms as designed: bands, boxes inside them, pages, fonts and logos.
#include "slipengine/slip_forms/Boleto.h"
#include "slipengine/slip_forms/Logotipos.h"

#include "TituloDeTeste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace talvo::slip::forms {
namespace {

// Maps a parameter index to one of the four form classes. Any index from 3 upward gives the
// unregistered form, so the order here must match NomeDaForma.
std::unique_ptr<TFormularioBoleto> Forma(int i) {
  switch (i) {
    case 0: return std::make_unique<TBoleto>();
    case 1: return std::make_unique<TBoleto104>();
    case 2: return std::make_unique<TBoleto021>();
    default: return std::make_unique<TBoletoSemRegistro>();
  }
}

// Runs each parameterised test once per form, with the indices 0 to 3 given by the instantiation
// below.
class CadaForma : public testing::TestWithParam<int> {};

// Every form has the same four bands in this order. Every element must lie inside its band: left
// from -1, right up to 722, top from 0, and bottom at most one unit past the band's height.
TEST_P(CadaForma, QuatroBandasNaOrdemETudoDentroDelas) {
  const auto forma = Forma(GetParam());
  const auto bandas = forma->Bands();
  ASSERT_EQ(bandas.size(), 4u);
  const char* nomes[] = {"QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bandas[i]->Name(), nomes[i]);
    for (report::TElement* e : bandas[i]->Elements()) {
      const QRectF r = e->Rect;
      // The failure message prints band, element, position and size, so an element out of bounds
      // can be located.
      EXPECT_TRUE(r.left() >= -1 && r.right() <= 722 && r.top() >= 0 && r.bottom() <= bandas[i]->Height + 1)
          << nomes[i] << " " << e->Name().toStdString() << " " << r.left() << "," << r.top() << " " << r.width() << "x"
          << r.height();
    }
  }
  // Page margins are in millimetres, in left, top, right, bottom order: 10, 5, 10 and 0 for every
  // form.
  const QMarginsF margens = forma->MarginsMm;
  EXPECT_EQ(margens, QMarginsF(10, 5, 10, 0));
}

// With all bands enabled the report needs two pages. The last band, bandDetalhe, lands on page
// index 1, while the third band stays on page 0.
TEST_P(CadaForma, AsDuasPartesOpcionaisLevamACompensacaoParaASegundaPagina) {
  const auto forma = Forma(GetParam());
  report::TPreparedReport tudo = forma->Prepare();
  ASSERT_EQ(tudo.pages.size(), 2u);
  EXPECT_EQ(tudo.bands.back().band->Name(), "bandDetalhe");
  EXPECT_EQ(tudo.bands.back().page, 1u);
  EXPECT_EQ(tudo.bands[2].page, 0u);

  // Turning off both optional parts leaves only the receipt and compensation bands, which fit on
  // one page.
  forma->Banda(TParte::Entrega).Enabled = false;
  forma->Banda(TParte::Registro).Enabled = false;
  report::TPreparedReport nada = forma->Prepare();
  ASSERT_EQ(nada.pages.size(), 1u);
  ASSERT_EQ(nada.bands.size(), 2u);
  EXPECT_EQ(nada.bands[0].band->Name(), "QRSubDetail1");
  // With nothing before it, the first band starts about 18.9 from the top. The next test sums its
  // expected offset from the same value.
  EXPECT_NEAR(nada.bands[0].top, 18.9, 0.1);
}

// Names each instantiated test after its form's class rather than its index. The array must list
// the classes in the same order as Forma.
std::string NomeDaForma(const testing::TestParamInfo<int>& info) {
  const char* const nomes[] = {"TBoleto", "TBoleto104", "TBoleto021", "TBoletoSemRegistro"};
  return nomes[info.param];
}

INSTANTIATE_TEST_SUITE_P(Formas, CadaForma, testing::Values(0, 1, 2, 3), NomeDaForma);

// One combination of the two optional bands and the page count expected for it.
struct CasoPaginas {
  bool entrega, registro;
  std::size_t paginas;
};

// Only both optional parts together push the compensation band to a second page. With delivery on
// and registration off, the last band's top is expected at 18.9 + 187 + 367 = 572.9.
TEST(TBoleto, UmaParteOpcionalDesligadaCabeNumaPagina) {
  for (const CasoPaginas c : {CasoPaginas{true, false, 1}, CasoPaginas{false, true, 1}, CasoPaginas{true, true, 2}}) {
    TBoleto boleto;
    boleto.Banda(TParte::Entrega).Enabled = c.entrega;
    boleto.Banda(TParte::Registro).Enabled = c.registro;
    const report::TPreparedReport p = boleto.Prepare();
    EXPECT_EQ(p.pages.size(), c.paginas) << c.entrega << c.registro;
    if (c.entrega && !c.registro) {
      EXPECT_NEAR(p.bands.back().top, 18.9 + 187 + 367, 0.1);
    }
  }
}

// Spot-checks the common form's boxes against their designed geometry, font, alignment, frame and
// captions. For example, the due date box sits at (510, 46), measures 179 by 16, and is bold 9
// point, right aligned.
TEST(TBoleto, CaixasDaFichaDeCompensacaoComoDesenhadas) {
  TBoleto b;
  const report::TLabel& vencimento = b.Rotulo("txtDataVencimento3");
  EXPECT_EQ(vencimento.Rect, QRectF(510, 46, 179, 16));
  EXPECT_TRUE(vencimento.Font.bold);
  EXPECT_EQ(vencimento.Font.points, 9);
  EXPECT_EQ(vencimento.Alignment, report::TAlignment::Right);
  EXPECT_EQ(b.Rotulo("lblLocalPagamento3").Caption,
            "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
  EXPECT_EQ(b.Rotulo("txtCodigoBanco3").Font.points, 18);
  EXPECT_TRUE(b.Rotulo("txtCodigoBanco3").Frame.left && b.Rotulo("txtCodigoBanco3").Frame.right);
  EXPECT_EQ(b.Memo("txtInstrucoes3").Rect, QRectF(8, 145, 502, 105));
  // The compensation slip's instructions are justified, while txtInstrucoes2 is left aligned.
  EXPECT_EQ(b.Memo("txtInstrucoes3").Alignment, report::TAlignment::Justify);
  EXPECT_EQ(b.Memo("txtInstrucoes2").Alignment, report::TAlignment::Left);
  EXPECT_EQ(b.Barras("imgCodigoBarras3").Rect, QRectF(0, 316, 415, 49));
  EXPECT_EQ(b.Rotulo("txtCIP").Rect.top(), 120);
  EXPECT_EQ(b.Rotulo("txtCip2").Rect.top(), 116);
  EXPECT_EQ(b.Rotulo("QRLabel3").Caption, "CIP");
  EXPECT_EQ(b.Rotulo("txtValorDocumento").Rect.height(), 23);
  EXPECT_EQ(b.Rotulo("lblFichaCaixa").Caption, "Ficha de Registro");
  EXPECT_EQ(b.Rotulo("QRLabel7").Caption, "Comprovante de Entrega");
  EXPECT_EQ(b.Rotulo("lblRecebidoComChequeC").Caption, "banco pagador.");
}

// Each variant is checked only for what sets it apart from the common form: band heights, moved or
// resized boxes, changed captions, and boxes or logos it lacks or adds.
TEST(Variantes, CadaUmaComOQueADiferencia) {
  TBoleto104 caixa;
  EXPECT_EQ(caixa.Banda(TParte::Recibo).Height, 390);
  EXPECT_EQ(caixa.Banda(TParte::Compensacao).Height, 380);
  EXPECT_EQ(caixa.Rotulo("txtLinhaDigitavel4").Rect, QRectF(224, 16, 481, 19));
  EXPECT_EQ(caixa.Memo("QRMemo1").Lines.value(1), "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492");
  EXPECT_EQ(caixa.Rotulo("lblValorMoeda3").Caption, "xValor");
  EXPECT_EQ(caixa.Rotulo("txtNumeroDocumento2").Rect.left(), 113);
  EXPECT_EQ(caixa.Rotulo("txtEspecieMoeda").Rect, QRectF(172, 120, 55, 15));
  EXPECT_EQ(caixa.Memo("txtInstrucoes3").Font.points, 6);
  // Tem tells whether the form has a component of that name at all, as opposed to one that is
  // merely hidden.
  EXPECT_FALSE(caixa.Tem("txtCIP3"));
  EXPECT_FALSE(caixa.Tem("imgNomeBancoItau3"));
  EXPECT_EQ(caixa.Barras("imgCodigoBarras3").Rect, QRectF(21, 316, 413, 50));

  TBoleto021 banestes;
  EXPECT_FALSE(banestes.Tem("txtNomeBanco3"));
  EXPECT_TRUE(banestes.Tem("imgNomeBancoBanestes1"));
  EXPECT_EQ(banestes.Rotulo("txtChaveASBACE2").Rect, QRectF(5, 236, 504, 12));
  EXPECT_EQ(banestes.Memo("txtInstrucoes3").Rect.height(), 95);

  TBoletoSemRegistro cnr;
  EXPECT_EQ(cnr.Banda(TParte::Recibo).Height, 388);
  EXPECT_EQ(cnr.Rotulo("QRLabel5").Caption, "CNR - COBRANÇA NÃO REGISTRADA");
  EXPECT_EQ(cnr.Rotulo("lblReciboSacado").Caption, "Recibo do Sacado");
  EXPECT_EQ(cnr.Rotulo("txtParcela3").Rect, QRectF(519, 46, 78, 17));
  EXPECT_EQ(cnr.Rotulo("txtDataVencimento3").Rect, QRectF(615, 46, 98, 17));
  EXPECT_EQ(cnr.Rotulo("lblNomeCedente2").Caption, "Cedente");
  EXPECT_EQ(cnr.Rotulo("txtDataDocumento").Rect.top(), 126);  // 30 lower in the payer's receipt
  EXPECT_EQ(cnr.Rotulo("txtDataDocumento3").Rect.top(), 96);
  EXPECT_EQ(cnr.Rotulo("txtUsoBanco3").Rect.width(), 117);
  EXPECT_FALSE(cnr.Tem("QRLabel1"));
  EXPECT_TRUE(cnr.Tem("imgNomeBanco03"));
  EXPECT_TRUE(cnr.Tem("imgNomeBancoReal3"));
  EXPECT_FALSE(cnr.Tem("imgNomeBancoItau3"));
}

// Prepare runs before any font lookup. DrawnFamily swaps Arial for a family that QFontInfo
// resolves to Liberation Sans, and passes Courier New through unchanged.
TEST(Fontes, ArialDesenhadaComLiberationSans) {
  TBoleto b;  // the report layer makes the GUI application fonts need
  b.Prepare();
  QFont fonte(report::DrawnFamily("Arial"));
  EXPECT_EQ(QFontInfo(fonte).family(), "Liberation Sans");
  EXPECT_EQ(report::DrawnFamily("Courier New"), "Courier New");
}

// Counts every image component in every band. Each must be 132 by 32, so the count 15 * 4 - 2 = 58
// covers every logo slot in the form.
TEST(Logotipos, UmPorBancoEPartesComoNaTabela) {
  TBoleto b;
  int logos = 0;
  for (report::TBand* banda : b.Bands())
    for (report::TElement* e : banda->Elements())
      if (auto* img = dynamic_cast<report::TImage*>(e)) {
        ++logos;
        EXPECT_EQ(img->Picture.size(), QSize(132, 32)) << e->Name().toStdString();
      }
  EXPECT_EQ(logos, 15 * 4 - 2);  // Fibra and Daycoval have none in the delivery receipt
  // A logo's bank is read from the picture's "banco" text key, not from the component name. For
  // example, imgNomeBanco03 holds 399.
  EXPECT_EQ(b.Imagem("imgNomeBancoItau3").Picture.text("banco"), "341");
  EXPECT_EQ(b.Imagem("imgNomeBancoDaycoval1").Picture.text("banco"), "707");
  EXPECT_EQ(b.Imagem("imgNomebancoFibra2").Picture.text("banco"), "224");
  EXPECT_EQ(b.Imagem("imgNomeBanco03").Picture.text("banco"), "399");
  EXPECT_FALSE(b.Tem("imgNomeBancoEntregaFibra"));
}

// ImagemDoLogo reads TALVO_SLIP_LOGOS at each call. A PNG named after the bank code in that folder
// replaces the built-in image, keeping its own 200 by 40 size.
TEST(Logotipos, APastaDaInstalacaoSubstituiOsDeMarcacao) {
  QTemporaryDir pasta;
  QImage proprio(200, 40, QImage::Format_RGB32);
  proprio.fill(Qt::red);
  ASSERT_TRUE(proprio.save(QDir(pasta.path()).filePath("341.png")));
  qputenv("TALVO_SLIP_LOGOS", pasta.path().toUtf8());
  const QImage itau = ImagemDoLogo("341");
  const QImage santander = ImagemDoLogo("033");
  // The variable is unset right after the two lookups. The last check then shows the same code
  // falling back to the built-in image.
  qunsetenv("TALVO_SLIP_LOGOS");
  EXPECT_EQ(itau.size(), QSize(200, 40));
  EXPECT_EQ(santander.size(), QSize(132, 32));  // no file of its own: the placeholder
  EXPECT_EQ(ImagemDoLogo("341").size(), QSize(132, 32));
}

}  // namespace
}  // namespace talvo::slip::forms
