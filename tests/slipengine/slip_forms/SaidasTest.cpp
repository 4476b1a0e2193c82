// The slip's outputs: PDF file and its name, printer choice, page pictures, and bars that read back.
#include "TituloDeTeste.h"

#include "slipengine/model/CodigoBarras.h"
#include "slipengine/model/Registro.h"
#include "slipengine/slip_forms/Boleto.h"
#include "slipengine/slip_forms/Preencher.h"
#include "slipengine/slip_forms/Saidas.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace talvo::slip::forms {
namespace {

// Runs the tool, waits up to 60 seconds and returns whatever it wrote to standard output. Neither
// the exit code nor standard error is looked at, so a missing or failing tool gives an empty or
// short string and the caller's own check then fails.
QString Executa(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The 44 digits an ITF reader finds in the picture; empty when it finds none.
QString Lido(const QImage& imagem) {
  // Grayscale8 gives one byte per pixel, which matches ZXing's Lum format. bytesPerLine is passed
  // as the row stride because Qt pads each scan line to a multiple of four bytes.
  const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
  ZXing::DecodeHints dicas;
  dicas.setFormats(ZXing::BarcodeFormat::ITF);
  const ZXing::ImageView vista(cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum,
                               int(cinza.bytesPerLine()));
  const ZXing::Result lido = ZXing::ReadBarcode(vista, dicas);
  return lido.isValid() ? QString::fromStdString(lido.text()) : QString();
}

// The name is Tit, then NossoNumero and NumeroDocumento, then the date as ddMMyyyy and the time as
// HHmmss, so this QDateTime becomes 14122026193512. A slash is dropped, so 12/3 becomes 123.
// Backslash, colon, star, question mark, quote, angle brackets and pipe are dropped too, while
// dots stay.
TEST(NomeArquivoPDF, DigitosDaDataEHoraSemOQueUmNomeNaoComporta) {
  TcbTitulo t;
  t.NossoNumero = "123";
  t.NumeroDocumento = "NF10";
  const QDateTime quando(QDate(2026, 12, 14), QTime(19, 35, 12));
  EXPECT_EQ(NomeArquivoPDF(t, quando), "Tit123NF1014122026193512.pdf");
  t.NumeroDocumento = "12/3";
  EXPECT_EQ(NomeArquivoPDF(t, quando), "Tit12312314122026193512.pdf");
  t.NumeroDocumento = "..\\a:b*?\"<>|";
  EXPECT_EQ(NomeArquivoPDF(t, quando), "Tit123..ab14122026193512.pdf");
}

// Repeated calls give the same folder, and it is not the system temp folder itself. It must carry
// no group or other read or write bits.
TEST(PastaTemporaria, DoProcessoESoDele) {
  const QString pasta = PastaTemporaria();
  EXPECT_TRUE(pasta.endsWith('/'));
  EXPECT_EQ(PastaTemporaria(), pasta);
  EXPECT_NE(QDir(pasta).absolutePath(), QDir::tempPath());
  const QFileInfo info(pasta);
  EXPECT_TRUE(info.isDir());
  EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup), 0);
}

// When no name contains pdf, the current choice is left alone. Otherwise the first match in list
// order wins, so cups-pdf is taken ahead of Outra PDF.
TEST(SelecionarImpressoraPDF, APrimeiraComPdfNoNomeEmQualquerCaixa) {
  TBoleto b;
  b.PrinterName = "Laser";
  SelecionarImpressoraPDF(b, {"Laser", "HP-Deskjet"});
  EXPECT_EQ(b.PrinterName, "Laser");
  SelecionarImpressoraPDF(b, {"HP-Deskjet", "cups-pdf", "Outra PDF"});
  EXPECT_EQ(b.PrinterName, "cups-pdf");
}

