#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"
#include "tests/EnvironmentSetting.h"

#include <QTemporaryFile>

namespace {

// Rows of every kind of cell, with texts of many lengths (some of several bytes a character), so that the
// blocks of a forward-only set end at rows of every shape: row i has NUMERO i, DATA the day numbered i + 0.5
// and CARACTER null for every seventh row, otherwise a text of i % 50 letters after "çé".
void Linhas(EngineDb& f, int linhas) {
  f.Script(QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER)"
                          " WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                          " SELECT 0, i, TO_DATE('30/12/1899', 'DD/MM/YYYY') + i + 0.5, CASE WHEN i % 7 = 0 THEN NULL"
                          " ELSE 'çé' || substr(RPAD('0', 100, '0'), 1, i % 50) END FROM n")
               .arg(linhas));
}

QString Esperado(int i) { return i % 7 == 0 ? QString() : QStringLiteral("çé") + QString(i % 50, u'0'); }

constexpr const char* Todas = "select numero, data, caracter from talvo.clausula_in order by numero";

class RowSet : public OnEngine {};
class UniDirectional : public OnEngine {};

TALVO_ON_BOTH_ENGINES(RowSet);
TALVO_ON_BOTH_ENGINES(UniDirectional);

}  // namespace

// Read forward, a set of many rows gives every row as it was read, in order, holding a block of them at
// a time; read both ways, it holds them all.
TEST_P(RowSet, ForwardOnlyHoldsABlockAndGivesEveryRowInOrder) {
  constexpr int kLinhas = 30000;
  Linhas(f, kLinhas);
  for (const bool adiante : {true, false}) {
    SCOPED_TRACE(adiante ? "forward only" : "both ways");
    db::RowSet rows;
    rows.SetForwardOnly(adiante);
    f.connection->Select(
        Todas, [](const QString&) { return QVariant(); }, rows);
    ASSERT_EQ(rows.Rows(), kLinhas);
    int maisGuardadas = 0;
    for (int r = 0; r < kLinhas; ++r) {
      if (adiante) rows.Reach(r);
      maisGuardadas = std::max(maisGuardadas, rows.Held());
      const int i = r + 1;
      ASSERT_EQ(rows.At(r, 0).integer, i) << r;
      ASSERT_EQ(rows.At(r, 1).real, i + 0.5) << r;
      const db::RowSet::Cell& texto = rows.At(r, 2);
      ASSERT_EQ(texto.kind == db::RowSet::Cell::Null, i % 7 == 0) << r;
      if (i % 7 != 0) {
        ASSERT_EQ(rows.Text(texto), Esperado(i)) << r;
      }
    }
    if (adiante) {
      EXPECT_LT(maisGuardadas, kLinhas / 4);
      rows.Reach(kLinhas);  // past the last row: the last block stays
      EXPECT_EQ(rows.At(kLinhas - 1, 0).integer, kLinhas);
    } else {
      EXPECT_EQ(maisGuardadas, kLinhas);
    }
  }
}

// A unidirectional query moves from its first row to its last and never back; opened again it reads from
// the first row again, whether or not it had reached the last.
TEST_P(UniDirectional, MovesOnlyForward) {
  constexpr int kLinhas = 20000;
  Linhas(f, kLinhas);
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText(Todas);
  q.SetUniDirectional(true);
  for (const int lidas : {kLinhas / 2, kLinhas}) {
    SCOPED_TRACE(lidas);
    q.Open();
    EXPECT_EQ(q.RecordCount(), kLinhas);
    q.First();  // before it has moved: nothing to go back to
    int numero = 0;
    for (; !q.Eof() && numero < lidas; q.Next()) {
      ASSERT_EQ(q.FieldByName("numero").AsInteger(), ++numero);
      ASSERT_EQ(q.FieldByName("caracter").AsString(), Esperado(numero));
    }
    EXPECT_EQ(numero, lidas);
    EXPECT_THROW(q.First(), db::EDatabaseError);
    EXPECT_EQ(q.FieldByName("numero").AsInteger(), lidas == kLinhas ? kLinhas : lidas + 1);  // where it stood
    q.Close();
  }
}

// A set too big for a block that finds no room for its scratch file fails its open clearly and leaves the
// query closed and empty; a set of one block needs no file.
TEST_P(UniDirectional, WithoutRoomForItsRowsFailsItsOpen) {
  Linhas(f, 20000);
  // The temporary folder named is a file.
  QTemporaryFile arquivo;
  ASSERT_TRUE(arquivo.open());
  const EnvironmentSetting semPasta("TMPDIR", arquivo.fileName().toLocal8Bit());
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SetUniDirectional(true);
  q.SQL().SetText(Todas);
  try {
    q.Open();
    FAIL() << "opened without its scratch file";
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("temporary file")) << e.Message().toStdString();
  }
  EXPECT_FALSE(q.Active());
  EXPECT_EQ(q.RecordCount(), 0);
  q.SQL().SetText("select numero from talvo.clausula_in where numero <= 100 order by numero");
  q.Open();
  EXPECT_EQ(q.RecordCount(), 100);
}
