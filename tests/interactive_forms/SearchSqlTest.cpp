/*
 * Tests the SQL-text helpers behind the search dialogs, with no database. EmbrulhaSql wraps a
 * statement in a subquery followed by WHERE and ORDER BY marker lines. Predicado and
 * ValorPredicado turn an operator name into a condition and a bound value. AplicaPesquisa and
 * AplicaOrdem rewrite the lines after those markers in place, so a search and a sort can follow
 * each other. OrdenaPorColunaSql appends an order clause to a plain statement and toggles its
 * direction.
 */
#include "interactive_forms/SearchSql.h"

#include <gtest/gtest.h>

using namespace talvo::forms;

TEST(SearchSql, WrapsTheCallersStatementBetweenItsMarkers) {
  EXPECT_EQ(EmbrulhaSql("SELECT 1 A FROM DUAL"), QStringList({"SELECT * FROM (", "SELECT 1 A FROM DUAL", ")",
                                                              "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
  // The sort name is trimmed and quoted: "  Código " becomes ORDER BY "Código".
  EXPECT_EQ(EmbrulhaSql("X", "  Código ").last(), "ORDER BY \"Código\"");
}

TEST(SearchSql, OperatorsGiveTheirConditionAndBoundValue) {
  struct Case {
    const char* op;
    const char* condition;
    const char* value;
  };
  // The three word operators decide where % goes, for example "Finalizado" gives "%ab". The
  // comparison operators bind the value unchanged.
  const Case cases[] = {{"Contendo", "LIKE :VALOR_PESQUISA", "%ab%"},
                        {"Iniciado", "LIKE :VALOR_PESQUISA", "ab%"},
                        {"Finalizado", "LIKE :VALOR_PESQUISA", "%ab"},
                        {"=", "= :VALOR_PESQUISA", "ab"},
                        {"<=", "<= :VALOR_PESQUISA", "ab"},
                        {"<>", "<> :VALOR_PESQUISA", "ab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    EXPECT_EQ(Predicado(c.op, "ab"), c.condition);
    EXPECT_EQ(ValorPredicado(c.op, "ab"), c.value);
  }
}

TEST(SearchSql, ASecondSearchReplacesTheConditionAndKeepsTheSort) {
  QStringList linhas = EmbrulhaSql("SELECT NOME FROM T");
  AplicaOrdem(linhas, "NOME");
  // " ab " is trimmed, upper-cased and given a trailing wildcard, "AB%". In Maiusculas mode the
  // column is wrapped in Upper.
  EXPECT_EQ(AplicaPesquisa(linhas, "NOME", "Iniciado", " ab ", ModoLetra::Maiusculas), "AB%");
  EXPECT_EQ(linhas, QStringList({"SELECT * FROM (", "SELECT NOME FROM T", ")", "/* Clausula WHERE */",
                                 "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */",
                                 "ORDER BY \"NOME\""}));
  // The second search rewrites only the line after the WHERE marker and keeps ORDER BY. Minusculas
  // uses Lower and lower-cases "Xy" to "xy".
  EXPECT_EQ(AplicaPesquisa(linhas, "NOME", "=", "Xy", ModoLetra::Minusculas), "xy");
  EXPECT_EQ(linhas,
            QStringList({"SELECT * FROM (", "SELECT NOME FROM T", ")", "/* Clausula WHERE */",
                         "WHERE Lower(\"NOME\") = :VALOR_PESQUISA", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  // Identico leaves both the column and the value as they are.
  EXPECT_EQ(AplicaPesquisa(linhas, "NOME", "=", "Ção", ModoLetra::Identico), "Ção");
  EXPECT_EQ(linhas.at(4), "WHERE \"NOME\" = :VALOR_PESQUISA");
}

TEST(SearchSql, UpperCaseChangesOnlyLettersAToZ) {
  QStringList linhas = EmbrulhaSql("S");
  // "ação" becomes "AçãO": a and o are raised, while ç and ã stay as they are.
  EXPECT_EQ(AplicaPesquisa(linhas, "N", "=", "ação", ModoLetra::Maiusculas), "AçãO");
}

TEST(SearchSql, SortByTitleReplacesTheOrderAndQuotesTheName) {
  QStringList linhas = EmbrulhaSql("S", "A");
  // Quotes inside a title are doubled, so Nome "x" becomes "Nome ""x""".
  AplicaOrdem(linhas, "Nome \"x\"");
  EXPECT_EQ(linhas.mid(3),
            QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Nome \"\"x\"\"\""}));
}

// Each call on the same column flips ASC and DESC and keeps the WHERE text, with the direction
// also marked in a trailing comment.
TEST(SearchSql, PlainDialogSortTogglesAscendingAndDescending) {
  const QString base = "select * from t where nome like :WordSearch\r\n";
  const QString first = OrdenaPorColunaSql(base, "NOME");
  EXPECT_EQ(first, "select * from t  where nome like :WordSearch order by \"NOME\" ASC /* ORDER ASC */");
  const QString second = OrdenaPorColunaSql(first, "NOME");
  EXPECT_TRUE(second.endsWith("where nome like :WordSearch order by \"NOME\" DESC /* ORDER DESC */"))
      << second.toStdString();
  const QString third = OrdenaPorColunaSql(second, "NOME");
  EXPECT_TRUE(third.endsWith("where nome like :WordSearch order by \"NOME\" ASC /* ORDER ASC */"))
      << third.toStdString();
  EXPECT_EQ(OrdenaPorColunaSql("select a from t\r\n", "A"), "select a from t\r\n order by \"A\" ASC /* ORDER ASC */");
}
