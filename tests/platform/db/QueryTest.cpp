#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class Query : public OnEngine {};
class Database : public OnEngine {};

TALVO_ON_BOTH_ENGINES(Query);
TALVO_ON_BOTH_ENGINES(Database);

}  // namespace

TEST_P(Query, TextBoundToSelectionTableConvertsAsOracleDoes) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , \r\nNUMERO ) \r\nVALUES ( :CHAVE , :DADOS )");
  q.ParamByName("CHAVE").SetAsInteger(1);
  // A server reads a text bound to a number in its own decimal-point form (the library binds numbers as
  // numbers): Oracle's reading of '123,5' is the embedded engine's only.
  if (GetParam() == Engine::Sqlite) {
    q.ParamByName("DADOS").SetAsString("123,5");
    q.ExecSQL();
    EXPECT_EQ(f.Text("select sum(numero) from talvo.clausula_in where chave = 1"), "123,5");
  }
  q.SQL().SetText("INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , \r\nDATA )\r\nVALUES ( :CHAVE , :DADOS )");
  q.ParamByName("DADOS").SetAsString("15/03/2024 10:30:00");  // the value of CHAVE survives the new text
  q.ExecSQL();
  EXPECT_EQ(f.Text("select to_char(data, 'DD/MM/YYYY HH24:MI') from talvo.clausula_in where chave = 1 and data is not "
                   "null"),
            "15/03/2024 10:30");
}

TEST(QueryText, ParametersFollowEveryChangeOfTheText) {
  db::TQuery q;
  q.SQL().Add("SELECT :A FROM DUAL");
  EXPECT_NO_THROW(q.ParamByName("a"));
  EXPECT_THROW(q.ParamByName("B"), db::EDatabaseError);
  q.SQL().Add("WHERE 1 = :b");
  EXPECT_NO_THROW(q.ParamByName("B"));
  q.SQL().SetText("SELECT 1 FROM DUAL WHERE 2 = :C");
  EXPECT_THROW(q.ParamByName("A"), db::EDatabaseError);
  EXPECT_NO_THROW(q.ParamByName("C"));
  q.SQL().Clear();
  EXPECT_THROW(q.ParamByName("C"), db::EDatabaseError);
}

TEST_P(Query, FieldsByNameWithoutRegardToCaseTheFirstOfEqualNames) {
  // A few columns and many: short results are searched in order, long ones through an index.
  for (const char* resto : {"", ", 0 C1, 0 C2, 0 C3, 0 C4, 0 C5, 0 C6, 0 C7"}) {
    db::TQuery& q = f.Open(QString("SELECT 1 A, 2 \"a\", 'x' \"Ação\"%1 FROM DUAL").arg(resto));
    EXPECT_EQ(q.FieldByName("a").AsInteger(), 1) << resto;
    EXPECT_EQ(q.FieldByName("AÇÃO").AsString(), "x") << resto;
    EXPECT_EQ(q.FieldByName("ação").AsString(), "x") << resto;
    EXPECT_THROW(q.FieldByName("B"), db::EDatabaseError) << resto;
    EXPECT_THROW(q.FieldByName("AÇA"), db::EDatabaseError) << resto;
    q.Close();
    EXPECT_THROW(q.FieldByName("A"), db::EDatabaseError) << resto;
  }
}

TEST_P(Query, ErrorCarriesDatabaseMessageAndFirstLine) {
  try {
    f.Open("\n  select nada\n  from talvo.config_talvo");
    FAIL();
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(
        e.Message().contains(GetParam() == Engine::Sqlite ? "no such column" : "column \"nada\" does not exist"))
        << e.Message().toStdString();
    EXPECT_TRUE(e.Message().endsWith("SQL: select nada")) << e.Message().toStdString();
  }
}

TEST_P(Database, NamesMatchWithoutCaseAndAreUnique) {
  EXPECT_EQ(db::FindDatabase("DATA_BASE"), &f.database);
  db::TDatabase other;
  EXPECT_THROW(other.SetDatabaseName("data_base"), db::EDatabaseError);
  db::TQuery q;
  q.SetDatabaseName("nowhere");
  q.SQL().Add("select 1 from dual");
  EXPECT_THROW(q.Open(), db::EDatabaseError);
}

