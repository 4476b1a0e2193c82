#include "HostRun.h"

#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/sqlite/Connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Result = HostResult;

// One demo database for the suite: making it is the slow part.
class DatabaseCommands : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    folder = dir->filePath(QStringLiteral("demo"));
    made = RunHost({QStringLiteral("demo-db"), folder});
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  static Result Sql(const QString& statement) {
    return RunHost({QStringLiteral("sql"), QStringLiteral("--db"), folder, statement});
  }

  static QTemporaryDir* dir;
  static QString folder;
  static Result made;
};
QTemporaryDir* DatabaseCommands::dir = nullptr;
QString DatabaseCommands::folder;
Result DatabaseCommands::made;

TEST_F(DatabaseCommands, DemoDbMakesTheDatabaseOnce) {
  EXPECT_EQ(made.status, host::ExitDone) << made.err.toStdString();
  EXPECT_EQ(made.out, QStringLiteral("Demo database: %1\n").arg(folder));
  const Result again = RunHost({QStringLiteral("demo-db"), folder});
  EXPECT_EQ(again.status, host::ExitFailed);
  EXPECT_TRUE(again.err.contains(QStringLiteral("already holds a database"))) << again.err.toStdString();
  EXPECT_EQ(Sql(QStringLiteral("select count(*) n from talvo_mat.nota_saida where origem is null")).out,
            QStringLiteral("N\n12\n"));
  // One file in WAL mode (bytes 18 and 19 are 2), its log and the log's index kept beside it once closed.
  QFile file(QDir(folder).filePath(db::SqliteConnection::FileName()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray header = file.read(20);
  EXPECT_TRUE(header.startsWith("SQLite format 3"));
  EXPECT_EQ(header.mid(18, 2), QByteArray("\2\2", 2));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
            QStringList({db::SqliteConnection::FileName(), db::SqliteConnection::FileName() + QStringLiteral("-shm"),
                         db::SqliteConnection::FileName() + QStringLiteral("-wal")}));
}

TEST_F(DatabaseCommands, SqlPrintsTheRowsOfAnOuterJoin) {
  const Result r =
      Sql(QStringLiteral("select c.codigo_cliente, c.razao_social, s.suframa, e.nome\n"
                         "  from talvo_fin.cliente c, talvo_fin.cliente s, talvo_mat.estado e\n"
                         " where s.codigo_cliente(+) = c.codigo_cliente and s.valida_suframa(+) = 1 and e.uf = c.uf\n"
                         "   and c.codigo_cliente in (501, 504)\n"
                         " order by c.codigo_cliente"));
  EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("CODIGO_CLIENTE\tRAZAO_SOCIAL\tSUFRAMA\tNOME\n"
                                  "501\tSupermercados Boa Mesa Ltda\t\tSão Paulo\n"
                                  "504\tDistribuidora Amazônia Alimentos Ltda\t200123456\tAmazonas\n"));
}

TEST_F(DatabaseCommands, SqlRunsAFileOfStatementsInOrder) {
  QFile file(dir->filePath(QStringLiteral("script.sql")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "insert into talvo.clausula_in (chave, numero) values (7, 1001);\n"
      "begin\n  insert into talvo.clausula_in (chave, numero) values (7, 1002);\nend;\n/\n"
      "select numero from talvo.clausula_in where chave = 7 order by numero;\n");
  file.close();
  const Result r =
      RunHost({QStringLiteral("sql"), QStringLiteral("--db"), folder, QStringLiteral("--file"), file.fileName()});
  EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("NUMERO\n1001\n1002\n"));
}

TEST_F(DatabaseCommands, SqlFailuresGoToStderr) {
  struct {
    QStringList args;
    const char* message;
    int status;
  } cases[] = {
      {{QStringLiteral("sql"), QStringLiteral("--db"), folder, QStringLiteral("select x from nowhere")},
       "talvoprint: no such table",
       host::ExitFailed},
      {{QStringLiteral("sql"), QStringLiteral("select 1 from dual")},
       "talvoprint: sql: --db PATH missing",
       host::ExitUsage},
      {{QStringLiteral("sql"), QStringLiteral("--db"), folder},
       "talvoprint: sql: give either a statement or --file",
       host::ExitUsage},
      {{QStringLiteral("sql"), QStringLiteral("--db"), dir->filePath(QStringLiteral("none")),
        QStringLiteral("select 1 from dual")},
       "talvoprint: no database in",
       host::ExitFailed},
  };
  for (const auto& c : cases) {
    const Result r = RunHost(c.args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << r.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir->filePath(QStringLiteral("none"))));
}

}  // namespace

namespace {

// The names of the files in a folder.
QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

TEST(OpenDatabase, AFolderThatIsNotTheApplicationsDatabaseIsRefusedAndLeftAsItWas) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  struct Case {
    QByteArray content;
  };
  // A folder of other files that happens to hold a file of the database's name, first not a database at
  // all, then the start of an SQLite header alone.
  for (const Case& c : {Case{"notes"}, Case{QByteArray("SQLite format 3\0", 16)}}) {
    QFile file(QDir(folder).filePath(db::SqliteConnection::FileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    file.close();
    const QStringList before = Files(folder);
    const Result r =
        RunHost({QStringLiteral("sql"), QStringLiteral("--db"), folder, QStringLiteral("select 1 from dual")});
    EXPECT_EQ(r.status, host::ExitFailed);
    EXPECT_TRUE(r.err.contains(QStringLiteral("is not the application's database"))) << r.err.toStdString();
    EXPECT_EQ(Files(folder), before);
    QFile kept(file.fileName());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), c.content);
  }
}

}  // namespace

