/*
 * Tests the print command from export lookup to exit status, mostly in-process through RunHost or
 * through PrintWithPlugin, which calls RunPrintWith on the test plug-in with parsed arguments. It
 * covers how FormKindFor picks a form from an edition row, how unknown or mistyped exports fail,
 * the warnings about key sets and missing keys, refusals, cancelled dialogs and the printer and
 * print-service errors. The last two tests start the built talvoprint binary in its own process
 * with a chosen environment, to check its error paths and its handling of a missing runtime
 * folder.
 */
#include "HostRun.h"
#include "host/HostForms.h"

#include "platform/rtl/Exceptions.h"
#include "tests/platform/rdprint/PrivateSpooler.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Result = HostResult;

// The print flow end to end, with the stand-in plug-in in place of the library.
Result PrintWithPlugin(const QStringList& args) {
  Result r;
  QTextStream out(&r.out), err(&r.err);
  // Prepends "print" and the plug-in's export name to the given arguments, so each test passes
  // only its options; both streams and the status are kept.
  r.status = host::RunPrintWith(
      QStringLiteral(TEST_PLUGIN_PATH),
      host::Parse(QStringList{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_avulsa_teste")} + args),
      {out, err});
  return r;
}

// Returns an empty string when the file cannot be opened, so a missing output file and an empty
// one compare the same.
QString ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(FormKind, ByTheFormTheEditionRowNames) {
  // The export name matches none of the print prefixes, which shows that the form comes from the
  // row's form field and not from the name.
  host::EditionRow row{QStringLiteral("ex_qualquer_nome"), 1, QStringLiteral("TF_Devolucao_Nota_Saida")};
  EXPECT_EQ(host::FormKindFor(row.name, row).form, row.form);
  row.form = QStringLiteral("TF_Desconhecido");
  // An unknown form in the row and no row at all must both give the same message naming the
  // export.
  for (const std::optional<host::EditionRow>& semForma :
       {std::optional<host::EditionRow>(row), std::optional<host::EditionRow>()}) {
    try {
      host::FormKindFor(row.name, semForma);
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("talvoprint builds no host form for the export \"ex_qualquer_nome\""));
    }
  }
}

TEST(Print, AnUnknownExportFailsBeforeAnythingIsWritten) {
  QTemporaryDir dir;
  const Result r =
      RunHost({QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_nenhuma"), QStringLiteral("--db"),
               dir.filePath(QStringLiteral("none")), QStringLiteral("--keys"), QStringLiteral("1")});
  EXPECT_EQ(r.status, host::ExitFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("has no export named \"ex_impressao_nota_saida_nenhuma\"")))
      << r.err.toStdString();
  // The --db path was never created, and it still does not exist afterwards, so the export name is
  // checked before any database is made.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none"))));
}

// The trailing underscore makes the name one character off a real export, which the message then
// offers after "; the closest:".
TEST(Print, AMistypedExportGetsTheClosestNames) {
  const Result r = RunHost({QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_zendolo_"),
                            QStringLiteral("--keys"), QStringLiteral("1")});
  EXPECT_EQ(r.status, host::ExitFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("; the closest: ex_impressao_nota_saida_zendolo (")))
      << r.err.toStdString();
}

TEST(Print, SessionRowsKeysAndEveryReportOfTheCall) {
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("pages.txt"));
  // The keys are given as 1003,1001, yet the text starts with 1001, and the later page begins with
  // a form feed. --lang 2 shows up in the connection text as LANGUAGE=2.
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("1003,1001"), QStringLiteral("--lang"),
                                    QStringLiteral("2"), QStringLiteral("--text"), text});
  EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
  const QString pages = ReadFile(text);
  EXPECT_TRUE(pages.startsWith(QStringLiteral("Nota 1001\n"))) << pages.toStdString();
  EXPECT_TRUE(pages.contains(QStringLiteral("\fNota 1003\n"))) << pages.toStdString();
  // the plug-in read the rows in order; a temporary demo database stands behind SERVER NAME
  EXPECT_TRUE(pages.contains(QStringLiteral("USER NAME=TALVO;LANGUAGE=2;"))) << pages.toStdString();
  EXPECT_TRUE(pages.contains(QStringLiteral("SERVER NAME="))) << pages.toStdString();
}

TEST(Print, WarnsOfKeysThatNoDocumentOfTheExportsKindHas) {
  // The row reads its keys under set 0, so --set 3 draws the first warning. Only 666 is reported
  // as missing, and the status stays ExitDone, so warnings do not stop the print.
  const Result r = PrintWithPlugin(
      {QStringLiteral("--keys"), QStringLiteral("2001,666"), QStringLiteral("--set"), QStringLiteral("3")});
  EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
  EXPECT_EQ(r.err, QStringLiteral(
                       "talvoprint: warning: ex_impressao_nota_avulsa_teste reads its keys under key set 0 (--set 0)\n"
                       "talvoprint: warning: no nota fiscal avulsa has the key 666 "
                       "(TALVO_MAT.NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)\n"));
}

