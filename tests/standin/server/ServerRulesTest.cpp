// The application database's rules for what is stored hold on both engines: a text longer than its
// column is refused and leaves nothing, and an empty text is stored as NULL.

#include "standin/DbFixture.h"
#include "standin/server/ServerFixture.h"
#include "tests/TestServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One engine as the rules see it: statements that run or throw, and a value read back. On SQLite they go
// through the database layer, as the library's do; the server's tables keep the rules themselves.
struct Engine {
  const char* name;
  std::function<void(const QString&)> run;
  std::function<QVariant(const QString&)> value;
};

template <typename Each>
void OnBothEngines(Each each) {
  standin::DbFixture sqlite;
  standin::ServerFixture server(TestServerConninfoFile());
  const auto run = [&](const QString& script) {
    for (const QString& s : script.split(u';', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) sqlite.Connection().Run(s, [](const QString&) { return QVariant(); });
  };
  const auto value = [&](const QString& sql) {
    const db::ResultSet result = sqlite.Connection().Run(sql, [](const QString&) { return QVariant(); });
    return result.rows.isEmpty() ? QVariant() : result.rows.first().first();
  };
  const Engine engines[] = {
      {"sqlite", run, value},
      {"server", [&](const QString& s) { server.RunScript(s); }, [&](const QString& s) { return server.Value(s); }},
  };
  for (const Engine& engine : engines) {
    SCOPED_TRACE(engine.name);
    each(engine);
  }
}

bool Refused(const Engine& engine, const QString& sql) {
  try {
    engine.run(sql);
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

TEST(ServerRules, ATextLongerThanItsColumnIsRefusedOnBothEngines) {
  OnBothEngines([](const Engine& db) {
    // CODIGO_CONDICAO_PAGAMENTO is VARCHAR2(10); an accented letter is one character.
    const struct {
      const char* text;
      bool fits;
    } cases[] = {
        {"15/30/45/6", true}, {"ÇÃO/30/45/", true}, {"15/30/45/60", false}, {"15/30/45/60/75", false}, {"Ç", true},
    };
    int key = 0;
    for (const auto& c : cases) {
      const QString insert = QStringLiteral(
                                 "INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
                                 "CODIGO_CONDICAO_PAGAMENTO) VALUES (%1, '%2')")
                                 .arg(++key)
                                 .arg(QString::fromUtf8(c.text));
      EXPECT_EQ(Refused(db, insert), !c.fits) << c.text;
    }
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM TALVO_VEN.CONDICAO_PAGAMENTO").toInt(), 3);
    EXPECT_TRUE(Refused(db, "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = '28/35/42/49'"));
    EXPECT_EQ(db.value("SELECT CODIGO_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO"
                       " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2")
                  .toString(),
              QString::fromUtf8("ÇÃO/30/45/"));
  });
}

TEST(ServerRules, AnEmptyTextIsStoredAsNullOnBothEngines) {
  OnBothEngines([](const Engine& db) {
    db.run(R"(
        INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA, UF) VALUES (1, '', 'X', 'PR');
        INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO) VALUES (7, '', 'SITIO');
        INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, ESPECIE) VALUES (1, '');
        UPDATE TALVO_VEN.ENTIDADE SET UF = 'SC', FANTASIA = 'Y', NOME = '' WHERE ID_ENTIDADE = 1;
        UPDATE TALVO_VEN.ENTIDADE SET FANTASIA = '' WHERE ID_ENTIDADE = 1;
    )");
    const struct {
      const char* query;
      int count;
    } cases[] = {
        {"SELECT COUNT(*) FROM TALVO_VEN.ENTIDADE WHERE NOME IS NULL AND FANTASIA IS NULL AND UF = 'SC'", 1},
        {"SELECT COUNT(*) FROM TALVO_VEN.ENTIDADE WHERE NOME = '' OR FANTASIA = ''", 0},
        {"SELECT COUNT(*) FROM TALVO_PEC.PROPRIEDADE_RURAL WHERE NOME IS NULL AND ENDERECO = 'SITIO'", 1},
        {"SELECT COUNT(*) FROM TALVO_FIS.INCONSISTENCIA_PENDENTE WHERE ESPECIE IS NULL", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(db.value(c.query).toInt(), c.count) << c.query;
  });
}

}  // namespace