TEST(GerarPDF, A4ComFontesEmbutidasNaPastaDoProcesso) {
  TcbTitulo t;
  PreencherTitulo(t, "341");
  t.ImprimeComprovanteEntrega = aSim;
  t.ImprimeFichaRegistro = tSim;
  t.Instrucoes.Add("Não receber após 30 dias");
  QStringList instrucoes{"resto"};
  // instrucoes goes in as {resto} and comes out holding only the title's one instruction, so
  // GerarPDF replaces the list rather than appending to it.
  const QString arquivo = GerarPDF(t, "P", "A", instrucoes);
  EXPECT_TRUE(arquivo.startsWith(PastaTemporaria()));
  EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith("Tit12345671234-1"));
  EXPECT_EQ(instrucoes, QStringList{"Não receber após 30 dias"});
  const QString info = Executa("pdfinfo", {arquivo});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
  EXPECT_TRUE(info.contains("595 x 842 pts")) << info.toStdString();
  // pdffonts prints a header line and a dashed line first, so mid(2, 2) takes the first two font
  // rows.
  const QStringList fontes = Executa("pdffonts", {arquivo}).split('\n').mid(2, 2);
  ASSERT_EQ(fontes.size(), 2);
  for (const QString& f : fontes) {
    EXPECT_TRUE(f.startsWith("LiberationSans")) << f.toStdString();
    EXPECT_TRUE(f.contains(" yes ")) << f.toStdString();  // embedded
  }
  const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"});
  EXPECT_TRUE(texto.contains(t.CodigoBarra().LinhaDigitavel()));
  EXPECT_TRUE(texto.contains("Ficha de Registro"));

  // Its bars, rendered from the file, read back as the title's 44 digits.
  const QString base = QDir(PastaTemporaria()).filePath("pagina");
  // -singlefile writes base.png with no page number appended, which is the name read back below.
  // Only page 2 is rendered, at 200 dpi.
  Executa("pdftoppm", {"-r", "200", "-f", "2", "-l", "2", "-png", "-singlefile", arquivo, base});
  EXPECT_EQ(Lido(QImage(base + ".png")), t.CodigoBarra().Codigo);
}

// NossoNumero 0 is refused. Counting the process folder's files before and after shows that the
// throw leaves no partial PDF behind.
TEST(GerarPDF, RecusaDoPreenchimentoNaoDeixaArquivo) {
  TcbTitulo t;
  PreencherTitulo(t, "341");
  t.NossoNumero = "0";
  QStringList instrucoes;
  const int antes = int(QDir(PastaTemporaria()).entryList(QDir::Files).size());
  EXPECT_ANY_THROW(GerarPDF(t, "P", "A", instrucoes));
  EXPECT_EQ(int(QDir(PastaTemporaria()).entryList(QDir::Files).size()), antes);
}

class BarrasDoBanco : public testing::TestWithParam<QString> {};

TEST_P(BarrasDoBanco, LidasDaPaginaComoOs44Digitos) {
  TcbTitulo t;
  PreencherTitulo(t, GetParam());
  const QString codigo = t.CodigoBarra().Codigo;
  const QImage pagina = ImagemBoleto(t);
  // 794 by 1123 is A4 at 96 pixels per inch: 210 mm and 297 mm, divided by 25.4 and multiplied by
  // 96, then rounded. The compensation image keeps that width and is 404 rows high.
  EXPECT_EQ(pagina.size(), QSize(794, 1123));
  EXPECT_EQ(pagina.format(), QImage::Format_Mono);
  const QImage ficha = ImagemFichaCompensacao(t);
  EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
  // The page at print resolution: the bars stay bars.
  TBoleto alta;
  PreencherBoleto(t, alta);
  // The code is read from the first prepared page rendered at 200 dpi, not from the 96-dpi picture
  // checked above.
  EXPECT_EQ(Lido(alta.PageImage(alta.Prepare().pages.front(), 200)), codigo);
}

// Runs while gtest builds the instances, before any test runs, so it registers the banks itself.
// Each registered code becomes one instance.
std::vector<QString> Bancos() {
  RegistraBancos();
  const QStringList codigos = BancosRegistrados();
  return {codigos.begin(), codigos.end()};
}

INSTANTIATE_TEST_SUITE_P(Registrados, BarrasDoBanco, testing::ValuesIn(Bancos()),
                         [](const testing::TestParamInfo<QString>& info) {
                           // Names each instance after its bank code, for example banco341. gtest
                           // accepts only letters, digits and underscores in these names.
                           return "banco" + info.param.toStdString();
                         });

}  // namespace
}  // namespace talvo::slip::forms
