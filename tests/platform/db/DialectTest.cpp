#include <gtest/gtest.h>

#include <functional>

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Translator.h"

using namespace db::dialect;

namespace {

std::string One(const char* sql) {
  return Translate(QString::fromUtf8(sql), nullptr).ops.value(0).text.sql.toStdString();
}

struct Case {
  const char* oracle;
  const char* sqlite;
};

}  // namespace

TEST(DialectTranslation, RewritesOracleForms) {
  const Case cases[] = {
      {"select nvl('', 'x') from dual", "SELECT IFNULL(NULL, 'x') FROM DUAL"},
      {"select 'A' || NULL || 'B' x from dual", "SELECT ORA_CONCAT('A', NULL, 'B') X FROM DUAL"},
      // '||' binds like '+': (a + 1) || 'x'
      {"select a + 1 || 'x' from t", "SELECT ORA_CONCAT((A + 1), 'x') FROM T"},
      {"select a * 2 || b from t", "SELECT ORA_CONCAT(A * 2, B) FROM T"},
      {"select a / b from t", "SELECT A * 1.0 / B FROM T"},
      {"select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual",
       "SELECT TALVO__PKG_TALVO__GET_EMPRESA() EMPRESA FROM DUAL"},
      {"select TALVO.pkg_erro.mensagem_erro(:1) mensagem from dual",
       "SELECT TALVO__PKG_ERRO__MENSAGEM_ERRO(?1) MENSAGEM FROM DUAL"},
      {"DELETE TALVO.TALVO_SESSION WHERE NAME LIKE '*BDE*%'",
       "DELETE FROM temp.TALVO_SESSION WHERE NAME LIKE '*BDE*%'"},
      {"select numero from talvo.clausula_in where chave = 0", "SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0"},
      {"select decode(a, 1, 'x', 'y') from t", "SELECT CASE WHEN (A) IS (1) THEN ('x') ELSE ('y') END FROM T"},
      {"select nvl2(a, 1, 2) from t", "SELECT CASE WHEN (A) IS NOT NULL THEN (1) ELSE (2) END FROM T"},
      {"select user \"USER\" from dual", "SELECT ORA_USER() \"USER\" FROM DUAL"},
      {"SET ROLE TALVO_USER IDENTIFIED BY R0LE2", "SELECT NULL WHERE 0"},
      {"select to_char(sysdate, 'HH24:MI:SS') from dual",
       "SELECT ORA_TO_CHAR_DATE(ORA_SYSDATE(), 'HH24:MI:SS') FROM DUAL"},
      {"select to_char(n, '09') from t", "SELECT ORA_TO_CHAR(N, '09') FROM T"},
      {"select :P1, :p1, :2 from dual", "SELECT ?1, ?1, ?2 FROM DUAL"},
      {"select a from t order by a, b desc", "SELECT A FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST"},
      {"select a from t minus select a from u", "SELECT A FROM T EXCEPT SELECT A FROM U"},
      {"select a.x from t a, u b where a.id = b.id(+) and b.k(+) = 1",
       "SELECT A.X FROM T A LEFT JOIN U B ON (A.ID = B.ID) AND (B.K = 1)"},
      // chained: c depends on b, which depends on a; the plain condition stays in WHERE
      {"select 1 from c, b, a where a.id = b.id(+) and b.cep = c.cep(+) and a.k = 2",
       "SELECT 1 FROM A LEFT JOIN B ON (A.ID = B.ID) LEFT JOIN C ON (B.CEP = C.CEP) WHERE A.K = 2"},
      // a function-valued side
      {"select 1 from a, b where nvl(a.x, 0) = b.x(+)", "SELECT 1 FROM A LEFT JOIN B ON (IFNULL(A.X, 0) = B.X)"},
      {"select 1 from a where a.id in (select b.id from b, c where b.k = c.k(+))",
       "SELECT 1 FROM A WHERE A.ID IN (SELECT B.ID FROM B LEFT JOIN C ON (B.K = C.K))"},
  };
  for (const Case& c : cases) EXPECT_EQ(One(c.oracle), c.sqlite) << c.oracle;
}

