// talvoprint slip on the demo database: the engine's slip of a receivable title, written as PDF.
#include "TituloDeTeste.h"

#include "billing/slipengine/CodigoBarras.h"
#include "tests/print/common/DemoHost.h"

#include <QImage>
#include <QRegularExpression>

namespace talvo::slip::forms {
namespace {

QString PdfText(const QString& path)
{
    // Runs pdftotext with -layout, writing to standard output.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    // A timeout after 30 s or a nonzero exit gives an empty string, so the contains checks fail
    // instead of the test crashing.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int Pages(const QString& path)
{
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    pdfinfo.waitForFinished(30000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Reads the count from pdfinfo's "Pages:" line; -1 when that line is absent, including when
    // the tool did not run.
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class Slip : public DemoHost {
protected:
    // The line the engine gives for a demo title, from the title's own rows.
    QString LinhaDigitavel(const QString& chave)
    {
        // Builds the title from the same rows the engine reads: the bank, the collection account's
        // carteira and cedent code for company 1 and that bank, the bank number, the due date and
        // the amount.
        TcbTitulo t;
        PreencherTitulo(t, Sql("SELECT CODIGO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + chave));
        const QString conta = " FROM TALVO_FIN.CONTA_COBRANCA WHERE CODIGO_EMPRESA = 1 AND CODIGO_BANCO = "
                              "(SELECT CODIGO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                              chave + ")";
        t.Carteira = Sql("SELECT CARTEIRA" + conta);
        t.Cedente->CodigoCedente = Sql("SELECT CODIGO_CEDENTE" + conta);
        const QString titulo = " FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + chave;
        t.NossoNumero = Sql("SELECT NUMERO_TITULO_BANCO" + titulo);
        t.DataVencimento = QDate::fromString(Sql("SELECT TO_CHAR(DATA_VENCIMENTO, 'YYYY-MM-DD')" + titulo), Qt::ISODate);
        // ROUND(VALOR * 100) gives whole cents, e.g. 1234.50 becomes 123450.
        t.ValorDocumento = rtl::Currency::FromCents(Sql("SELECT ROUND(VALOR * 100)" + titulo).toDouble());
        return t.CodigoBarra().LinhaDigitavel();
    }
};

TEST_F(Slip, PdfDoTituloTrazALinhaDigitavel)
{
    const QString pdf = Celulas("boleto.pdf");
    const Saida saida = Executa({"slip", "--db", Banco(), "--keys", "10044", "--pdf", pdf});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    const QString texto = PdfText(pdf);
    const QString linha = LinhaDigitavel("10044");
    EXPECT_EQ(linha.size(), 54);
    EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains("Comprovante de Entrega"));  // the 341 account prints both optional parts
    EXPECT_EQ(Pages(pdf), 2);
}

TEST_F(Slip, VariosTitulosNumSoPdfComAFormaDeCadaBanco)
{
    const QString pdf = Celulas("boletos.pdf");
    const Saida saida = Executa({"slip", "--db", Banco(), "--keys", "10043,10045,10051,10031", "--pdf", pdf});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    const QString texto = PdfText(pdf);
    // One page for each title, except the registration slip of the 104 account, which takes two.
    EXPECT_EQ(Pages(pdf), 1 + 2 + 1 + 1);  // the 104 account prints the registration slip: two pages
    EXPECT_TRUE(texto.contains("SAC CAIXA: 0800 726 0101"));
    EXPECT_TRUE(texto.contains("CHAVE ASBACE: "));
    EXPECT_TRUE(texto.contains("COBRANÇA NÃO REGISTRADA"));
    for (const char* chave : {"10043", "10045", "10051"})
        EXPECT_TRUE(texto.contains(LinhaDigitavel(chave))) << chave;
}

TEST_F(Slip, TituloRecusadoNaoEscreveNada)
{
    const QString pdf = Celulas("recusado.pdf");
    // One title without a bank number (10011) fails the whole run, including the valid 10043, with
    // exit code 1.
    const Saida semNumero = Executa({"slip", "--db", Banco(), "--keys", "10043,10011", "--pdf", pdf});
    EXPECT_EQ(semNumero.codigo, 1);
    EXPECT_TRUE(semNumero.err.contains("title 10011: Nosso Número em branco ou Inválido ()!")) << semNumero.err.toStdString();
    const Saida semConta = Executa({"slip", "--db", Banco(), "--keys", "10021", "--pdf", pdf});
    EXPECT_EQ(semConta.codigo, 1);
    EXPECT_TRUE(semConta.err.contains("no collection account")) << semConta.err.toStdString();
    // Neither failed run created the file.
    EXPECT_FALSE(QFile::exists(pdf));
    // A key list with a part that is not a number is refused, and still no file is written.
    const Saida chaves = Executa({"slip", "--db", Banco(), "--keys", "10044;drop", "--pdf", pdf});
    EXPECT_EQ(chaves.codigo, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Slip, AsDuasImagensDeUmTitulo)
{
    const Saida saida = Executa({"slip", "--db", Banco(), "--keys", "10043", "--image", Celulas("p.png"),
                                 "--compensation", Celulas("f.png")});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_EQ(QImage(Celulas("p.png")).size(), QSize(794, 1123));
    // The compensation image is the full page minus its top 719 rows: 1123 - 719 = 404 pixels
    // high.
    EXPECT_EQ(QImage(Celulas("f.png")).size(), QSize(794, 1123 - 719));
    // --image takes one title; two keys make the run fail.
    EXPECT_EQ(Executa({"slip", "--db", Banco(), "--keys", "10043,10045", "--image", Celulas("x.png")}).codigo, 1);
}

TEST_F(Slip, AjudaDizDeOndeVemOTitulo)
{
    const Saida ajuda = Executa({"slip", "--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_TRUE(ajuda.out.contains("without the application"));
    EXPECT_TRUE(ajuda.out.contains("TALVO_FIN.CONTA_COBRANCA"));
}

}  // namespace
}  // namespace talvo::slip::forms