TEST(Print, ARefusalExitsWithThreeAndItsMessageOnStderr) {
  QTemporaryDir dir;
  const QString cells = dir.filePath(QStringLiteral("cells.tsv"));
  // With key 666 the plug-in refuses the call; the status is ExitRefused and stderr ends with the
  // refusal's INFORMATION line.
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("666"), QStringLiteral("--cells"), cells});
  EXPECT_EQ(r.status, host::ExitRefused);
  EXPECT_TRUE(r.err.endsWith(QStringLiteral("\nINFORMATION: A nota possui mais itens que o permitido!\n")))
      << r.err.toStdString();
  EXPECT_TRUE(ReadFile(cells).contains(QStringLiteral("Nota 666")));  // the page closed before the refusal
}

TEST(Print, ACancelledPrinterDialogPrintsNothing) {
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("pages.txt"));
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("1001"), QStringLiteral("--answer"),
                                    QStringLiteral("cancel"), QStringLiteral("--text"), text});
  // Cancelling the printer dialog still counts as done. The host only reports the silent abort,
  // and the text output is empty or absent.
  EXPECT_EQ(r.status, host::ExitDone);
  EXPECT_EQ(r.err, QStringLiteral("talvoprint: the library ended the call with the silent abort; nothing more was "
                                  "printed after that point\n"));
  EXPECT_EQ(ReadFile(text), QString());
}

TEST(Print, WithoutOutputsOnAMachineWithoutPrintersItSaysSoAndNamesTheOutputs) {
  PrivateSpooler spooler;  // with no queue
  // The test is skipped when the private spooler cannot be set up, and its Error text gives the
  // reason.
  if (!spooler.Error().isEmpty()) GTEST_SKIP() << spooler.Error().toStdString();
  // No output option is given, so the print must go to a printer, and with no queue the error
  // carries both the library's message and the host's hint naming the outputs.
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("1001")});
  EXPECT_EQ(r.status, host::ExitFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("nenhuma impressora está instalada"))) << r.err.toStdString();
  EXPECT_TRUE(
      r.err.contains(QStringLiteral("no printer is installed; write the pages with --pdf, --text, --cells or "
                                    "--escp, or name a printer with --printer")))
      << r.err.toStdString();
}

TEST(Print, WithoutAPrintServiceItSaysThatTheServiceIsNotRunning) {
  QTemporaryDir dir;
  const QString socket = dir.filePath(QStringLiteral("nenhum.sock"));
  // CUPS_SERVER names a socket that is never created in the temporary folder. It is unset straight
  // after the run so that later tests see the usual environment.
  qputenv("CUPS_SERVER", socket.toUtf8());
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("1001")});
  qunsetenv("CUPS_SERVER");
  EXPECT_EQ(r.status, host::ExitFailed);
  EXPECT_TRUE(r.err.contains(
      QStringLiteral("Não foi possível imprimir: o serviço de impressão não está em execução (%1).").arg(socket)))
      << r.err.toStdString();
  // The cause here is the missing service, so the hint about installed printers must not appear.
  EXPECT_FALSE(r.err.contains(QStringLiteral("no printer is installed"))) << r.err.toStdString();
}

TEST(Print, APrinterThatIsNotThereIsNamedAndGetsNoHintOfOtherOutputs) {
  const Result r = PrintWithPlugin({QStringLiteral("--keys"), QStringLiteral("1001"), QStringLiteral("--printer"),
                                    QStringLiteral("impressora_que_falta")});
  EXPECT_EQ(r.status, host::ExitFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Não foi possível imprimir na impressora impressora_que_falta")))
      << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("no printer is installed"))) << r.err.toStdString();
}

// The talvoprint program itself, with the environment it gets.
struct ProgramRun {
  int status;
  QString err;
};

// Waits up to two minutes and keeps only the exit code and stderr.
ProgramRun RunProgram(const QStringList& args, const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TALVO_BINARY_DIR "/host/talvoprint"), args);
  program.waitForFinished(120000);
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// Each case fails in a different place: an export name the library lacks, and then a --db folder
// with no database. On both paths stderr must not mention dxFinalize.
TEST(Program, LeavesTheLibraryThroughLibExitOnItsErrorPaths) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    const char* error;
  } cases[] = {
      {{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_nenhuma"), QStringLiteral("--keys"),
        QStringLiteral("1")},
       "has no export named"},
      {{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_vostrin"), QStringLiteral("--db"),
        dir.filePath(QStringLiteral("none")), QStringLiteral("--keys"), QStringLiteral("1")},
       "no database in"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram(c.args, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, host::ExitFailed) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.error))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("dxFinalize"))) << run.err.toStdString();
  }
}

TEST(Program, GivesQtARuntimeFolderWhereTheSessionHasNone) {
  QTemporaryDir dir;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With XDG_RUNTIME_DIR removed and the offscreen platform, the program must still print the PDF.
  // Qt warns on stderr about that variable when it is missing, and here no such warning may
  // appear.
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const ProgramRun run =
      RunProgram({QStringLiteral("print"), QStringLiteral("ex_ImpressaoNotaSaidaFendris"), QStringLiteral("--keys"),
                  QStringLiteral("1001"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("nota.pdf"))},
                 environment);
  EXPECT_EQ(run.status, host::ExitDone) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << run.err.toStdString();
}

}  // namespace
