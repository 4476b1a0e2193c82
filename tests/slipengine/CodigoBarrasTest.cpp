/*
 * Checks the payment slip barcode: the due-date factor, the assembly of the 44 digits for test
 * bank 990, the typeable line, the interleaved bar-and-space pattern and its image. The fixture
 * fills a title whose CodigoBarra result is checked digit by digit, and refusals come back as
 * messages through Recusa. The image is checked pixel by pixel and by decoding it with ZXing as
 * ITF.
 */
#include "slipengine/model/CodigoBarras.h"

#include "BancoDeTeste.h"
#include "Mensagem.h"
#include "platform/rtl/Exceptions.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QRegularExpression>

namespace talvo::slip {
namespace {

// 25 digits, the length the free field must have.
const QString kLivre = QStringLiteral("1234567890123456789012345");

struct CasoFator {
  QDate data;
  const char* fator;
};

// Names each parameter by its ISO date in the test output.
void PrintTo(const CasoFator& c, std::ostream* os) { *os << c.data.toString(Qt::ISODate).toStdString(); }

class FatorVencimento : public testing::TestWithParam<CasoFator> {};

// Days are counted from 7 October 1997, which is 0000; after 9999 the factor starts over at 1000,
// first on 22 February 2025 and again after 9999 on 14 October 2049.
TEST_P(FatorVencimento, ContaOsDiasEReiniciaEm1000) {
  EXPECT_EQ(CalcularFatorVencimento(GetParam().data), GetParam().fator);
}

INSTANTIATE_TEST_SUITE_P(Datas, FatorVencimento,
                         testing::Values(CasoFator{QDate(1997, 10, 7), "0000"}, CasoFator{QDate(2000, 7, 2), "0999"},
                                         CasoFator{QDate(2000, 7, 3), "1000"}, CasoFator{QDate(2007, 12, 31), "3737"},
                                         CasoFator{QDate(2025, 2, 21), "9999"}, CasoFator{QDate(2025, 2, 22), "1000"},
                                         CasoFator{QDate(2025, 2, 23), "1001"}, CasoFator{QDate(2049, 10, 13), "9999"},
                                         CasoFator{QDate(2049, 10, 14), "1000"}));

// A null date, or one before 7 October 1997, throws.
TEST(FatorVencimento, RecusaDataNulaOuAnteriorABase) {
  EXPECT_THROW(CalcularFatorVencimento(QDate()), rtl::Exception);
  EXPECT_THROW(CalcularFatorVencimento(QDate(1997, 10, 6)), rtl::Exception);
}

class CodigoBarraDoTitulo : public testing::Test {
 protected:
  void SetUp() override {
    teste::RegistraBancoDeTeste();
    // This bank's code appears in the messages below as 990.
    titulo.Cedente->ContaBancaria->Banco.SetCodigo(teste::kBancoDeTeste);
    // 31 December 2007 gives factor 3737.
    titulo.DataVencimento = QDate(2007, 12, 31);
    titulo.ValorDocumento = rtl::Currency::FromCents(100);
    titulo.NossoNumero = kLivre;  // the test bank's free field
  }

  // Returns the text of the exception that CodigoBarra throws.
  QString Recusa() {
    return teste::Mensagem([&] { (void)titulo.CodigoBarra(); });
  }

