// The host on a PostgreSQL server database: `demo-db` loads the demo into an empty one, `sql` and `print`
// run there, and what they read and write is what they read and write on the embedded database.

#include "HostRun.h"

#include "standin/server/ServerFixture.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

using standin::ServerFixture;

QString ServerFile() { return QStringLiteral(TALVO_PG_FOLDER "/conninfo"); }

// The demo on both engines, made once for the suite: a folder and a server database.
class ServerCommands : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    folder = dir->filePath(QStringLiteral("demo"));
    server = new ServerFixture(ServerFile(), ServerFixture::Content::Empty);
    madeFolder = RunHost({QStringLiteral("demo-db"), folder});
    madeServer = RunHost({QStringLiteral("demo-db"), server->Conninfo()});
  }
  static void TearDownTestSuite() {
    delete server;
    delete dir;
  }
  static HostResult Sql(const QString& db, const QString& statement) {
    return RunHost({QStringLiteral("sql"), QStringLiteral("--db"), db, statement});
  }
  // The rows of a query, in order, the header first.
  static QStringList Rows(const QString& db, const QString& statement) {
    const HostResult r = Sql(db, statement);
    EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
    QStringList rows = r.out.split(u'\n', Qt::SkipEmptyParts);
    if (!rows.isEmpty()) std::sort(rows.begin() + 1, rows.end());
    return rows;
  }

  static QTemporaryDir* dir;
  static QString folder;
  static ServerFixture* server;
  static HostResult madeFolder, madeServer;
};
QTemporaryDir* ServerCommands::dir = nullptr;
QString ServerCommands::folder;
ServerFixture* ServerCommands::server = nullptr;
HostResult ServerCommands::madeFolder, ServerCommands::madeServer;

TEST_F(ServerCommands, DemoDbLoadsTheDemoIntoAnEmptyServerDatabaseOnly) {
  ASSERT_EQ(madeFolder.status, host::ExitDone) << madeFolder.err.toStdString();
  ASSERT_EQ(madeServer.status, host::ExitDone) << madeServer.err.toStdString();
  EXPECT_EQ(madeServer.out, QStringLiteral("Demo database: %1\n").arg(server->Conninfo()));
  const HostResult again = RunHost({QStringLiteral("demo-db"), server->Conninfo()});
  EXPECT_EQ(again.status, host::ExitFailed);
  EXPECT_TRUE(again.err.contains(
      QStringLiteral("the server database %1 is not empty; it is left as it is").arg(server->DatabaseName())))
      << again.err.toStdString();
  EXPECT_EQ(
      Rows(server->Conninfo(), QStringLiteral("select count(*) n from talvo_mat.nota_saida where origem is null")),
      QStringList({"N", "12"}));
}

TEST_F(ServerCommands, AServerDatabaseWithoutTheStandinIsRefusedAndLeftAsItIs) {
  ServerFixture other(ServerFile(), ServerFixture::Content::Empty);
  other.RunScript("CREATE TABLE public.clientes (id integer)");
  const HostResult made = RunHost({QStringLiteral("demo-db"), other.Conninfo()});
  EXPECT_EQ(made.status, host::ExitFailed);
  EXPECT_TRUE(made.err.contains(QStringLiteral("is not empty; it is left as it is"))) << made.err.toStdString();
  const HostResult sql = Sql(other.Conninfo(), QStringLiteral("select 1 from dual"));
  EXPECT_EQ(sql.status, host::ExitFailed);
  EXPECT_TRUE(sql.err.contains(QStringLiteral("talvoprint demo-db makes one"))) << sql.err.toStdString();
  // Nothing of the stand-in's (the dialect's runtime is the connection's own, made when it opened).
  EXPECT_EQ(other.Value("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'talvo%' AND nspname <> 'talvo_dialect'")
                .toString(),
            "0");
}

