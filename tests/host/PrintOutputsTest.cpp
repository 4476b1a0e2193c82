#include "host/HostResponder.h"
#include "host/Outputs.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include "platform/rdprint/Escp.h"
#include "tests/platform/rtl/PseudoTerminal.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <thread>

namespace {

QString ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(HostResponder, PrintsMessagesAndAnswersPrinterDialogsInOrder) {
  QString err;
  QTextStream stream(&err);
  host::HostResponder responder(stream, {QStringLiteral("ok"), QStringLiteral("cancel")}, true);
  EXPECT_EQ(ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, ui::mbOK),
            ui::mrOk);
  EXPECT_EQ(err, QStringLiteral("INFORMATION: A nota possui mais itens que o permitido!\n"));

  rdprint::TRDprint rd;
  rd.Abrir();
  EXPECT_TRUE(rd.Setup());
  EXPECT_TRUE(rd.OpcoesPreview.Preview);  // the box was ticked
  rd.Descartar();
  rd.Abrir();
  EXPECT_FALSE(rd.Setup());  // the second answer
  EXPECT_FALSE(rd.RelatorioAberto());
  rd.Abrir();
  EXPECT_TRUE(rd.Setup());  // none left: ok
  rd.Descartar();
}

TEST(HostResponder, RefusesAnUnknownAnswer) {
  QString err;
  QTextStream stream(&err);
  EXPECT_THROW(host::HostResponder(stream, {QStringLiteral("yes")}, false), std::exception);
}

// Two reports, as an export that prints one report per invoice leaves them.
void PrintTwoReports() {
  rdprint::TRDprint rd;
  rd.TamanhoQteLinhas = 3;
  rd.TamanhoQteColunas = 10;
  for (const char* text : {"um", "dois"}) {
    rd.Abrir();
    rd.Imp(2, 3, QString::fromUtf8(text));
    rd.Fechar();
  }
}

TEST(Outputs, EveryReportOfTheCallReachesEachFile) {
  QTemporaryDir dir;
  host::OutputFiles files;
  files.cells = dir.filePath(QStringLiteral("cells.tsv"));
  files.text = dir.filePath(QStringLiteral("pages.txt"));
  files.pdf = dir.filePath(QStringLiteral("pages.pdf"));
  {
    std::vector<int> told;
    host::Outputs outputs(files, [&](int accepted) { told.push_back(accepted); });
    PrintTwoReports();
    EXPECT_EQ(outputs.Reports(), 2);
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    // The PDF is one document of the call's reports: it is the file once it is whole.
    EXPECT_FALSE(QFileInfo::exists(files.pdf));
    outputs.Finish();
  }
  EXPECT_EQ(ReadFile(files.text), QStringLiteral("\n  um\n\n\f\n  dois\n\n"));
  const QString cells = ReadFile(files.cells);
  EXPECT_TRUE(cells.contains(QStringLiteral("um"))) << cells.toStdString();
  EXPECT_TRUE(cells.contains(QStringLiteral("dois"))) << cells.toStdString();
  const QStringList pages = PdfText(files.pdf).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages[0].trimmed(), QStringLiteral("um"));
  EXPECT_EQ(pages[1].trimmed(), QStringLiteral("dois"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);  // no temporary file is left
}

// A PDF never finished, as when the process ends before the call does, leaves the path as it was.
TEST(Outputs, APdfNeverFinishedLeavesThePathAsItWas) {
  QTemporaryDir dir;
  host::OutputFiles files;
  files.pdf = dir.filePath(QStringLiteral("pages.pdf"));
  QFile before(files.pdf);
  ASSERT_TRUE(before.open(QIODevice::WriteOnly) && before.write("antes") == 5);
  before.close();
  {
    host::Outputs outputs(files);
    PrintTwoReports();
  }
  EXPECT_EQ(ReadFile(files.pdf), QStringLiteral("antes"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("pages.pdf")});
}

// The raw bytes of the two reports, as each closed.
QByteArray TwoReportsRaw() {
  rdprint::RecordingSink kept;
  {
    rdprint::OutputRedirect redirect(kept);
    PrintTwoReports();
  }
  return rdprint::EscpBytes(kept.documents[0]) + rdprint::EscpBytes(kept.documents[1]);
}

// Nothing at an output path is removed: what the path leads to is written, by the rule of its kind.
TEST(Outputs, WriteThroughLinksPipesAndDevicesAndRelativePaths) {
  QTemporaryDir dir;
  PseudoTerminal device;
  ASSERT_FALSE(device.Path().isEmpty());
  const QString target = dir.filePath(QStringLiteral("alvo.prn"));
  const QString link = dir.filePath(QStringLiteral("link.prn"));
  const QString fifo = dir.filePath(QStringLiteral("fila"));
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QByteArray raw = TwoReportsRaw();

  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  QByteArray fromFifo, fromDevice;
  std::thread reader([&] {
    fromFifo = [&] {
      QFile f(fifo);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
  });
  std::thread deviceReader([&] { fromDevice = device.Read(raw.size()); });
  for (const QString& escp : {link, fifo, device.Path(), QStringLiteral("e.bin")}) {
    host::OutputFiles files;
    files.escp = escp;
    host::Outputs outputs(files);
    PrintTwoReports();
  }
  reader.join();
  deviceReader.join();
  QDir::setCurrent(before);

  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadFile(target).toLatin1(), raw);
  EXPECT_EQ(fromFifo, raw);
  EXPECT_EQ(fromDevice, raw);
  EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("e.bin"))).toLatin1(), raw);
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  ASSERT_EQ(::lstat(QFile::encodeName(device.Path()).constData(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A report that a file refuses fails as it closes: it is not accepted, and no report stays open.
TEST(Outputs, AReportAFileRefusesFailsWhereItCloses) {
  QTemporaryDir dir;
  host::OutputFiles files;
  files.cells = dir.filePath(QStringLiteral("cells.tsv"));
  files.text = dir.filePath(QStringLiteral("falta/pages.txt"));
  host::Outputs outputs(files);
  rdprint::TRDprint rd;
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("um"));
  try {
    rd.Fechar();
    ADD_FAILURE() << "the report closed";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível gravar o arquivo %1: ").arg(files.text)))
        << e.Message().toStdString();
  }
  EXPECT_EQ(outputs.Reports(), 0);
  EXPECT_FALSE(rd.RelatorioAberto());
}

TEST(Outputs, AReportOfAnotherFormDoesNotJoinThePdf) {
  QTemporaryDir dir;
  host::OutputFiles files;
  files.pdf = dir.filePath(QStringLiteral("pages.pdf"));
  host::Outputs outputs(files);
  rdprint::TRDprint rd;
  for (const int lines : {3, 4}) {
    rd.TamanhoQteLinhas = lines;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("um"));
    if (lines == 3)
      rd.Fechar();
    else
      EXPECT_THROW(rd.Fechar(), rtl::Exception);
  }
  EXPECT_EQ(outputs.Reports(), 1);
  outputs.Finish();
  EXPECT_EQ(PdfText(files.pdf).split(u'\f', Qt::SkipEmptyParts).size(), 1);
}

}  // namespace