TEST_P(Database, AdoptedHandleIsReleasedNeverClosed) {
  db::TQuery& q = f.Open("select 1 from dual");
  f.database.SetHandle(nullptr);
  EXPECT_FALSE(q.Active());  // its datasets are closed
  EXPECT_FALSE(f.database.Connected());
  // the host's connection still works
  EXPECT_EQ(f.connection->Run("select 5 from dual", {}).rows.value(0).value(0).toInt(), 5);
}

// A folder is the embedded engine's alone.
TEST(DatabaseFolder, ItsOwnLogOnRefusesAFolderThatHoldsNoDatabaseAndCreatesNothing) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("nenhum");
  for (const QString& folder : {dir.path(), missing}) {
    db::TDatabase own;
    own.SetDatabaseName("Own_Base");
    own.Params().SetText("SERVER NAME=" + folder + "\r\nUSER NAME=fulano");
    db::TQuery q;
    q.SetDatabaseName("own_base");
    q.SQL().Add("select 1 from dual");
    try {
      q.Open();
      ADD_FAILURE() << folder.toStdString();
    } catch (const db::EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains("is not the application's database")) << e.Message().toStdString();
    }
  }
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_P(Database, AfterConnectRunsOnlyOnItsOwnLogOn) {
  int calls = 0;
  {
    db::TDatabase own;
    own.SetDatabaseName("Own_Base");
    own.Params().SetText("SERVER NAME=" + (f.server ? f.server->Conninfo() : QString()) + "\r\nUSER NAME=fulano");
    own.AfterConnect = [&](db::TDatabase& d) {
      ++calls;
      EXPECT_EQ(d.Handle()->User(), "FULANO");
    };
    db::TQuery q;
    q.SetDatabaseName("own_base");
    q.SQL().Add("select 1 from dual");
    q.Open();
    q.Close();
    q.Open();
    EXPECT_EQ(calls, 1);
  }
  // adopting a handle runs nothing
  f.database.AfterConnect = [&](db::TDatabase&) { ++calls; };
  f.Open("select 1 from dual");
  EXPECT_EQ(calls, 1);
}

TEST_P(Database, PrivateTablesArePerConnection) {
  auto other = f.Other("outro");
  f.Script("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)");
  EXPECT_EQ(other->Run("select count(*) from talvo.clausula_in", {}).rows[0][0].toInt(), 0);
  EXPECT_EQ(f.Text("select count(*) from talvo.clausula_in"), "1");
}

// The server's ROWNUM is a window function, which may not sit under an aggregate: counting the rows before
// grouping is the embedded engine's only until the server's translation numbers them in a subquery.
class Rownum : public OnEngine {};

INSTANTIATE_TEST_SUITE_P(Embedded, Rownum, ::testing::Values(Engine::Sqlite));

TEST_P(Rownum, CountsTheRowsBeforeGrouping) {
  f.Script("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1), (0, 2), (1, 3)");
  db::TQuery& q = f.Open("select chave, max(ROWNUM) num from talvo.clausula_in group by chave order by chave");
  QStringList seen;
  for (; !q.Eof(); q.Next()) seen << q.FieldByName("num").AsString();
  EXPECT_EQ(seen.join(' '), "2 3");
  db::TQuery& again = f.Open("select max(ROWNUM) num from talvo.clausula_in");
  EXPECT_EQ(again.Fields(0).AsInteger(), 3);  // counted anew for each statement
}

TEST_P(Query, NewTextClosesTheQueryAndKeepsParametersOfTheSameName) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("select :v * 2 x from dual");
  q.ParamByName("v").SetAsInteger(4);
  q.Open();
  EXPECT_EQ(q.FieldByName("x").AsInteger(), 8);
  q.SQL().SetText("select :V * 3 y from dual");
  EXPECT_FALSE(q.Active());
  q.Open();
  EXPECT_EQ(q.FieldByName("y").AsInteger(), 12);
}