  TcbTitulo titulo;
};

TEST_F(CodigoBarraDoTitulo, MontaBancoMoedaDigitoFatorValorECampoLivre) {
  // Check digit and line worked out by hand from the modulo-11 and modulo-10 rules.
  const TcbCobCodBar codigo = titulo.CodigoBarra();
  // Bank 990, currency 9, check digit 9, factor 3737, value 0000000100 in cents and the 25 free
  // digits: 3 + 1 + 1 + 4 + 10 + 25 = 44.
  EXPECT_EQ(codigo.Codigo, "99099373700000001001234567890123456789012345");
  // The line spreads the free field across its first three groups, each closed by a check digit,
  // and then gives the general check digit and the factor plus value.
  EXPECT_EQ(codigo.LinhaDigitavel(), "99091.23458 67890.123457 67890.123457 9 37370000000100");
}

TEST_F(CodigoBarraDoTitulo, ValorZeroDaDezZeros) {
  titulo.ValorDocumento = rtl::Currency();
  // mid(9, 10) is the value in cents; the largest value that fits is 99999999.99.
  EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(9, 10), "0000000000");
  titulo.ValorDocumento = rtl::Currency::FromDouble(99999999.99);
  EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(9, 10), "9999999999");
  titulo.ValorDocumento = rtl::Currency::FromDouble(0.005);  // rounded to whole cents
  EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(9, 10), "0000000001");
}

TEST_F(CodigoBarraDoTitulo, RestoZeroOuUmDaDigitoGeral1) {
  for (const char* livre : {"0000000000000000000000000", "0000000000000000000000006"}) {
    titulo.NossoNumero = livre;
    // mid(4, 1) is the general check digit; these free fields make the modulo-11 remainder 0 or 1,
    // and both give 1.
    EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(4, 1), "1") << livre;
  }
}

TEST_F(CodigoBarraDoTitulo, VencimentoDepoisDoReinicioDoFator) {
  titulo.DataVencimento = QDate(2025, 2, 22);
  EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(5, 4), "1000");
}

TEST_F(CodigoBarraDoTitulo, RecusaOQueDariaUmCodigoErrado) {
  titulo.DataVencimento = QDate();
  EXPECT_EQ(Recusa(), "O título não tem data de vencimento: o código de barras do banco 990 não pode ser gerado");
  titulo.DataVencimento = QDate(1997, 10, 6);
  EXPECT_EQ(Recusa(),
            "A data de vencimento 06/10/1997 é anterior a 07/10/1997: o código de barras do banco 990 "
            "não pode ser gerado");
  titulo.DataVencimento = QDate(2020, 1, 1);
  // 10,000,000,000 cents is 100,000,000.00, one digit more than ten.
  titulo.ValorDocumento = rtl::Currency::FromCents(10000000000);
  EXPECT_EQ(Recusa(), "O valor do documento 100000000 não cabe nos dez dígitos do código de barras do banco 990");
  titulo.ValorDocumento = rtl::Currency::FromCents(-1);
  // A negative value is refused too; the test checks only that a message comes.
  EXPECT_NE(Recusa(), "");
  titulo.ValorDocumento = rtl::Currency::FromCents(1);
  // 24 digits, 26 digits, and 25 characters ending in a letter are each refused.
  for (const char* livre : {"123456789012345678901234", "12345678901234567890123456", "123456789012345678901234X"}) {
    titulo.NossoNumero = livre;
    EXPECT_EQ(Recusa(),
              QStringLiteral("O campo livre do código de barras do banco 990 deve ter 25 dígitos: \"%1\"").arg(livre));
  }
}

TEST_F(CodigoBarraDoTitulo, ChaveASBACESoParaOBanco021) {
  titulo.ChaveASBACE = "antiga";
  (void)titulo.CodigoBarra();
  // For bank 990 the key is cleared.
  EXPECT_EQ(titulo.ChaveASBACE, "");
}

TEST(LinhaDigitavel, TemCincoCamposNasPosicoesCertas) {
  TcbCobCodBar codigo;
  codigo.Codigo = "34191373700000123451091234567800057123457000";
  const QString linha = codigo.LinhaDigitavel();
  // Five groups of 10, 11, 11, 1 and 14 digits, plus dots and spaces, make 54 characters; the
  // general digit sits at index 38 and the factor and value start at 40.
  ASSERT_EQ(linha.size(), 54);
  EXPECT_TRUE(QRegularExpression(R"(^\d{5}\.\d{5} \d{5}\.\d{6} \d{5}\.\d{6} \d \d{14}$)").match(linha).hasMatch())
      << linha.toStdString();
  EXPECT_EQ(linha.mid(38, 1), codigo.Codigo.mid(4, 1));
  EXPECT_EQ(linha.mid(40), codigo.Codigo.mid(5, 14));
}