TEST_F(ServerCommands, APasswordInTheConnectionStringIsRefusedAndNeverShown) {
  for (const QString& db : {server->Conninfo() + QStringLiteral(" password=segredo42"),
                            QStringLiteral("postgresql://postgres:segredo42@localhost/x")}) {
    for (const QStringList& args :
         {QStringList{QStringLiteral("demo-db"), db},
          QStringList{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("select 1 from dual")}}) {
      const HostResult r = RunHost(args);
      EXPECT_EQ(r.status, host::ExitFailed) << args.join(u' ').toStdString();
      EXPECT_FALSE(r.err.contains(QStringLiteral("segredo42")) || r.out.contains(QStringLiteral("segredo42")))
          << r.err.toStdString();
    }
  }
}

// Every table's rows, every cell as the host's `sql` prints it, are the same on both engines.
TEST_F(ServerCommands, TheDemosRowsAndCellsAreTheSameOnBothEngines) {
  ASSERT_EQ(madeServer.status, host::ExitDone) << madeServer.err.toStdString();
  const auto tables = server->Session().Rows(
      "SELECT upper(table_schema || '.' || table_name) FROM information_schema.tables"
      " WHERE table_schema LIKE 'talvo%' AND table_type = 'BASE TABLE' ORDER BY 1");
  ASSERT_GT(tables.size(), 70u);
  int rows = 0;
  for (const auto& table : tables) {
    const QString select = QStringLiteral("select * from ") + table[0].toString();
    const QStringList onServer = Rows(server->Conninfo(), select);
    EXPECT_EQ(onServer, Rows(folder, select)) << select.toStdString();
    rows += int(onServer.size()) - 1;
  }
  EXPECT_GT(rows, 700);
}

}  // namespace

// The clock read at print time, the one thing two runs may not share.
QString WithoutClock(QString text) {
  static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
  return text.replace(time, QStringLiteral("hh:mm:ss"));
}

QString Contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The host as a process of its own: a process loads the library once.
HostResult RunHostProcess(const QStringList& args) {
  QProcess host;
  host.start(TALVO_BINARY_DIR "/host/talvoprint", args);
  host.waitForFinished(120000);
  return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()),
          QString::fromUtf8(host.readAllStandardError())};
}

// An invoice printed on each engine from the same demo: the same cells, and the same state written back.
TEST(ServerPrint, AnInvoicePrintsAndIsNumberedAsOnTheEmbeddedDatabase) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("demo"));
  ServerFixture server(ServerFile(), ServerFixture::Content::Empty);
  ASSERT_EQ(RunHost({QStringLiteral("demo-db"), folder}).status, host::ExitDone);
  const HostResult made = RunHost({QStringLiteral("demo-db"), server.Conninfo()});
  ASSERT_EQ(made.status, host::ExitDone) << made.err.toStdString();
  QStringList cells, states;
  for (const QString& db : {folder, server.Conninfo()}) {
    const QString dump = dir.filePath(QStringLiteral("cells%1.tsv").arg(cells.size()));
    const HostResult r =
        RunHostProcess({QStringLiteral("print"), QStringLiteral("ex_ImpressaoNotaSaidaFendris"), QStringLiteral("--db"),
                        db, QStringLiteral("--keys"), QStringLiteral("1001"), QStringLiteral("--cells"), dump});
    ASSERT_EQ(r.status, host::ExitDone) << r.err.toStdString();
    cells << WithoutClock(Contents(dump));
    const HostResult state =
        RunHost({QStringLiteral("sql"), QStringLiteral("--db"), db,
                 QStringLiteral("select * from talvo_mat.nota_saida where sequencial_nota_saida = 1001;\n"
                                "select * from talvo_mat.nota_saida_sequencia order by 1;\n"
                                "select * from talvo_ven.pedido where sequencial_pedido in"
                                " (select sequencial_pedido from talvo_mat.nota_saida"
                                "   where sequencial_nota_saida = 1001)")});
    ASSERT_EQ(state.status, host::ExitDone) << state.err.toStdString();
    states << WithoutClock(state.out);
  }
  EXPECT_FALSE(cells[0].isEmpty());
  EXPECT_EQ(cells[1].toStdString(), cells[0].toStdString());
  EXPECT_EQ(states[1].toStdString(), states[0].toStdString());
}
