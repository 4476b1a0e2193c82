// The stand-in under the database layer: the library's own Oracle texts reach its tables and routines.

#include "standin/DbFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The binder looks each placeholder up in upper case, so a map keyed "EMPRESA" answers :empresa. A
// name absent from the map gives an invalid QVariant.
db::Binder Params(const QVariantMap& values) {
  return [values](const QString& name) { return values.value(name.toUpper()); };
}

// Gives the first column of the first row, or an invalid QVariant when the statement returns no
// row.
QVariant First(db::Connection& connection, const QString& sql, const QVariantMap& params = {}) {
  const db::ResultSet result = connection.Run(sql, Params(params));
  return result.rows.isEmpty() ? QVariant() : result.rows.first().first();
}

TEST(DbFixture, RunsTheSessionPackageAsTheLibraryCallsIt) {
  standin::DbFixture db;
  // This is the Oracle block form the library writes. The company goes in as the double 4.0, and
  // Get_Empresa must still read back the integer 4.
  db.Connection().Run("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;", Params({{"EMPRESA", 4.0}}));
  EXPECT_EQ(First(db.Connection(), "select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual").toInt(), 4);
  EXPECT_NO_THROW(db.Connection().Run("BEGIN TALVO.SET_NLS_PARAMETERS; END;", Params({})));
}

TEST(DbFixture, OuterJoinsThroughTheRuralPropertyChainKeepEveryInvoice) {
  standin::DbFixture db;
  db.RunScript(R"(
        INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CEP) VALUES (7, 'SITIO', '87000-000');
        INSERT INTO TALVO_FIN.CEP VALUES ('87000-000', 1);
        INSERT INTO TALVO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'MARINGA', 'PR');
        INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_PROPRIEDADE_RURAL)
             VALUES (1, 1, 7), (2, 1, NULL);
        INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
                                                BASE_CALCULO) VALUES (1, 1, 1, 250);
    )");
  // The property is inserted under TALVO_COOP but joined under TALVO_PEC, so invoice 1 finds
  // MARINGA only if both names reach one table. Invoice 2 has no property, yet the (+) joins keep
  // it: NVL turns its missing city into '-', and BASE_ICMS gives 0 because it has no tax rows.
  const db::ResultSet result = db.Connection().Run(
      "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NVL(C.DESCRICAO, '-') CIDADE,"
      "       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS"
      "  FROM TALVO_MAT.NOTA_SAIDA, TALVO_PEC.PROPRIEDADE_RURAL, TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C"
      " WHERE NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)"
      "   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)"
      "   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)"
      " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
      Params({}));
  ASSERT_EQ(result.rows.size(), 2);
  EXPECT_EQ(result.rows[0][1].toString(), "MARINGA");
  EXPECT_DOUBLE_EQ(result.rows[0][2].toDouble(), 250);
  EXPECT_EQ(result.rows[1][1].toString(), "-");
  EXPECT_DOUBLE_EQ(result.rows[1][2].toDouble(), 0);
}

TEST(DbFixture, AStandinInAFolderIsCreatedOnceAndKeptBetweenConnections) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    // This first connection goes out of scope before the second one opens the same folder.
    auto connection = standin::OpenStandin(folder.path(), "TALVO");
    connection->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 41)",
                    Params({}));
  }
  // Max(41) + 1 gives 42 only if the row written before was kept, rather than the schema being
  // created anew.
  auto connection = standin::OpenStandin(folder.path(), "TALVO");
  EXPECT_EQ(First(*connection,
                  "Select Max(sequencia_nota) + 1 proxima_nota from talvo_mat.nota_saida_sequencia"
                  " where codigo_empresa = :empresa",
                  {{"EMPRESA", 1.0}})
                .toInt(),
            42);
}

}  // namespace