namespace {

// Each file of a folder with a digest of its bytes.
QStringList Contents(const QString& folder) {
  QStringList contents;
  for (const QString& name : Files(folder)) {
    QFile file(QDir(folder).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    contents << name + u' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
  }
  return contents;
}

// The commands that open a database folder, each of which must refuse one it cannot open.
std::vector<QStringList> Openers(const QString& folder, const QString& cells) {
  return {
      {QStringLiteral("sql"), QStringLiteral("--db"), folder, QStringLiteral("select 1 from dual")},
      {QStringLiteral("print"), QStringLiteral("ex_ImpressaoNotaSaidaFendris"), QStringLiteral("--db"), folder,
       QStringLiteral("--keys"), QStringLiteral("1001"), QStringLiteral("--cells"), cells},
      {QStringLiteral("demo-db"), folder},
  };
}

// Folders of the two earlier layouts, the last transaction still in a log or journal: one file per schema
// in WAL mode and no main file; a main file beside them with every file in a rollback journal. Every
// command that opens one refuses it with how to make one anew, and leaves every byte as it was.
TEST(OpenDatabase, AFolderOfAnEarlierLayoutIsRefusedWithHowToMakeItAnewAndLeftAsItWas) {
  struct Layout {
    const char* name;
    bool main;
    const char* journal;
  };
  for (const Layout& layout : {Layout{"wal", false, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"},
                               Layout{"journals", true, "PRAGMA journal_mode = PERSIST;"}}) {
    SCOPED_TRACE(layout.name);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("antigo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<sqlite3*> open;
    QStringList files = db::dialect::Schemas();
    if (layout.main) files.prepend(QStringLiteral("MAIN"));
    for (const QString& name : std::as_const(files)) {
      sqlite3* file = nullptr;
      ASSERT_EQ(sqlite3_open(QDir(folder).filePath(name + QStringLiteral(".db")).toUtf8().constData(), &file),
                SQLITE_OK);
      open.push_back(file);
      ASSERT_EQ(
          sqlite3_exec(file, (QByteArray(layout.journal) + "CREATE TABLE T (X); INSERT INTO T VALUES (1);").constData(),
                       nullptr, nullptr, nullptr),
          SQLITE_OK);
    }
    // Copied while the logs are open: the copy holds them as a killed process leaves them.
    const QString copy = dir.filePath(QStringLiteral("copia"));
    ASSERT_TRUE(QDir().mkpath(copy));
    for (const QString& name : Files(folder))
      ASSERT_TRUE(QFile::copy(QDir(folder).filePath(name), QDir(copy).filePath(name)));
    for (sqlite3* file : open) sqlite3_close(file);
    const QStringList before = Contents(copy);

    for (const QStringList& command : Openers(copy, dir.filePath(QStringLiteral("c.txt")))) {
      const Result r = RunHost(command);
      EXPECT_EQ(r.status, host::ExitFailed) << command.join(u' ').toStdString();
      EXPECT_TRUE(r.err.contains(QStringLiteral("earlier layout")) &&
                  r.err.contains(QStringLiteral("talvoprint demo-db")))
          << r.err.toStdString();
      EXPECT_EQ(Contents(copy), before) << command.join(u' ').toStdString();
    }
  }
}

// A database file copied or restored without its write-ahead log may lack committed work, or be broken
// where a checkpoint was cut short: it is refused, saying what is missing, and left as it is; with the log
// put back beside it, it opens again.
TEST(OpenDatabase, AFileWithoutItsLogIsRefusedAndLeftAsItWas) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("demo"));
  ASSERT_EQ(RunHost({QStringLiteral("demo-db"), folder}).status, host::ExitDone);
  const QString log = QDir(folder).filePath(db::SqliteConnection::FileName() + QStringLiteral("-wal"));
  const QString aside = dir.filePath(QStringLiteral("log"));
  ASSERT_TRUE(QFile::rename(log, aside));
  const QStringList before = Contents(folder);
  for (const QStringList& command : Openers(folder, dir.filePath(QStringLiteral("c.txt")))) {
    const Result r = RunHost(command);
    EXPECT_EQ(r.status, host::ExitFailed) << command.join(u' ').toStdString();
    if (command.first() != QStringLiteral("demo-db")) {
      EXPECT_TRUE(r.err.contains(QStringLiteral("-wal is missing"))) << r.err.toStdString();
    }
    EXPECT_EQ(Contents(folder), before) << command.join(u' ').toStdString();
  }
  ASSERT_TRUE(QFile::rename(aside, log));
  EXPECT_EQ(
      RunHost({QStringLiteral("sql"), QStringLiteral("--db"), folder, QStringLiteral("select 1 n from dual")}).out,
      QStringLiteral("N\n1\n"));
}

}  // namespace