TEST(DialectTranslation, UpdateTargetsAreBareColumnsAndTheAliasTakesAs) {
  const Case cases[] = {
      {"UPDATE talvo_fin.titulo_receber tr SET tr.situacao_duplicata = 'I' WHERE tr.sequencial_titulo_receber = :p",
       "UPDATE TITULO_RECEBER AS TR SET SITUACAO_DUPLICATA = 'I' WHERE TR.SEQUENCIAL_TITULO_RECEBER = ?1"},
      {"update t a set a.x = a.x + 1, a.y = nvl(a.y, 0) where a.k = 1",
       "UPDATE T AS A SET X = A.X + 1, Y = IFNULL(A.Y, 0) WHERE A.K = 1"},
      // a table-qualified target and a value qualified by another table
      {"update s.t set t.x = (select max(u.x) from u where u.k = t.k)",
       "UPDATE S.T SET X = (SELECT MAX(U.X) FROM U WHERE U.K = T.K)"},
      {"update t a set (a.x, a.y) = (select b.x, b.y from b where b.k = a.k)",
       "UPDATE T AS A SET (X, Y) = (SELECT B.X, B.Y FROM B WHERE B.K = A.K)"},
      {"update t set x = 1 where y = 2", "UPDATE T SET X = 1 WHERE Y = 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(One(c.oracle), c.sqlite) << c.oracle;
}

TEST(DialectTranslation, BlocksBecomeSteps) {
  const Program p = Translate(
      QStringLiteral("Begin \nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \nEnd; "), nullptr);
  ASSERT_TRUE(p.block);
  ASSERT_EQ(p.ops.size(), 1);
  EXPECT_EQ(p.ops[0].kind, Op::Lock);
  EXPECT_EQ(p.ops[0].lockSchema, "TALVO_MAT");
  EXPECT_EQ(p.ops[0].text.sql, R"(DELETE FROM "NOTA_SAIDA_SEQUENCIA" WHERE 0)");

  const Program loop = Translate(QStringLiteral("BEGIN FOR reg IN (SELECT id, v FROM t WHERE k = :k) LOOP UPDATE u SET "
                                                "v = reg.v WHERE id = reg.id; END LOOP; "
                                                "TALVO.SET_NLS_PARAMETERS; COMMIT; END;"),
                                 nullptr);
  ASSERT_EQ(loop.ops.size(), 3);
  EXPECT_EQ(loop.ops[0].kind, Op::Loop);
  EXPECT_EQ(loop.ops[0].body[0].text.sql.toStdString(), "UPDATE U SET V = ?1 WHERE ID = ?2");
  EXPECT_EQ(loop.ops[0].body[0].text.params, QStringList({"REG.V", "REG.ID"}));
  EXPECT_EQ(loop.ops[1].text.sql.toStdString(), "SELECT TALVO__SET_NLS_PARAMETERS()");
  EXPECT_EQ(loop.ops[2].kind, Op::Commit);
  EXPECT_EQ(loop.params, QStringList({"K"}));
}

TEST(DialectTranslation, RefusesWhatItDoesNotUnderstandByName) {
  const Case cases[] = {
      {"DECLARE x NUMBER; BEGIN NULL; END;", "DECLARE"},
      {"BEGIN x := 1; END;", "block statement beginning with X"},
      {"BEGIN IF a = 1 THEN NULL; END IF; END;", "IF"},
      {"select 1 from a, b where a.x = b.x(+) or a.y = 1", "OR"},
      {"select 1 from a, b where a.x(+) = b.x(+)", "mark"},
      {"select 1 from a join b on a.x = b.x where a.y = b.y(+)", "JOIN"},
      {"select * from t where rownum <= 1", "ROWNUM"},
      {"lock table t in share mode", "LOCK TABLE"},
      {"select 'abc from dual", "unterminated string literal"},
      {"select trim(leading 'x' from a) from t", "TRIM ... FROM"},
      {"BEGIN SELECT a INTO x FROM t; END;", "SELECT ... INTO"},
  };
  for (const Case& c : cases) {
    try {
      Translate(QString::fromUtf8(c.oracle), nullptr);
      ADD_FAILURE() << "accepted: " << c.oracle;
    } catch (const DialectError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.sqlite))) << c.oracle << " -> " << e.Message().toStdString();
    }
  }
}

namespace {

// `open` n times, then `inner`, then `close` n times.
QString Nest(const char* open, const char* inner, const char* close, int n) {
  return QString::fromUtf8(open).repeated(n) + QString::fromUtf8(inner) + QString::fromUtf8(close).repeated(n);
}

struct Nesting {
  const char* what;
  std::function<QString(int)> statement;
};

const Nesting kNestings[] = {
    {"parentheses", [](int n) { return "select " + Nest("(", "1", ")", n) + " from dual"; }},
    {"CASE", [](int n) { return "select " + Nest("case when 1 = 1 then ", "1", " end", n) + " from dual"; }},
    {"sub-selects", [](int n) { return "select " + Nest("(select ", "1", " from dual)", n) + " from dual"; }},
    {"NVL", [](int n) { return "select " + Nest("nvl(", "1", ", 2)", n) + " from dual"; }},
    {"DECODE", [](int n) { return "select " + Nest("decode(", "1", ", 1, 2)", n) + " from dual"; }},
    {"||", [](int n) { return "select " + Nest("('a' || ", "'b'", ")", n) + " from dual"; }},
    {"BEGIN", [](int n) { return Nest("BEGIN ", "NULL; ", "END; ", n); }},
    // The loops sit in one block, so n loops nest n + 1 deep.
    {"FOR",
     [](int n) {
       return "BEGIN " + Nest("FOR r IN (SELECT 1 x FROM dual) LOOP ", "NULL; ", "END LOOP; ", n - 1) + "END;";
     }},
};

}  // namespace

TEST(DialectTranslation, NestingBeyondTheBoundIsRefusedByName) {
  const QString bound = QStringLiteral("nested deeper than 255 levels");
  for (const Nesting& c : kNestings) {
    EXPECT_NO_THROW(Translate(c.statement(255), nullptr)) << c.what;
    for (int n : {256, 10000}) {
      try {
        Translate(c.statement(n), nullptr);
        ADD_FAILURE() << c.what << " " << n << " accepted";
      } catch (const DialectError& e) {
        EXPECT_TRUE(e.Message().contains(bound)) << c.what << ": " << e.Message().toStdString();
      }
    }
  }
  try {
    Translate("select " + QStringLiteral("(").repeated(50000), nullptr);
    ADD_FAILURE() << "unclosed parentheses accepted";
  } catch (const DialectError& e) {
    EXPECT_TRUE(e.Message().contains(bound)) << e.Message().toStdString();
  }
  // END LOOP closes one level, not two: a long block of loops one after another is flat.
  EXPECT_NO_THROW(Translate(
      "BEGIN " + QStringLiteral("FOR r IN (SELECT 1 x FROM dual) LOOP NULL; END LOOP; ").repeated(1000) + "END;",
      nullptr));
}