// A re-opened query keeps its fields only while the statement returns the same columns.
TEST_P(Query, ReopenedFieldsFollowTheColumnsOfTheStatement) {
  f.CreateTable("CREATE TABLE TALVO.REABRE (A NUMBER)");
  f.Script("INSERT INTO TALVO.REABRE VALUES (46371);");
  db::TQuery& q = f.Open("SELECT * FROM TALVO.REABRE");
  EXPECT_EQ(q.FieldByName("a").AsString(), "46371");
  q.Close();
  EXPECT_EQ(q.FieldCount(), 0);
  // Same number of columns, another name and type.
  f.Exec("DROP TABLE TALVO.REABRE");
  f.CreateTable("CREATE TABLE TALVO.REABRE (B DATE)");
  f.Script("INSERT INTO TALVO.REABRE VALUES (TO_DATE('15/12/2026', 'DD/MM/YYYY'));");
  f.connection->SchemaChanged();
  q.Open();
  ASSERT_EQ(q.FieldCount(), 1);
  EXPECT_THROW(q.FieldByName("a"), db::EDatabaseError);
  EXPECT_TRUE(q.FieldByName("B").IsDate());
  EXPECT_EQ(q.FieldByName("b").AsString(), "15/12/2026");
}

// A query keeps the database its name found only until a name is released or registered again, and so
// does each query made anew on that name.
TEST_P(Query, FollowsTheDatabaseItsNameStandsFor) {
  const QString nome = QStringLiteral("data_base");
  const QString usuario = QStringLiteral("select user \"USER\" from dual");
  db::TQuery q;
  q.SetDatabaseName(nome);
  q.SQL().SetText(usuario);
  const auto anew = [&] {
    db::TQuery nova;
    nova.SetDatabaseName(nome);
    nova.SQL().SetText(usuario);
    nova.Open();
    return nova.Fields(0).AsString();
  };
  q.Open();
  EXPECT_EQ(q.Fields(0).AsString(), "TALVO_USER");
  EXPECT_EQ(anew(), "TALVO_USER");
  q.Close();
  const std::unique_ptr<db::Connection> outra = f.Other("outro");
  f.database.SetDatabaseName("Antiga");
  {
    db::TDatabase segunda;
    segunda.SetDatabaseName("DATA_BASE");
    segunda.SetHandle(outra.get());
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "OUTRO");
    EXPECT_EQ(anew(), "OUTRO");
    q.Close();
  }
  EXPECT_THROW(q.Open(), db::EDatabaseError);  // the name is no one's now
  EXPECT_THROW(anew(), db::EDatabaseError);
}

// A query reopened for every document reads only that document's rows, however many the one before had.
TEST_P(Query, ReopenedQueryReadsOnlyTheRowsOfItsNewParameters) {
  f.Script(
      "INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES "
      "(1, 10, 'dez'), (1, 11, 'onze'), (1, 12, 'doze'), (2, 20, 'vinte'), (3, 30, NULL)");
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("select numero, caracter from talvo.clausula_in where chave = :chave order by numero");
  const struct {
    int chave;
    const char* rows;
  } cases[] = {{1, "10 dez|11 onze|12 doze|"}, {2, "20 vinte|"}, {9, ""}, {3, "30 |"}, {1, "10 dez|11 onze|12 doze|"}};
  for (const auto& c : cases) {
    q.Close();
    q.ParamByName("chave").SetAsInteger(c.chave);
    q.Open();
    QString rows;
    for (; !q.Eof(); q.Next()) rows += q.Fields(0).AsString() + ' ' + q.Fields(1).AsString() + '|';
    EXPECT_EQ(rows, c.rows) << c.chave;
    EXPECT_EQ(q.RecordCount(), int(rows.count('|'))) << c.chave;
  }
}

