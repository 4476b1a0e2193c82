// Jobs through a spooler of the test's own: what each queue received, and how every refusal reads.
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PortMap.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/QueueCommand.h"
#include "platform/rdprint/Spooler.h"
#include "platform/ui/Responder.h"
#include "tests/platform/rdprint/PrivateSpooler.h"

#include <gtest/gtest.h>

namespace rdprint {
namespace {

class Spooler : public ::testing::Test {
 protected:
  void SetUp() override {
    // A spooler that failed to start skips the test with its error instead of failing it. Every
    // test then starts with a fresh queue named "fila".
    if (!spooler.Error().isEmpty()) GTEST_SKIP() << spooler.Error().toStdString();
    ASSERT_EQ(spooler.AddQueue("fila"), QString());
  }
  // The page size pdfinfo reads from a PDF, as "W x H pts".
  static QString PageSize(const QByteArray& pdf) {
    QProcess info;
    info.start("pdfinfo", {"-"});
    info.write(pdf);
    info.closeWriteChannel();
    info.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
      if (line.startsWith("Page size:")) return line.mid(10).trimmed().section(" pts", 0, 0) + " pts";
    return {};
  }
  static Document Form() {
    Document d;
    d.lines = 75;  // 12.5 in at 6 lines to the inch
    // 165 columns at 20 to the inch make 8.25 in, which is 594 pt, and 12.5 in is 900 pt: the 594
    // x 900 the first test expects.
    d.columns = 165;
    d.lpp = Seis;
    d.defaultPitch = S20cpp;
    d.pages.resize(1);
    d.pages[0].push_back({.line = 2, .column = 3, .text = "NOTA"});
    return d;
  }

  PrivateSpooler spooler;
};

TEST_F(Spooler, TheFormGoesAsAPdfOfItsOwnPageWithItsMediaAndTheRawBytesAsTheyAre) {
  const Document form = Form();
  // Two copies travel as the copies=2 option on a single job, not as two jobs.
  PrinterSink("fila", 2).Write(form);
  QStringList jobs = spooler.Jobs("fila");
  ASSERT_EQ(jobs.size(), 1) << spooler.Log().toStdString();
  const QByteArray pdf = PrivateSpooler::Read(jobs[0]);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The spooled PDF must match the page size of PdfBytes for the same form, as well as the fixed
  // expected size.
  EXPECT_EQ(PageSize(pdf), PageSize(PdfBytes(form)));
  EXPECT_EQ(PageSize(pdf), "594 x 900 pts");
  const QString options = PrivateSpooler::Read(jobs[0] + ".options");
  EXPECT_TRUE(options.contains("media=Custom.594x900")) << options.toStdString();
  EXPECT_TRUE(options.contains("copies=2")) << options.toStdString();

  // The explicit length of 10 keeps the embedded zero byte and the 0xff byte, and the job file
  // must match these bytes exactly.
  const QByteArray raw("\x1b@\x0fNOTA\r\n\x0c\x00\xff", 10);
  const int id = Spool({"fila", "bruto", raw, {}});
  jobs = spooler.Jobs("fila", 2);
  ASSERT_EQ(jobs.size(), 2);
  // The second job's path ends with the id Spool returned.
  EXPECT_TRUE(jobs[1].endsWith(QStringLiteral("job-%1").arg(id))) << jobs[1].toStdString();
  EXPECT_EQ(PrivateSpooler::Read(jobs[1]), raw);
}

TEST_F(Spooler, ARefusedJobNamesTheQueueAndTheSpoolersReason) {
  // cupsreject makes the queue refuse new jobs, with a reason. The cases cover that queue, a queue
  // that does not exist, and a stopped spooler; the stop case comes last because nothing restarts
  // the spooler in the loop.
  ASSERT_EQ(spooler.Client({"cupsreject", "-r", "manutenção", "fila"}), QString());
  const struct {
    const char* queue;
    const char* reason;
    bool stop;
  } cases[] = {
      {"fila", "not accepting jobs", false},
      {"nenhuma", "Não foi possível imprimir na impressora nenhuma: ela não está instalada.", false},
      {"fila", "o serviço de impressão não está em execução", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    if (c.stop) spooler.Stop();
    try {
      Spool({c.queue, "t", "x", {}});
      ADD_FAILURE() << "a refused job was taken for a print";
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().contains(c.queue)) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(c.reason)) << e.Message().toStdString();
    }
    if (!c.stop) {
      EXPECT_EQ(spooler.Known(), QStringList());  // no job, not even a cancelled one
    }
  }
  EXPECT_EQ(spooler.Jobs("fila", 0), QStringList());
}

TEST_F(Spooler, AStoppedQueueTakesTheJobAndHoldsItWithAWarningOfWhy) {
  // cupsdisable stops the queue but keeps it accepting, so the job is taken with a positive id and
  // held. The queue's reason comes back as one warning dialog naming the queue.
  ASSERT_EQ(spooler.Client({"cupsdisable", "-r", "sem papel", "fila"}), QString());
  ui::ScriptedResponder responder;
  EXPECT_GT(Spool({"fila", "t", "retida", {}}), 0);
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].icon, ui::mtWarning);
  EXPECT_TRUE(responder.Shown()[0].text.contains("fila")) << responder.Shown()[0].text.toStdString();
  EXPECT_TRUE(responder.Shown()[0].text.contains("sem papel")) << responder.Shown()[0].text.toStdString();
  // The pattern allows exactly one not-completed job line, the held one.
  EXPECT_TRUE(
      QRegularExpression("^fila-\\d+ [^\n]*$").match(spooler.Known("not-completed").join('\n')).hasMatch());  // held
  // Re-enabling the queue lets the held job print, and its bytes must equal what was sent.
  ASSERT_EQ(spooler.Client({"cupsenable", "fila"}), QString());
  const QStringList jobs = spooler.Jobs("fila");
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(PrivateSpooler::Read(jobs[0]), "retida");
}

