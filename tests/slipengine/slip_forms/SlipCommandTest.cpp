// talvoprint slip on the demo database: the engine's slip of a receivable title, written as PDF.
#include "TituloDeTeste.h"

#include "slipengine/model/CodigoBarras.h"
#include "tests/print/common/DemoHost.h"
#include "tests/slipengine/Cnab.h"

#include <QImage>
#include <QRegularExpression>

namespace talvo::slip::forms {
namespace {

// Returns an empty string if pdftotext does not finish within 30 seconds or exits non-zero, so a
// missing or unreadable PDF makes every contains check fail.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Returns -1 when pdfinfo's output has no Pages line, as happens for a missing file or a missing
// tool. The exit code is not checked.
int Pages(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {path});
  pdfinfo.waitForFinished(30000);
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The tests run the slip command through DemoHost's Executa against its demo database, given by
// Banco(). They read rows with Sql and place files with Celulas. Each Saida carries codigo, out
// and err.
class Slip : public DemoHost {
 protected:
  // The line the engine gives for a demo title, from the title's own rows.
  QString LinhaDigitavel(const QString& chave) {
    TcbTitulo t;
    PreencherTitulo(
        t, Sql("SELECT CODIGO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + chave));
    const QString conta =
        " FROM TALVO_FIN.CONTA_COBRANCA WHERE CODIGO_EMPRESA = 1 AND CODIGO_BANCO = "
        "(SELECT CODIGO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
        chave + ")";
    t.Carteira = Sql("SELECT CARTEIRA" + conta);
    t.Cedente->CodigoCedente = Sql("SELECT CODIGO_CEDENTE" + conta);
    const QString titulo = " FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + chave;
    t.NossoNumero = Sql("SELECT NUMERO_TITULO_BANCO" + titulo);
    // Converting with TO_CHAR to ISO keeps the parsing independent of the session's date format.
    t.DataVencimento = QDate::fromString(Sql("SELECT TO_CHAR(DATA_VENCIMENTO, 'YYYY-MM-DD')" + titulo), Qt::ISODate);
    // VALOR times 100, rounded in SQL, gives cents, so 635.17 becomes 63517 before FromCents.
    t.ValorDocumento = rtl::Currency::FromCents(Sql("SELECT ROUND(VALOR * 100)" + titulo).toDouble());
    return t.CodigoBarra().LinhaDigitavel();
  }
};

TEST_F(Slip, PdfDoTituloTrazALinhaDigitavel) {
  const QString pdf = Celulas("boleto.pdf");
  const Saida saida = Executa({"slip", "--db", Banco(), "--keys", "10044", "--pdf", pdf});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  const QString texto = PdfText(pdf);
  const QString linha = LinhaDigitavel("10044");
  // Checking the length first stops the contains check below from passing on an empty line, since
  // any text contains the empty string.
  EXPECT_EQ(linha.size(), 54);
  EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\n" << texto.toStdString();
  EXPECT_TRUE(texto.contains("Comprovante de Entrega"));  // the 341 account prints both optional parts
  EXPECT_EQ(Pages(pdf), 2);
}

// Four titles from different banks go into one PDF, each in its own bank's form. The page count is
// one page per title plus one more for the 104 account. Each of the three texts checked below
// belongs to a different form.
TEST_F(Slip, VariosTitulosNumSoPdfComAFormaDeCadaBanco) {
  const QString pdf = Celulas("boletos.pdf");
  const Saida saida = Executa({"slip", "--db", Banco(), "--keys", "10043,10045,10051,10031", "--pdf", pdf});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  const QString texto = PdfText(pdf);
  EXPECT_EQ(Pages(pdf), 1 + 2 + 1 + 1);  // the 104 account prints the registration slip: two pages
  EXPECT_TRUE(texto.contains("SAC CAIXA: 0800 726 0101"));
  EXPECT_TRUE(texto.contains("CHAVE ASBACE: "));
  EXPECT_TRUE(texto.contains("COBRANÇA NÃO REGISTRADA"));
  // Title 10031 is only counted in the pages; its line is not looked for.
  for (const char* chave : {"10043", "10045", "10051"}) EXPECT_TRUE(texto.contains(LinhaDigitavel(chave))) << chave;
}

// One bad title among good ones fails the whole run with exit 1, and the message names its key.
// Neither that run nor the run without an account leaves a PDF.
TEST_F(Slip, TituloRecusadoNaoEscreveNada) {
  const QString pdf = Celulas("recusado.pdf");
  const Saida semNumero = Executa({"slip", "--db", Banco(), "--keys", "10043,10011", "--pdf", pdf});
  EXPECT_EQ(semNumero.codigo, 1);
  EXPECT_TRUE(semNumero.err.contains("title 10011: Nosso Número em branco ou Inválido ()!"))
      << semNumero.err.toStdString();
  const Saida semConta = Executa({"slip", "--db", Banco(), "--keys", "10021", "--pdf", pdf});
  EXPECT_EQ(semConta.codigo, 1);
  EXPECT_TRUE(semConta.err.contains("no collection account")) << semConta.err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  // 10044;drop is refused as a usage error with exit 2, and no file is written.
  const Saida chaves = Executa({"slip", "--db", Banco(), "--keys", "10044;drop", "--pdf", pdf});
  EXPECT_EQ(chaves.codigo, 2);  // a usage error
  EXPECT_FALSE(QFile::exists(pdf));
}

// With one key, the command writes the page picture and the compensation picture at the sizes
// ImagemBoleto and ImagemFichaCompensacao give. Passing two keys with --image is a usage error.
TEST_F(Slip, AsDuasImagensDeUmTitulo) {
  const Saida saida = Executa(
      {"slip", "--db", Banco(), "--keys", "10043", "--image", Celulas("p.png"), "--compensation", Celulas("f.png")});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(QImage(Celulas("p.png")).size(), QSize(794, 1123));
  EXPECT_EQ(QImage(Celulas("f.png")).size(), QSize(794, 1123 - 719));
  EXPECT_EQ(Executa({"slip", "--db", Banco(), "--keys", "10043,10045", "--image", Celulas("x.png")}).codigo, 2);
}

// The lines of a file as written, without their CR LF.
QStringList Linhas(const QString& path) {
  QFile arquivo(path);
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

// The inserts give company 1 an account at bank 653 and move title 10051 there, so the CNAB400
// case for 653 has a bank of its own. Each case then names the key, layout, expected bank code,
// record width and line count.
TEST_F(Slip, RemessaDosTitulosNoLayoutDoBanco) {
  // Title 10051 moved to bank 653, which the demo has no account at.
  Sql("INSERT INTO TALVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (653, 'Banco Indusval S.A.')");
  Sql("INSERT INTO TALVO_FIN.CONTA_COBRANCA (CODIGO_EMPRESA, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA,"
      " DIGITO_CONTA, CARTEIRA, CODIGO_CEDENTE, DIGITO_CEDENTE, CONVENIO, COBRANCA_REGISTRADA, IMPRIME_DIGITO,"
      " IMPRIME_COMPROVANTE_ENTREGA, IMPRIME_FICHA_REGISTRO)"
      " VALUES (1, 653, '1234', '5', '12345', '67', '121', '1234567', '1', '1234567', 1, 1, 0, 0)");
  Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 653 WHERE SEQUENCIAL_TITULO_RECEBER = 10051");
  const struct {
    const char* chave;
    const char* layout;
    const char* banco;
    int largura, linhas;
  } casos[] = {
      {"10044", "cnab400", "341", 400, 3},  // header, one detail, trailer
      {"10051", "cnab400", "653", 400, 3},
      {"10045", "cnab400", "104", 400, 3},
      {"10045", "cnab240", "104", 240, 6},  // file and batch headers, segments P and Q, batch and file trailers
  };
  // Each run writes its own file, so the last check can reopen the CNAB240 one. --file-number 7 is
  // passed every time.
  for (const auto& c : casos) {
    const QString arquivo = Celulas(QStringLiteral("remessa-%1-%2.txt").arg(c.chave, c.layout));
    const Saida saida = Executa({"slip", "--db", Banco(), "--keys", c.chave, "--remittance", arquivo, "--layout",
                                 c.layout, "--file-number", "7"});
    ASSERT_EQ(saida.codigo, 0) << c.chave << " " << c.layout << ": " << saida.err.toStdString();
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), c.linhas) << c.chave << " " << c.layout;
    for (const QString& l : linhas) EXPECT_EQ(l.size(), c.largura) << c.chave << " " << c.layout;
    // The bank's code: where each layout's file header carries it.
    EXPECT_EQ(c.largura == 400 ? teste::Em(linhas[0], 77, 79) : teste::Em(linhas[0], 1, 3), c.banco);
    EXPECT_TRUE(saida.out.contains(QStringLiteral("of bank %1, 1 titles").arg(c.banco))) << saida.out.toStdString();
  }
  // The file number 7 is written zero-padded to six digits, 000007, at columns 158 to 163 of the
  // CNAB240 file header.
  EXPECT_EQ(teste::Em(Linhas(Celulas("remessa-10045-cnab240.txt"))[0], 158, 163), "000007");
}

// Each refusal must give its exit code, 1 for a failure or 2 for a usage error, show its message
// and leave no file at the path. Titles 10044 and 10045 belong to banks 341 and 104, so they
// cannot share one file. The file number must lie between 1 and 999999, so both 0 and 1000000 are
// refused.
TEST_F(Slip, RemessaRecusadaNaoEscreveNadaEUmArquivoSoESubstituidoInteiro) {
  const QString arquivo = Celulas("remessa.txt");
  const struct {
    QStringList argumentos;
    const char* erro;
    int codigo;  // a failure's, or a usage error's
  } recusas[] = {
      {{"--keys", "10044,10045"}, "Titulo não pertence ao banco 341", 1},  // two banks in one file
      {{"--keys", "10044", "--layout", "cnab240"}, "bank 341 writes no remittance in CNAB240", 1},
      {{"--keys", "10045", "--layout", "cnab600"}, "--layout takes cnab400 or cnab240", 2},
      {{"--keys", "10045", "--file-number", "1000000"}, "--file-number takes a whole number from 1 to 999999", 2},
      {{"--keys", "10045", "--file-number", "0"}, "--file-number takes a whole number from 1 to 999999", 2},
  };
  for (const auto& r : recusas) {
    const Saida saida = Executa(QStringList{"slip", "--db", Banco(), "--remittance", arquivo} + r.argumentos);
    EXPECT_EQ(saida.codigo, r.codigo) << r.erro;
    EXPECT_TRUE(saida.err.contains(QString::fromUtf8(r.erro))) << saida.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << r.erro;
  }
  // --layout without --remittance is a usage error even when --pdf is given.
  EXPECT_EQ(
      Executa({"slip", "--db", Banco(), "--keys", "10045", "--layout", "cnab240", "--pdf", Celulas("x.pdf")}).codigo,
      2);  // a layout without a remittance

  // A file already there is replaced; a folder where the file would go is refused and left as it is.
  {
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("remessa anterior\r\n");
  }
  // The old one-line file becomes the three lines of the new remittance, not four, so the file is
  // written whole rather than appended to.
  ASSERT_EQ(Executa({"slip", "--db", Banco(), "--keys", "10044", "--remittance", arquivo}).codigo, 0);
  EXPECT_EQ(Linhas(arquivo).size(), 3);
  const QString pasta = Celulas("pasta");
  ASSERT_TRUE(QDir().mkpath(pasta + "/dentro"));
  // A folder at the path makes the run fail with exit 1, and the folder's contents stay where they
  // are.
  const Saida naPasta = Executa({"slip", "--db", Banco(), "--keys", "10044", "--remittance", pasta});
  EXPECT_EQ(naPasta.codigo, 1);
  EXPECT_TRUE(naPasta.err.contains("is not a regular file")) << naPasta.err.toStdString();
  EXPECT_TRUE(QFileInfo(pasta + "/dentro").isDir());
}

// Writes a CNAB400 return file with a header, one detail and a trailer. Fields are placed at
// 1-based columns, and each record is numbered in columns 395 to 400. The detail's 00000144 at
// column 63, 45001-1 at 38, 0000000063517 at 153 and 160127 at 296 reappear in the command's row
// as 00000144, 45001-1, 635,17 and 16/01/2027. The header's "  042" at column 109 is reported as
// file number 42.
TEST_F(Slip, RetornoLidoMostraOsTitulosEORelatorioDoMotor) {
  using teste::Linha;
  const QString retorno = Celulas("retorno.ret");
  {
    QFile arquivo(retorno);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(teste::Arquivo({Linha(400, {{1, "02RETORNO01COBRANCA"},
                                              {47, "FRIGORIFICO VALE DO TALVO"},
                                              {77, "341"},
                                              {80, "BANCO ITAU S.A."},
                                              {95, "150127"},
                                              {109, "  042"},
                                              {395, "000001"}}),
                                  Linha(400, {{1, "1"},
                                              {2, "02"},
                                              {4, "12345678000199"},
                                              {18, "1234"},
                                              {22, "00"},
                                              {24, "12345"},
                                              {29, "6"},
                                              {38, "45001-1"},
                                              {63, "00000144"},
                                              {83, "109"},
                                              {109, "06"},
                                              {111, "150127"},
                                              {153, "0000000063517"},
                                              {174, "01"},
                                              {176, "0000000000250"},
                                              {215, "0000000000000"},
                                              {228, "0000000000000"},
                                              {241, "0000000000000"},
                                              {267, "0000000000000"},
                                              {280, " 000000000000"},
                                              {296, "160127"},
                                              {325, "SUPERMERCADOS BOA MESA"},
                                              {395, "000002"}}),
                                  Linha(400, {{1, "9"}, {395, "000003"}})}));
  }
  const Saida saida = Executa({"slip", "--return", retorno});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // The output is a summary line, then a tab-separated header, then one row per title, then the
  // engine's report.
  const QStringList linhas = saida.out.split('\n');
  ASSERT_GE(linhas.size(), 3);
  EXPECT_EQ(linhas[0], "Return " + retorno + ": CNAB400, 1 titles");
  EXPECT_EQ(linhas[1], "NOSSO_NUMERO\tSEU_NUMERO\tDOCUMENTO\tVENCIMENTO\tVALOR\tOCORRENCIA\tCREDITO");
  EXPECT_TRUE(linhas[2].startsWith("00000144\t45001-1\t")) << linhas[2].toStdString();
  EXPECT_TRUE(linhas[2].contains("\t635,17\t")) << linhas[2].toStdString();
  EXPECT_TRUE(linhas[2].endsWith("\t16/01/2027")) << linhas[2].toStdString();
  // The engine's report follows: the file, then a block per title.
  EXPECT_TRUE(saida.out.contains("Layout do arquivo: CNAB400"));
  EXPECT_TRUE(saida.out.contains("Número do arquivo: 42"));
  EXPECT_TRUE(saida.out.contains("Tipo ocorrência  : O título foi liquidado"));

  // curto.ret has only two lines. texto.ret has three lines but is not CNAB, so it gets past the
  // line count and is refused as no known layout.
  for (const auto& [nome, texto] :
       {std::pair{"curto.ret", "um\r\ndois\r\n"}, {"texto.ret", "um\r\ndois\r\ntres\r\n"}}) {
    QFile arquivo(Celulas(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto);
  }
  const struct {
    QStringList argumentos;
    const char* erro;
    int codigo;
  } recusas[] = {
      {{"slip", "--return", Celulas("nenhum.ret")}, "não foi localizado", 1},
      {{"slip", "--return", Celulas("curto.ret")}, "has fewer than three lines", 1},
      {{"slip", "--return", Celulas("texto.ret")},
       "não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400",
       1},
      {{"slip", "--return", retorno, "--db", Banco()}, "--return FILE takes no other option", 2},
  };
  // Each refusal writes nothing to standard output, only its message to standard error.
  for (const auto& r : recusas) {
    const Saida recusa = Executa(r.argumentos);
    EXPECT_EQ(recusa.codigo, r.codigo) << r.erro;
    EXPECT_TRUE(recusa.err.contains(QString::fromUtf8(r.erro))) << recusa.err.toStdString();
    EXPECT_TRUE(recusa.out.isEmpty()) << recusa.out.toStdString();
  }
}

// --help exits 0 and names TALVO_FIN.CONTA_COBRANCA, the table that LinhaDigitavel above reads the
// account from.
TEST_F(Slip, AjudaDizDeOndeVemOTitulo) {
  const Saida ajuda = Executa({"slip", "--help"});
  EXPECT_EQ(ajuda.codigo, 0);
  EXPECT_TRUE(ajuda.out.contains("without the application"));
  EXPECT_TRUE(ajuda.out.contains("TALVO_FIN.CONTA_COBRANCA"));
}

}  // namespace
}  // namespace talvo::slip::forms