TEST(GerarBarras, IntercalaOsPadroesEntreInicioEFim) {
  // 12: bars 10001, spaces 01001, interleaved 1 0 0 1 0 0 0 0 1 1
  EXPECT_EQ(GerarBarras("12"),
            "0000"
            "1001000011"
            "100");
  EXPECT_EQ(GerarBarras("2"), GerarBarras("02"));  // odd counts get a leading zero
  // 4 start elements, 10 for each of the 22 digit pairs and 3 end elements make 227.
  EXPECT_EQ(GerarBarras(QString(44, u'7')).size(), 227);
  // Any non-digit gives the text Erro instead of a pattern.
  EXPECT_EQ(GerarBarras("12a4"), "Erro");
}

// A single QGuiApplication serves the whole process; argc and argv are static because Qt keeps
// references to them for the application's lifetime. Drawing text needs it, so the error image
// test calls this first.
QGuiApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "slipengine_tests";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

TEST(ImagemBarras, TemOTamanhoDosElementosEComecaComBarraPreta) {
  TcbCobCodBar codigo;
  codigo.Codigo = "34191373700000123451091234567800057123457000";
  const QImage imagem = codigo.Imagem();
  EXPECT_EQ(imagem.width(), 405);
  EXPECT_EQ(imagem.height(), 50);
  // The start code opens with a bar that spans the full height.
  EXPECT_EQ(imagem.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(imagem.pixel(0, 49), qRgb(0, 0, 0));
  EXPECT_EQ(imagem.pixel(1, 0), qRgb(255, 255, 255));  // the start code's first space
}

TEST(ImagemBarras, UmLeitorDeCodigosLeOsMesmos44Digitos) {
  TcbCobCodBar codigo;
  codigo.Codigo = "34191373700000123451091234567800057123457000";
  const QImage barras = codigo.Imagem();
  // A reader wants a quiet zone around the symbol; the slip forms draw one, the image has none.
  QImage pagina(barras.width() + 40, barras.height() + 20, QImage::Format_Grayscale8);
  pagina.fill(255);
  const QImage cinza = barras.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < cinza.height(); ++y)
    for (int x = 0; x < cinza.width(); ++x) pagina.scanLine(y + 10)[x + 20] = cinza.constScanLine(y)[x];

  ZXing::DecodeHints dicas;
  // Only ITF is tried, the interleaved 2 of 5 format that the pattern uses.
  dicas.setFormats(ZXing::BarcodeFormat::ITF);
  const ZXing::ImageView vista(pagina.constBits(), pagina.width(), pagina.height(), ZXing::ImageFormat::Lum,
                               int(pagina.bytesPerLine()));
  const ZXing::Result lido = ZXing::ReadBarcode(vista, dicas);
  ASSERT_TRUE(lido.isValid());
  EXPECT_EQ(lido.text(), "34191373700000123451091234567800057123457000");
}

TEST(ImagemBarras, CodigoComLetraMostraErroSemBarras) {
  Aplicacao();
  TcbCobCodBar codigo;
  // The last digit is a letter.
  codigo.Codigo = "3419137370000012345109123456780005712345700X";
  const QImage imagem = codigo.Imagem();
  EXPECT_EQ(imagem.height(), 50);
  int pretos = 0;
  for (int x = 0; x < imagem.width(); ++x)
    for (int y = 0; y < imagem.height(); ++y) pretos += qGray(imagem.pixel(x, y)) < 128;
  EXPECT_GT(pretos, 0) << "the word is drawn";
  int coluna0 = 0;
  for (int y = 0; y < imagem.height(); ++y) coluna0 += qGray(imagem.pixel(0, y)) < 128;
  EXPECT_LT(coluna0, imagem.height()) << "no bar: a bar fills column 0 from top to bottom";
}

}  // namespace
}  // namespace talvo::slip
