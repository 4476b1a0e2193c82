// Opening the stand-in on a server database: an empty one is filled, one that holds the stand-in is
// kept as it is, any other is refused and left alone.

#include "standin/server/ServerFixture.h"
#include "standin/server/ServerStandin.h"
#include "tests/TestServer.h"

#include <gtest/gtest.h>

namespace {

using standin::ServerFixture;

TEST(ServerStandin, FillsAnEmptyDatabaseAndKeepsAFilledOne) {
  ServerFixture db(TestServerConninfoFile(), ServerFixture::Content::Empty);
  ASSERT_TRUE(standin::IsEmptyDatabase(db.Session()));
  standin::OpenServerStandin(db.Conninfo());
  // A later session finds the tables and routines by their bare names, as the SQLite stand-in does.
  {
    standin::ServerSession later(db.Conninfo());
    later.Run(
        "INSERT INTO NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, "
        "'5101')");
    EXPECT_EQ(later.Value("SELECT codigo_natureza(1)").toString(), "5101");
  }
  standin::OpenServerStandin(db.Conninfo());
  EXPECT_EQ(db.Value("SELECT count(*) FROM talvo_mat.nota_saida").toInt(), 1);
  EXPECT_FALSE(standin::IsEmptyDatabase(db.Session()));
}

TEST(ServerStandin, RefusesADatabaseThatHoldsSomethingElse) {
  for (const char* other : {"CREATE TABLE public.clientes (id integer)", "CREATE SCHEMA vendas",
                            "CREATE FUNCTION public.f() RETURNS integer LANGUAGE sql AS 'SELECT 1'"}) {
    SCOPED_TRACE(other);
    ServerFixture db(TestServerConninfoFile(), ServerFixture::Content::Empty);
    db.RunScript(other);
    try {
      standin::OpenServerStandin(db.Conninfo());
      ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("holds tables of its own and no stand-in; it is left as it is"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(db.Value("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'talvo%'").toInt(), 0);
  }
}

}  // namespace
