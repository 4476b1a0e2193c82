/*
 * Checks the Oracle-to-engine translator by giving Oracle statements to Translate and comparing
 * the SQL text it produces for the embedded engine and for the server engine. The Case tables pair
 * each input with its expected text per engine. The block tests inspect the Program's ops instead:
 * their kinds, lock schema, loop bodies and collected parameter names. TypesCatalog gives column
 * types so the server translation can add the conversions Oracle makes by itself. The last tests
 * expect DialectError messages naming what is refused, including the bound of 255 nesting levels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Translator.h"

using namespace db::dialect;

namespace {

// Translates with no catalog and returns the SQL of the first op. QList::value(0) gives a default
// op on an empty program, so no ops reads as an empty string rather than an out-of-range access.
std::string One(const char* sql, Engine engine = Engine::Sqlite) {
  return Translate(QString::fromUtf8(sql), nullptr, engine).ops.value(0).text.sql.toStdString();
}

// The fields' roles depend on the table. In the translation tables they are the Oracle input and
// the expected text on each engine. In the refusal table the second field is a fragment the error
// message must contain. In the server-conversion table they are a description, the input and the
// expected server text.
struct Case {
  const char* oracle;
  const char* sqlite;
  // Left null by the tables whose loops never compare it.
  const char* postgres = nullptr;
};

}  // namespace

// Each row is one rewrite checked on both engines. nvl('' , 'x') shows '' becoming NULL and NVL
// becoming IFNULL or COALESCE. Division gains "* 1.0" so that A / B is not integer division. A
// package routine becomes schema__package__name on SQLite, while the server keeps the schema and
// joins only package and name. Session tables move to temp or pg_temp. (+) marks become LEFT JOINs
// whose marked conditions go into ON.
TEST(DialectTranslation, RewritesOracleForms) {
  const Case cases[] = {
      {"select nvl('', 'x') from dual", "SELECT IFNULL(NULL, 'x') FROM DUAL", "SELECT COALESCE(NULL, 'x') FROM DUAL"},
      {"select 'A' || NULL || 'B' x from dual", "SELECT ORA_CONCAT('A', NULL, 'B') X FROM DUAL",
       "SELECT ORA_CONCAT('A', NULL, 'B') X FROM DUAL"},
      // '||' binds like '+': (a + 1) || 'x'
      {"select a + 1 || 'x' from t", "SELECT ORA_CONCAT((A + 1), 'x') FROM T",
       "SELECT ORA_CONCAT(ORA_TEXT((A + 1)), 'x') FROM T"},
      {"select a * 2 || b from t", "SELECT ORA_CONCAT(A * 2, B) FROM T",
       "SELECT ORA_CONCAT(ORA_TEXT(A * 2), ORA_TEXT(B)) FROM T"},
      {"select a / b from t", "SELECT A * 1.0 / B FROM T", "SELECT A * 1.0 / B FROM T"},
      {"select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual",
       "SELECT TALVO__PKG_TALVO__GET_EMPRESA() EMPRESA FROM DUAL",
       "SELECT TALVO.PKG_TALVO__GET_EMPRESA() EMPRESA FROM DUAL"},
      {"select TALVO.pkg_erro.mensagem_erro(:1) mensagem from dual",
       "SELECT TALVO__PKG_ERRO__MENSAGEM_ERRO(?1) MENSAGEM FROM DUAL",
       "SELECT TALVO.PKG_ERRO__MENSAGEM_ERRO($1) MENSAGEM FROM DUAL"},
      {"DELETE TALVO.TALVO_SESSION WHERE NAME LIKE '*BDE*%'", "DELETE FROM temp.TALVO_SESSION WHERE NAME LIKE '*BDE*%'",
       "DELETE FROM pg_temp.TALVO_SESSION WHERE NAME LIKE '*BDE*%'"},
      {"select numero from talvo.clausula_in where chave = 0", "SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0",
       "SELECT NUMERO FROM pg_temp.CLAUSULA_IN WHERE CHAVE = 0"},
      {"select decode(a, 1, 'x', 'y') from t", "SELECT CASE WHEN (A) IS (1) THEN ('x') ELSE ('y') END FROM T",
       "SELECT CASE WHEN (A) IS NOT DISTINCT FROM (1) THEN ('x') ELSE ('y') END FROM T"},
      {"select nvl2(a, 1, 2) from t", "SELECT CASE WHEN (A) IS NOT NULL THEN (1) ELSE (2) END FROM T",
       "SELECT CASE WHEN (A) IS NOT NULL THEN (1) ELSE (2) END FROM T"},
      {"select user \"USER\" from dual", "SELECT ORA_USER() \"USER\" FROM DUAL",
       "SELECT ORA_USER() \"user\" FROM DUAL"},
      {"SET ROLE TALVO_USER IDENTIFIED BY R0LE2", "SELECT NULL WHERE 0", "SELECT NULL WHERE false"},
      {"select to_char(sysdate, 'HH24:MI:SS') from dual",
       "SELECT ORA_TO_CHAR_DATE(ORA_SYSDATE(), 'HH24:MI:SS') FROM DUAL",
       "SELECT ORA_TO_CHAR_DATE(ORA_SYSDATE(), 'HH24:MI:SS') FROM DUAL"},
      {"select to_char(n, '09') from t", "SELECT ORA_TO_CHAR(N, '09') FROM T", "SELECT ORA_TO_CHAR(N, '09') FROM T"},
      // a number written as such is formatted as a number, whatever its model
      {"select to_char(1, 'XYZ') from dual", "SELECT ORA_TO_CHAR(1, 'XYZ') FROM DUAL",
       "SELECT ORA_TO_CHAR(1, 'XYZ') FROM DUAL"},
      {"select :P1, :p1, :2 from dual", "SELECT ?1, ?1, ?2 FROM DUAL", "SELECT $1, $1, $2 FROM DUAL"},
      {"select a from t order by a, b desc", "SELECT A FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST",
       "SELECT A FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST"},
      {"select a from t minus select a from u", "SELECT A FROM T EXCEPT SELECT A FROM U",
       "SELECT A FROM T EXCEPT SELECT A FROM U"},
      {"select a.x from t a, u b where a.id = b.id(+) and b.k(+) = 1",
       "SELECT A.X FROM T A LEFT JOIN U B ON (A.ID = B.ID) AND (B.K = 1)",
       "SELECT A.X FROM T A LEFT JOIN U B ON (A.ID = B.ID) AND (B.K = 1)"},
      // chained: c depends on b, which depends on a; the plain condition stays in WHERE
      {"select 1 from c, b, a where a.id = b.id(+) and b.cep = c.cep(+) and a.k = 2",
       "SELECT 1 FROM A LEFT JOIN B ON (A.ID = B.ID) LEFT JOIN C ON (B.CEP = C.CEP) WHERE A.K = 2",
       "SELECT 1 FROM A LEFT JOIN B ON (A.ID = B.ID) LEFT JOIN C ON (B.CEP = C.CEP) WHERE A.K = 2"},
      // a function-valued side
      {"select 1 from a, b where nvl(a.x, 0) = b.x(+)", "SELECT 1 FROM A LEFT JOIN B ON (IFNULL(A.X, 0) = B.X)",
       "SELECT 1 FROM A LEFT JOIN B ON (COALESCE(A.X, 0) = B.X)"},
      {"select 1 from a where a.id in (select b.id from b, c where b.k = c.k(+))",
       "SELECT 1 FROM A WHERE A.ID IN (SELECT B.ID FROM B LEFT JOIN C ON (B.K = C.K))",
       "SELECT 1 FROM A WHERE A.ID IN (SELECT B.ID FROM B LEFT JOIN C ON (B.K = C.K))"},
  };
  // Streaming the Oracle text names the failing row, since the loop runs all rows under one test.
  for (const Case& c : cases) {
    EXPECT_EQ(One(c.oracle), c.sqlite) << c.oracle;
    EXPECT_EQ(One(c.oracle, Engine::Postgres), c.postgres) << c.oracle;
  }
}

// SET targets lose their qualifier, whether it is the alias (tr.x) or the table itself (t.x on
// s.t), and an alias is written with AS. Values on the right keep their qualifiers, including
// those naming another table inside a subquery. In the first row the SQLite text drops the schema
// of the aliased table while the server keeps it.
TEST(DialectTranslation, UpdateTargetsAreBareColumnsAndTheAliasTakesAs) {
  const Case cases[] = {
      {"UPDATE talvo_fin.titulo_receber tr SET tr.situacao_duplicata = 'I' WHERE tr.sequencial_titulo_receber = :p",
       "UPDATE TITULO_RECEBER AS TR SET SITUACAO_DUPLICATA = 'I' WHERE TR.SEQUENCIAL_TITULO_RECEBER = ?1",
       "UPDATE TALVO_FIN.TITULO_RECEBER AS TR SET SITUACAO_DUPLICATA = 'I' WHERE TR.SEQUENCIAL_TITULO_RECEBER = $1"},
      {"update t a set a.x = a.x + 1, a.y = nvl(a.y, 0) where a.k = 1",
       "UPDATE T AS A SET X = A.X + 1, Y = IFNULL(A.Y, 0) WHERE A.K = 1",
       "UPDATE T AS A SET X = A.X + 1, Y = COALESCE(A.Y, 0) WHERE A.K = 1"},
      // a table-qualified target and a value qualified by another table
      {"update s.t set t.x = (select max(u.x) from u where u.k = t.k)",
       "UPDATE S.T SET X = (SELECT MAX(U.X) FROM U WHERE U.K = T.K)",
       "UPDATE S.T SET X = (SELECT MAX(U.X) FROM U WHERE U.K = T.K)"},
      {"update t a set (a.x, a.y) = (select b.x, b.y from b where b.k = a.k)",
       "UPDATE T AS A SET (X, Y) = (SELECT B.X, B.Y FROM B WHERE B.K = A.K)",
       "UPDATE T AS A SET (X, Y) = (SELECT B.X, B.Y FROM B WHERE B.K = A.K)"},
      {"update t set x = 1 where y = 2", "UPDATE T SET X = 1 WHERE Y = 2", "UPDATE T SET X = 1 WHERE Y = 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(One(c.oracle), c.sqlite) << c.oracle;
    EXPECT_EQ(One(c.oracle, Engine::Postgres), c.postgres) << c.oracle;
  }
}

// A BEGIN ... END text sets block and yields one op per statement. Here the single exclusive lock
// becomes a Lock op that carries the schema separately. Its SQL is a DELETE on the quoted bare
// table name whose WHERE 0 matches no row.
TEST(DialectTranslation, BlocksBecomeSteps) {
  const Program p = Translate(
      QStringLiteral("Begin \nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \nEnd; "), nullptr);
  ASSERT_TRUE(p.block);
  ASSERT_EQ(p.ops.size(), 1);
  EXPECT_EQ(p.ops[0].kind, Op::Lock);
  EXPECT_EQ(p.ops[0].lockSchema, "TALVO_MAT");
  EXPECT_EQ(p.ops[0].text.sql, R"(DELETE FROM "NOTA_SAIDA_SEQUENCIA" WHERE 0)");

  // The loop's body names fields of the loop record (reg.v, reg.id). These become positional
  // parameters ?1 and ?2, and their names are kept in text.params for binding per row. A call
  // without parentheses becomes a SELECT of the flattened routine, and COMMIT becomes its own op.
  const Program loop = Translate(QStringLiteral("BEGIN FOR reg IN (SELECT id, v FROM t WHERE k = :k) LOOP UPDATE u SET "
                                                "v = reg.v WHERE id = reg.id; END LOOP; "
                                                "TALVO.SET_NLS_PARAMETERS; COMMIT; END;"),
                                 nullptr);
  // Three ops, not four: the UPDATE lives in ops[0].body, not beside the loop.
  ASSERT_EQ(loop.ops.size(), 3);
  EXPECT_EQ(loop.ops[0].kind, Op::Loop);
  EXPECT_EQ(loop.ops[0].body[0].text.sql.toStdString(), "UPDATE U SET V = ?1 WHERE ID = ?2");
  EXPECT_EQ(loop.ops[0].body[0].text.params, QStringList({"REG.V", "REG.ID"}));
  EXPECT_EQ(loop.ops[1].text.sql.toStdString(), "SELECT TALVO__SET_NLS_PARAMETERS()");
  EXPECT_EQ(loop.ops[2].kind, Op::Commit);
  // Only the cursor query's :k reaches the program's params, upper-cased. The body's record fields
  // stay in the body's own list.
  EXPECT_EQ(loop.params, QStringList({"K"}));
}

namespace {

// T(A NUMBER, S VARCHAR2(10), D DATE, N NUMBER(3)) and U(B NUMBER, E DATE, V VARCHAR2).
class TypesCatalog : public Catalog {
 public:
  // The schema argument is ignored, and only the upper-case names T and U match. Conversions still
  // appear for "from t", so the translator asks in upper case. Any other table gets an empty hash,
  // which means no type is known.
  QHash<QString, QString> Columns(const QString&, const QString& table) const override {
    if (table == QLatin1String("T")) return {{"A", "NUMBER"}, {"S", "VARCHAR2(10)"}, {"D", "DATE"}, {"N", "NUMBER(3)"}};
    if (table == QLatin1String("U")) return {{"B", "NUMBER"}, {"E", "DATE"}, {"V", "VARCHAR2"}};
    return {};
  }
};

// Same as One, but for the server and with the catalog, which lives only for this call.
std::string OnServer(const char* sql) {
  const TypesCatalog catalog;
  return Translate(QString::fromUtf8(sql), &catalog, Engine::Postgres).ops.value(0).text.sql.toStdString();
}

}  // namespace

// The server refuses what Oracle converts by itself; the catalog's types tell where to convert.
TEST(DialectTranslation, TheServerGetsTheConversionsOracleMakesByItself) {
  // Here oracle is a description, sqlite the input and postgres the expected server text. Worked
  // case: in "s = a", S is VARCHAR2(10) and A is NUMBER, so the text side is wrapped in
  // ORA_TO_NUMBER. In "a = '5'" the literal stays as written. With D a DATE, "d - 1" becomes
  // ORA_ADD_DAYS(D, - (1)), and "d - u.e" (two dates) becomes ORA_DAYS_BETWEEN. Union NULLs are
  // cast to the other branch's column types: NUMBER to numeric, VARCHAR2 to text, DATE to
  // timestamp.
  const Case cases[] = {
      {"the literal '' is NULL", "select decode(a, 1, 'x', '') from t where s = ''",
       "SELECT CASE WHEN (A) IS NOT DISTINCT FROM (1) THEN ('x') ELSE (NULL) END FROM T WHERE S = NULL"},
      {"a text column compared with a number", "select 1 from t where s = a and a = '5' and s = :p",
       "SELECT 1 FROM T WHERE ORA_TO_NUMBER(S) = A AND A = '5' AND S = $1"},
      {"a text function compared with a number column",
       "select 1 from t, u where substr(t.s, 1, length(t.s) - 2) = u.b",
       "SELECT 1 FROM T, U WHERE ORA_TO_NUMBER(ORA_SUBSTR(T.S, 1, ORA_LENGTH(T.S) - 2)) = U.B"},
      {"a concatenation compared with a number", "select 1 from t where a = s || null",
       "SELECT 1 FROM T WHERE A = ORA_TO_NUMBER(ORA_CONCAT(ORA_TEXT(S), NULL))"},
      {"two texts or two numbers compare as they are", "select 1 from t, u where t.s = u.v and t.a = u.b",
       "SELECT 1 FROM T, U WHERE T.S = U.V AND T.A = U.B"},
      {"a text decoded by numbers is read as a number; by texts it stays",
       "select decode(s, 1, 'a', 2, 'b'), decode(s, 'x', 1), decode(a, 1, 2) from t",
       "SELECT CASE WHEN (ORA_TO_NUMBER(S)) IS NOT DISTINCT FROM (1) THEN ('a') WHEN (ORA_TO_NUMBER(S)) IS NOT "
       "DISTINCT FROM (2) THEN ('b') END, CASE WHEN (S) IS NOT DISTINCT FROM ('x') THEN (1) END, CASE WHEN (A) IS "
       "NOT DISTINCT FROM (1) THEN (2) END FROM T"},
      {"a date and days, and days between dates", "select d + n, d - 1, d - u.e, sysdate - d, 2 + d from t, u",
       "SELECT ORA_ADD_DAYS(D, N), ORA_ADD_DAYS(D, - (1)), ORA_DAYS_BETWEEN(D, U.E), "
       "ORA_DAYS_BETWEEN(ORA_SYSDATE(), D), ORA_ADD_DAYS(D, 2) FROM T"
       ", U"},
      {"days added twice", "select d + 1 + n from t", "SELECT ORA_ADD_DAYS(ORA_ADD_DAYS(D, 1), N) FROM T"},
      {"a product of days is added whole", "select d + n * 2, d - 7 * n from t",
       "SELECT ORA_ADD_DAYS(D, N * 2), ORA_ADD_DAYS(D, - (7 * N)) FROM T"},
      {"a product whose factor is the date adds nothing to a date", "select n * d + 1 from t",
       "SELECT N * D + 1 FROM T"},
      {"numbers add as numbers", "select a + n, a - 1 from t", "SELECT A + N, A - 1 FROM T"},
      {"the NULLs of later branches take the first branch's types",
       "select a, s, d from t union select distinct null, null, null from u",
       "SELECT A, S, D FROM T UNION SELECT DISTINCT CAST(NULL AS numeric), CAST(NULL AS text), "
       "CAST(NULL AS timestamp) FROM U"},
      {"a NULL of the first branch takes a later one's type, a literal tells its own",
       "select distinct null x, '' y, 0 z from u union all select a, s, null from t",
       "SELECT DISTINCT CAST(NULL AS numeric) X, CAST(NULL AS text) Y, 0 Z FROM U UNION ALL SELECT A, S, "
       "CAST(NULL AS numeric) FROM T"},
      {"a subquery in FROM gets a name", "select x.a from (select a from t) x, (select b from u) where x.a = 1",
       "SELECT X.A FROM (SELECT A FROM T) X, (SELECT B FROM U) SUBQUERY_1 WHERE X.A = 1"},
      {"the plain tables before an outer join are cross-joined",
       "select a.a from t a, u b, talvo_mat.w c where a.a = b.b(+) and c.k = a.a",
       "SELECT A.A FROM T A CROSS JOIN TALVO_MAT.W C LEFT JOIN U B ON (A.A = B.B) WHERE C.K = A.A"},
      {"ROWNUM numbers the rows", "select rownum, a from t", "SELECT (ROW_NUMBER() OVER ()), A FROM T"},
      {"a quoted upper-case name is the server's lower-case one", "select a \"Data\", s \"NOME\" from t",
       "SELECT A \"Data\", S \"nome\" FROM T"},
  };
  // The description is what a failure prints, since the input alone does not say which rule was
  // meant.
  for (const Case& c : cases) EXPECT_EQ(OnServer(c.sqlite), c.postgres) << c.oracle;
}

// On the server a block's lock stays a real LOCK TABLE with its schema. A package routine keeps
// its schema and joins package and name with a double underscore. :E becomes $1.
TEST(DialectTranslation, TheServersBlocksLockAndCallRoutinesByTwoPartNames) {
  const Program p =
      Translate(QStringLiteral("Begin \nlock table talvo_mat.nota_saida_sequencia in exclusive mode; "
                               "TALVO.PKG_TALVO.SET_EMPRESA(:E); TALVO.SET_NLS_PARAMETERS; COMMIT; End; "),
                nullptr, Engine::Postgres);
  ASSERT_EQ(p.ops.size(), 4);
  EXPECT_EQ(p.ops[0].kind, Op::Lock);
  EXPECT_EQ(p.ops[0].lockSchema, "TALVO_MAT");
  EXPECT_EQ(p.ops[0].text.sql, "LOCK TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE");
  EXPECT_EQ(p.ops[1].text.sql, "SELECT TALVO.PKG_TALVO__SET_EMPRESA($1)");
  EXPECT_EQ(p.ops[2].text.sql, "SELECT TALVO.SET_NLS_PARAMETERS()");
  EXPECT_EQ(p.ops[3].kind, Op::Commit);
  // A lock on a session table is pointed at pg_temp, like any other reference to that table.
  EXPECT_EQ(One("lock table talvo.clausula_in in exclusive mode", Engine::Postgres),
            "LOCK TABLE pg_temp.CLAUSULA_IN IN EXCLUSIVE MODE");

  const Program loop = Translate(QStringLiteral("BEGIN FOR reg IN (SELECT id, v FROM t WHERE k = :k) LOOP UPDATE u SET "
                                                "v = reg.v WHERE id = reg.id; END LOOP; END;"),
                                 nullptr, Engine::Postgres);
  ASSERT_EQ(loop.ops.size(), 1);
  EXPECT_EQ(loop.ops[0].kind, Op::Loop);
  // On the server the loop record's fields become $1 and $2, with their names kept as on SQLite.
  EXPECT_EQ(loop.ops[0].body[0].text.sql.toStdString(), "UPDATE U SET V = $1 WHERE ID = $2");
  EXPECT_EQ(loop.ops[0].body[0].text.params, QStringList({"REG.V", "REG.ID"}));
  EXPECT_EQ(loop.params, QStringList({"K"}));
}

// Each row's second field is a fragment the DialectError message must contain, checked on both
// engines. Some inputs are refused here while a near form is accepted elsewhere: ROWNUM in WHERE
// is refused though selecting ROWNUM translates, and a share-mode lock is refused though the
// exclusive one translates. A (+) mark combined with OR, on both sides, or beside an ANSI JOIN is
// refused.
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
  for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
    for (const Case& c : cases) {
      try {
        Translate(QString::fromUtf8(c.oracle), nullptr, engine);
        // Reached only when Translate returned without throwing. The engine is printed as its
        // integer value.
        ADD_FAILURE() << "accepted: " << c.oracle << " on " << int(engine);
      } catch (const DialectError& e) {
        // Tested with contains rather than equality, so the message may carry more than the named
        // cause.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.sqlite)))
            << c.oracle << " -> " << e.Message().toStdString() << " on " << int(engine);
      }
    }
  }
}

namespace {

// `open` n times, then `inner`, then `close` n times.
QString Nest(const char* open, const char* inner, const char* close, int n) {
  // For example, Nest("(", "1", ")", 3) gives "(((1)))".
  return QString::fromUtf8(open).repeated(n) + QString::fromUtf8(inner) + QString::fromUtf8(close).repeated(n);
}

// A label for failure output and a builder giving a statement nested n levels deep in one
// construct.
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
       // The outer BEGIN counts as one level. So statement(255) holds 254 loops and reaches 255
       // levels, and statement(256) holds 255 loops and reaches 256.
       return "BEGIN " + Nest("FOR r IN (SELECT 1 x FROM dual) LOOP ", "NULL; ", "END LOOP; ", n - 1) + "END;";
     }},
};

}  // namespace

// For every construct, 255 levels must translate. Both the first depth past that, 256, and one far
// beyond it, 10000, must be refused with the message naming the bound rather than by any other
// error.
TEST(DialectTranslation, NestingBeyondTheBoundIsRefusedByName) {
  const QString bound = QStringLiteral("nested deeper than 255 levels");
  for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
    // Tags every failure below with the engine's value.
    SCOPED_TRACE(int(engine));
    for (const Nesting& c : kNestings) {
      EXPECT_NO_THROW(Translate(c.statement(255), nullptr, engine)) << c.what;
      for (int n : {256, 10000}) {
        try {
          Translate(c.statement(n), nullptr, engine);
          ADD_FAILURE() << c.what << " " << n << " accepted";
        } catch (const DialectError& e) {
          EXPECT_TRUE(e.Message().contains(bound)) << c.what << ": " << e.Message().toStdString();
        }
      }
    }
    try {
      // 50000 open parentheses that never close must still fail on depth, not on the missing
      // closers. The bound is therefore met while the parentheses open.
      Translate("select " + QStringLiteral("(").repeated(50000), nullptr, engine);
      ADD_FAILURE() << "unclosed parentheses accepted";
    } catch (const DialectError& e) {
      EXPECT_TRUE(e.Message().contains(bound)) << e.Message().toStdString();
    }
    // END LOOP closes one level, not two: a long block of loops one after another is flat.
    EXPECT_NO_THROW(Translate(
        "BEGIN " + QStringLiteral("FOR r IN (SELECT 1 x FROM dual) LOOP NULL; END LOOP; ").repeated(1000) + "END;",
        nullptr, engine));
  }
}
