// Statements as data: an edition's form of a standard statement is the canonical one with its variants.
#include "print/standalone_invoice/SqlText.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace talvo::avulsa;

namespace {

// Builds the statement that every test below starts from: column A has an empty expression, and B
// and C each take an expression from table alias T.
TTextoSql Pequena() {
  TTextoSql sql;
  sql.Colunas = {{"A", ""}, {"B", "T.X"}, {"C", "T.C"}};
  sql.Tabelas = {"S.T T"};
  sql.Condicoes = {"T.K = :K", "T.ORIGEM = 'M'"};
  sql.Ordem = "T.K";
  return sql;
}

// The comment follows SELECT directly, and a column with no expression prints as its bare name.
// Later columns are indented under the first, every column but the last ends in a comma, and the
// second condition opens with AND.
TEST(SqlText, ReadsAsItsColumnsTablesConditionsAndOrder) {
  EXPECT_EQ(ComComentario(Pequena(), "/*PRG#7962*/").Linhas(),
            (QStringList{"SELECT /*PRG#7962*/ A,", "       T.X B,", "       T.C C", "  FROM S.T T", " WHERE T.K = :K",
                         "   AND T.ORIGEM = 'M'", " ORDER BY T.K"}));
}

// The statement starts as A, B, C. "b" matches B regardless of case and takes its place under the
// new name, giving A, b, C. Anchored on A, D goes right after it: A, D, b, C. E names no column,
// so it is appended: A, D, b, C, E.
TEST(SqlText, AColumnIsReplacedInItsPlaceOrAddedAfterAnother) {
  TTextoSql sql = ComColuna(Pequena(), {"b", "' '"});
  sql = ComColuna(sql, {"D", "T.D"}, "A");
  sql = ComColuna(sql, {"E", "T.E"});
  QStringList nomes;
  for (const TColunaSql& c : sql.Colunas) nomes << c.Nome + '=' + c.Expressao;
  EXPECT_EQ(nomes, (QStringList{"A=", "D=T.D", "b=' '", "C=T.C", "E=T.E"}));
}

// ComCondicao puts the new condition before the one it names, so U.K = T.K precedes T.ORIGEM; once
// T.K = :K is removed, those two are left in that order.
TEST(SqlText, TablesAndConditionsComeAndGo) {
  TTextoSql sql = ComTabela(SemTabela(Pequena(), "S.T T"), "S.U U");
  sql = ComCondicao(sql, "U.K = T.K", "T.ORIGEM = 'M'");
  sql = SemCondicao(sql, "T.K = :K");
  EXPECT_EQ(sql.Tabelas, QStringList{"S.U U"});
  EXPECT_EQ(sql.Condicoes, (QStringList{"U.K = T.K", "T.ORIGEM = 'M'"}));
}

// Each variant names a column, table or condition that the statement lacks, as an anchor or a
// target, and is rejected with std::invalid_argument rather than ignored.
TEST(SqlText, AVariantNamingWhatTheStatementLacksIsAMistake) {
  EXPECT_THROW(SemColunas(Pequena(), {"Z"}), std::invalid_argument);
  EXPECT_THROW(ComColuna(Pequena(), {"D", "T.D"}, "Z"), std::invalid_argument);
  EXPECT_THROW(SemTabela(Pequena(), "S.Z"), std::invalid_argument);
  EXPECT_THROW(SemCondicao(Pequena(), "1 = 1"), std::invalid_argument);
  EXPECT_THROW(ComCondicao(Pequena(), "1 = 1", "2 = 2"), std::invalid_argument);
}

}  // namespace