// A read that fails part way leaves the query closed and empty, holding none of the rows read before the fault
// nor those of its earlier open.
TEST_P(Query, FailedOpenLeavesNoRows) {
  f.Script("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, '5'), (2, '6'), (3, 'x')");
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("select to_number(caracter) n from talvo.clausula_in where chave <= :ate");
  q.ParamByName("ate").SetAsInteger(2);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  q.Close();
  q.ParamByName("ate").SetAsInteger(3);
  EXPECT_THROW(q.Open(), db::EDatabaseError);
  EXPECT_FALSE(q.Active());
  EXPECT_TRUE(q.IsEmpty());
  EXPECT_EQ(q.RecordCount(), 0);
  q.ParamByName("ate").SetAsInteger(1);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.Fields(0).AsInteger(), 5);
}

// Prints make a query anew for every document with a text run before; each runs what its own text says
// with its own parameters, beside a query kept and opened again and again, also after the schema changes
// (a column's type decides whether an expression over it reads as a date).
TEST_P(Query, QueriesMadeAnewRunTheirOwnTextAndParameters) {
  // A holds 46371 and 46372, or the days they number: 15 and 16/12/2026.
  const auto cria = [this](const char* tipo) {
    f.CreateTable(QStringLiteral("CREATE TABLE TALVO.REFEITA (CHAVE NUMBER, A %1)").arg(tipo));
    f.Script(QString(tipo) == "DATE" ? "INSERT INTO TALVO.REFEITA VALUES (1, TO_DATE('15/12/2026', 'DD/MM/YYYY')), "
                                       "(2, TO_DATE('16/12/2026', 'DD/MM/YYYY'))"
                                     : "INSERT INTO TALVO.REFEITA VALUES (1, 46371), (2, 46372)");
  };
  cria("NUMBER");
  const char* const texto = "select chave, nvl(a, a) a from talvo.refeita where chave = :chave";
  db::TQuery mantida;
  mantida.SetDatabaseName("Data_Base");
  mantida.SQL().SetText(texto);
  const auto abre = [](db::TQuery& q, const char* parametro, int chave) {
    q.Close();
    q.ParamByName(parametro).SetAsInteger(chave);
    q.Open();
    QString linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha += q.Fields(i).FieldName() + '=' + q.Fields(i).AsString() + ' ';
    return linha;
  };
  enum Esquema { Igual, Datas, Nenhum };
  const struct {
    const char* texto;  // of a query made anew; none: the kept one
    const char* parametro;
    int chave;
    Esquema antes;  // the table as it stands, made again with A a date, or dropped
    const char* linha;
  } casos[] = {
      {nullptr, "chave", 1, Igual, "CHAVE=1 A=46371 "},
      {texto, "chave", 2, Igual, "CHAVE=2 A=46372 "},
      {"select chave, nvl(a, a) a from talvo.refeita where chave = :outra", "outra", 1, Igual, "CHAVE=1 A=46371 "},
      {nullptr, "chave", 2, Igual, "CHAVE=2 A=46372 "},
      {texto, "chave", 1, Datas, "CHAVE=1 A=15/12/2026 "},
      {nullptr, "chave", 2, Igual, "CHAVE=2 A=16/12/2026 "},
      {texto, "chave", 2, Nenhum, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto ? c.texto : "kept");
    if (c.antes != Igual) f.Exec("DROP TABLE TALVO.REFEITA");
    if (c.antes == Datas) cria("DATE");
    db::TQuery nova;
    nova.SetDatabaseName("Data_Base");
    if (c.texto) nova.SQL().SetText(c.texto);
    db::TQuery& q = c.texto ? nova : mantida;
    if (!c.linha) {
      EXPECT_THROW(abre(q, c.parametro, c.chave), db::EDatabaseError);
      EXPECT_THROW(abre(mantida, "chave", c.chave), db::EDatabaseError);
      continue;
    }
    EXPECT_EQ(abre(q, c.parametro, c.chave).toStdString(), c.linha);
    if (c.texto) {
      EXPECT_THROW(q.ParamByName(std::string(c.parametro) == "chave" ? "outra" : "chave"), db::EDatabaseError);
    }
  }
}