// The raw port and the plain-text prints go by command (lp): the same refusals and warning.
TEST_F(Spooler, ThePrintCommandMeetsTheSameRefusalsAndWarning) {
  // The last field is text that every refusal message must carry, as checked below.
  const QueueCommand send{"lp -o raw", "fila", "porta.prn", "O comando vem de X."};
  SendThroughCommand(send, "um");
  ASSERT_EQ(spooler.Jobs("fila").size(), 1);

  ASSERT_EQ(spooler.Client({"cupsdisable", "-r", "sem papel", "fila"}), QString());
  {
    ui::ScriptedResponder responder;
    SendThroughCommand(send, "dois");
    ASSERT_EQ(responder.Shown().size(), 1u);
    EXPECT_TRUE(responder.Shown()[0].text.contains("sem papel")) << responder.Shown()[0].text.toStdString();
    EXPECT_TRUE(QRegularExpression("^fila-\\d+ [^\n]*$").match(spooler.Known("not-completed").join('\n')).hasMatch());
  }
  // A rejecting queue and an unknown queue both make lp exit with an error. The exception names
  // the queue and includes the command's note.
  ASSERT_EQ(spooler.Client({"cupsreject", "fila"}), QString());
  for (const QString queue : {"fila", "nenhuma"}) {
    QueueCommand refused = send;
    refused.queue = queue;
    try {
      SendThroughCommand(refused, "tres");
      ADD_FAILURE() << "a refused job was taken for a print";
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().startsWith("A fila " + queue + " não recebeu a impressão: lp terminou com o código"))
          << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains("O comando vem de X.")) << e.Message().toStdString();
    }
  }
  // Exactly two jobs are known: "um" and the held "dois". The refused sends left none.
  EXPECT_TRUE(QRegularExpression("^fila-\\d+ .*\nfila-\\d+ [^\n]*$").match(spooler.Known().join('\n')).hasMatch());
}

// The trailing 1 bounds the command in seconds, as the "1 segundos" message shows. The 20 s
// ceiling checks that the 30 s sleep was cut off rather than waited out.
TEST(QueueCommand, ACommandThatHangsIsEndedAtTheBound) {
  QElapsedTimer timer;
  timer.start();
  try {
    SendThroughCommand({"sh -c \"exec sleep 30\"", "fila", "porta.prn", {}, 1}, "x");
    FAIL() << "a hung command was taken for a print";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message().toStdString(),
              "A fila fila não recebeu a impressão: sh não terminou em 1 segundos e foi interrompido.");
  }
  EXPECT_LT(timer.elapsed(), 20000);
}

}  // namespace
}  // namespace rdprint
