// The data access over either engine: parameters, fields, navigation, as the application reads them.
#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Script.h"
#include "platform/rtl/DateTime.h"

namespace {

// Fixture parameterised by engine; gtest builds a new fixture object for each test and parameter,
// so every test starts with its own EngineDb.
class Queries : public ::testing::TestWithParam<Engine> {
 protected:
  EngineDb f{GetParam()};
};

}  // namespace

// Parameter names match without regard to case: the text says :Chave and :numero, the test sets
// CHAVE and Numero. The setter used decides how each value is bound.
TEST_P(Queries, ParametersByNameTypedByHowTheyWereSet) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().Add("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER, DATA)");
  q.SQL().Add("VALUES (:Chave, :numero, :caracter, :data)");
  q.ParamByName("CHAVE").SetAsInteger(7);
  q.ParamByName("Numero").SetAsFloat(12.5);
  q.ParamByName("caracter").SetAsString("");  // '' is NULL
  q.ParamByName("data").SetAsDateTime(rtl::EncodeDate(2024, 3, 15));
  q.ExecSQL();
  db::TQuery& r = f.Open("select chave, numero, caracter, data from talvo.clausula_in");
  EXPECT_EQ(r.FieldByName("chave").AsInteger(), 7);
  EXPECT_EQ(r.FieldByName("numero").AsFloat(), 12.5);
  // A float's text uses a comma as the decimal separator, so 12.5 reads as "12,5".
  EXPECT_EQ(r.FieldByName("NUMERO").AsString(), "12,5");
  EXPECT_TRUE(r.FieldByName("caracter").IsNull());
  EXPECT_TRUE(r.FieldByName("data").IsDate());
  EXPECT_EQ(r.FieldByName("data").AsString(), "15/03/2024");
  // ParamByName throws for a name the SQL text does not hold, rather than adding one; q stays
  // usable after ExecSQL.
  EXPECT_THROW(q.ParamByName("outro"), db::EDatabaseError);
}

// Open refuses a parameter never set. Clear() counts as setting it to NULL, so the same query then
// opens and x reads as NULL.
TEST_P(Queries, UnsetParameterAndMissingFieldFailClearly) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("select :a x from dual");
  EXPECT_THROW(q.Open(), db::EDatabaseError);
  q.ParamByName("A").Clear();
  q.Open();
  EXPECT_TRUE(q.FieldByName("x").IsNull());
  EXPECT_THROW(q.FieldByName("y"), db::EDatabaseError);
}

TEST_P(Queries, NullsSortLastAscendingAndFirstDescending) {
  db::RunScript(*f.connection, "INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 2), (0, NULL), (0, 1)");
  // With an empty dir the clause ends in a space and sorts ascending by default. The lambda joins
  // the first column of each row, writing NULL as "null".
  auto order = [&](const char* dir) {
    db::TQuery& q = f.Open(QStringLiteral("select numero from talvo.clausula_in order by numero %1").arg(dir));
    QStringList seen;
    for (; !q.Eof(); q.Next()) seen << (q.Fields(0).IsNull() ? "null" : q.Fields(0).AsString());
    return seen.join(' ');
  };
  EXPECT_EQ(order(""), "1 2 null");
  EXPECT_EQ(order("desc"), "null 2 1");
}

TEST_P(Queries, NavigationAndFieldsOfEmptyAndFinishedResults) {
  db::RunScript(*f.connection, "INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 10), (0, 20)");
  db::TQuery& q = f.Open("select numero from talvo.clausula_in order by numero");
  EXPECT_TRUE(q.Bof());
  EXPECT_EQ(q.RecordCount(), 2);
  q.Next();
  q.Next();
  // Two Next calls on two rows reach Eof.
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("numero").AsInteger(), 20);  // the last row stays readable
  q.First();
  EXPECT_EQ(q.FieldByName("numero").AsInteger(), 10);

  // Chave 9 matches no row. Fields of the empty result still resolve by name, reading as 0 and as
  // empty text instead of throwing.
  db::TQuery& empty = f.Open("select numero, caracter from talvo.clausula_in where chave = 9");
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.FieldByName("numero").AsFloat(), 0.0);
  EXPECT_EQ(empty.FieldByName("caracter").AsString(), "");
}

TEST_P(Queries, FieldTextForms) {
  db::TQuery& q = f.Open(
      "select to_date('15/03/2024 08:05:00', 'DD/MM/YYYY HH24:MI:SS') d, trunc(sysdate) m, 1234.5 n, 3 i from dual");
  EXPECT_EQ(q.FieldByName("d").AsString(), "15/03/2024 08:05:00");
  // trunc(sysdate) has no time part, so its text is the 10-character date alone, while d above
  // keeps its time.
  EXPECT_EQ(q.FieldByName("m").AsString().size(), 10);
  EXPECT_EQ(q.FieldByName("n").AsString(), "1234,5");
  EXPECT_EQ(q.FieldByName("i").AsString(), "3");
  // The integer literal 3 arrives as a double variant, though its text shows no decimal part.
  EXPECT_EQ(q.FieldByName("i").AsVariant().Type(), rtl::varDouble);
}

TALVO_ON_BOTH_ENGINES(Queries);
