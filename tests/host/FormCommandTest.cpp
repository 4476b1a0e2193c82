#include "HostRun.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Process {
  int status;
  QString err, out;
};

// The built host in a process of its own: the library loads once per process, as in the application.
Process RunTalvoprint(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(TALVO_BINARY_DIR "/host/talvoprint"), args);
  p.waitForFinished(120000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// The maintenance form through the built library, on the demo database; without a display the form
// closes as soon as it is shown.
TEST(FormCommand, OpensTheMaintenanceModallyOrModeless) {
  for (const QStringList& args :
       {QStringList{QStringLiteral("form")}, QStringList{QStringLiteral("form"), QStringLiteral("--modeless")}}) {
    const Process r = RunTalvoprint(args);
    EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("talvoprint:"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("ERROR:"))) << r.err.toStdString();
  }
}

// Under a display the modal form runs until the person closes it: the host is still there while its
// window is up, and never answers the form itself. The VNC platform is a display that nobody watches;
// the test ends the host.
TEST(FormCommand, UnderADisplayTheModalFormRunsUntilItIsClosed) {
  QProcess p;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1024x768:port=0"));
  p.setProcessEnvironment(environment);
  p.start(QStringLiteral(TALVO_BINARY_DIR "/host/talvoprint"), {QStringLiteral("form")});
  ASSERT_TRUE(p.waitForStarted());
  const bool ended = p.waitForFinished(5000);
  EXPECT_FALSE(ended) << "exit " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
  p.kill();
  p.waitForFinished();
}

TEST(FormCommand, HelpNamesTheExport) {
  const HostResult r = RunHost({QStringLiteral("form"), QStringLiteral("--help")});
  EXPECT_EQ(r.status, host::ExitDone);
  EXPECT_TRUE(r.out.contains(QStringLiteral("Ex_F_ManutencaoEspecieCobrancaPedidos")));
  EXPECT_TRUE(RunHost({QStringLiteral("--help")}).out.contains(QStringLiteral("form")));
}

// Without a display the host works the form itself: the README's walk-through, order 3005 refused a
// new billing type by the online accounting, whose inconsistencies are listed and printed.
QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct DemoFolder {
  DemoFolder() {
    const Process made = RunTalvoprint({QStringLiteral("demo-db"), db});
    EXPECT_EQ(made.status, 0) << made.err.toStdString();
  }
  // The last line the statement printed: the one value of a one-row query.
  QString Sql(const QString& statement) {
    return RunTalvoprint({QStringLiteral("sql"), QStringLiteral("--db"), db, statement})
        .out.split(u'\n', Qt::SkipEmptyParts)
        .value(1);
  }
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("demo.db"));
  const QString report = dir.filePath(QStringLiteral("inconsistencias.pdf"));
};

TEST(FormWalk, Order3005IsRefusedAndItsInconsistenciesAreListedAndPrinted) {
  DemoFolder demo;
  const QString billingType =
      QStringLiteral("SELECT ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3005");
  const QString before = demo.Sql(billingType);
  const Process r = RunTalvoprint({QStringLiteral("form"), QStringLiteral("--db"), demo.db, QStringLiteral("--order"),
                                   QStringLiteral("3005"), QStringLiteral("--billing-type"), QStringLiteral("2"),
                                   QStringLiteral("--report"), demo.report});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  // The list's titles, then its rows by date and kind.
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Empresa\tData\tChave\tEspécie\tDocumento\tDescrição"));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("\t1005\tNF\t1005\tCentro de custo"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(QStringLiteral("\t3005\tPEDIDO\t45005\tConta contábil 1.1.03.001")))
      << lines[2].toStdString();
  const QString printed = PdfText(demo.report);
  EXPECT_TRUE(printed.contains(QStringLiteral("Relação Inconsistências Contabilização"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("sem contrapartida"))) << printed.toStdString();
  // Refused: the order keeps its billing type; the list was emptied once shown.
  EXPECT_EQ(demo.Sql(billingType), before);
  EXPECT_EQ(demo.Sql(QStringLiteral("SELECT COUNT(*) FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO")), u"0");
}

// What cannot be done fails with its reason, and no report is left behind.
TEST(FormWalk, WhatCannotBeDoneFailsWithItsReason) {
  DemoFolder demo;
  // 3003's billing type is changed by the accounting without a word: no list to print.
  demo.Sql(QStringLiteral("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 3003"));
  const struct {
    QStringList args;
    const char* reason;
  } cases[] = {
      {{"--order", "3001", "--billing-type", "2"}, "the form does not list order 3001"},
      {{"--order", "99999", "--billing-type", "2"}, "there is no order 99999"},
      {{"--order", "3005x", "--billing-type", "2"}, "--order takes an order's key"},
      {{"--order", "3005"}, "--order needs --billing-type"},
      {{"--order", "3003", "--billing-type", "1"}, "the change showed no list of inconsistencies"},
      {{"--order", "3005", "--billing-type", "99"}, "there is no billing type 99"},
  };
  for (const auto& c : cases) {
    const Process r = RunTalvoprint(
        QStringList{QStringLiteral("form"), QStringLiteral("--db"), demo.db, QStringLiteral("--report"), demo.report} +
        c.args);
    EXPECT_EQ(r.status, 1) << c.reason;
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(demo.report)) << c.reason;
  }
  // The accepted change was made.
  EXPECT_EQ(demo.Sql(QStringLiteral("SELECT ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3003")),
            u"1");
}

}  // namespace
