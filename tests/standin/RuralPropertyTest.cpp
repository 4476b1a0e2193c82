// The rural property is one table named under three schemas.

#include "standin/Fixture.h"

#include <gtest/gtest.h>

namespace {

class RuralProperty : public ::testing::Test {
 protected:
  // Each test starts from two properties. Property 7 has a number, a postal code and through it a
  // city; property 8 has only its address, with NUMERO NULL.
  void SetUp() override {
    db.RunScript(R"(
            INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, NUMERO, CEP, INSCRICAO_PRODUTOR)
                 VALUES (7, 'SITIO BOA VISTA', 'KM 12', '87000-000', 'P-123');
            INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO) VALUES (8, 'FAZENDA AGUA LIMPA');
            INSERT INTO TALVO_FIN.CIDADE VALUES (1, 4115200, 'MARINGA', 'PR');
            INSERT INTO TALVO_FIN.CEP VALUES ('87000-000', 1);
        )");
  }
  standin::Fixture db;
};

TEST_F(RuralProperty, EverySchemaSeesTheSameRows) {
  // The rows were written under TALVO_COOP only, and the other two names must read the same two
  // rows.
  for (const char* schema : {"TALVO_COOP", "TALVO_AGR", "TALVO_PEC"}) {
    SCOPED_TRACE(schema);
    EXPECT_EQ(db.Value(QString("SELECT ENDERECO FROM %1.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8").arg(schema))
                  .toString(),
              "FAZENDA AGUA LIMPA");
    EXPECT_EQ(db.Value(QString("SELECT COUNT(*) FROM %1.PROPRIEDADE_RURAL").arg(schema)).toInt(), 2);
  }
}

TEST_F(RuralProperty, ALaterChangeShowsUnderEveryName) {
  // The row is written under one name and read under another in the same connection, with nothing
  // reopened between.
  db.RunScript("UPDATE TALVO_COOP.PROPRIEDADE_RURAL SET NUMERO = 'S/N' WHERE ID_PROPRIEDADE_RURAL = 8");
  EXPECT_EQ(db.Value("SELECT NUMERO FROM TALVO_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8").toString(),
            "S/N");
}

// The chain of the standalone-invoice header: invoice -> property(+) -> postal code(+) -> city(+).
TEST_F(RuralProperty, OuterJoinsThroughAnotherSchemasNameKeepTheRowsWithoutProperty) {
  db.RunScript(R"(
        INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_PROPRIEDADE_RURAL)
             VALUES (1, 1, 7), (2, 1, NULL), (3, 1, 8);
    )");
  // Invoice 2 has no property, and invoice 3's property has no postal code; the LEFT JOINs keep
  // both. Concatenating with a NULL gives NULL, which COALESCE turns into '-', so invoice 3 also
  // shows '-' for its address because its NUMERO is NULL.
  const QString sql = R"(
        SELECT group_concat(R, ';') FROM (
        SELECT N.SEQUENCIAL_NOTA_SAIDA || ':' || COALESCE(P.ENDERECO || ' ' || P.NUMERO, '-')
               || ':' || COALESCE(C.DESCRICAO || '/' || C.UF, '-') R
          FROM TALVO_MAT.NOTA_SAIDA N
          LEFT JOIN TALVO_PEC.PROPRIEDADE_RURAL P ON N.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL
          LEFT JOIN TALVO_FIN.CEP CEP ON P.CEP = CEP.CEP
          LEFT JOIN TALVO_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE
         ORDER BY N.SEQUENCIAL_NOTA_SAIDA))";
  EXPECT_EQ(db.Value(sql).toString(), "1:SITIO BOA VISTA KM 12:MARINGA/PR;2:-:-;3:-:-");
}

TEST_F(RuralProperty, ConstraintsOfEveryKindSelectTheRightRows) {
  // Comparisons, LIKE and IS NULL work through a third schema's name. Of ids 7 and 8, one is above
  // 7 and both are at most 8; only 7's address starts with SITIO, and only 8 lacks NUMERO.
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL > 7").toInt(), 1);
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL <= 8").toInt(), 2);
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_AGR.PROPRIEDADE_RURAL WHERE ENDERECO LIKE 'SITIO%'").toInt(), 1);
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_AGR.PROPRIEDADE_RURAL WHERE NUMERO IS NULL").toInt(), 1);
}

}  // namespace
