// The tables and columns the library's statements name, under the schemas they name them.

#include "standin/Fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Schema, ConfigTalvoHoldsOneRow) {
  standin::Fixture db;
  db.RunScript("INSERT INTO TALVO.CONFIG_TALVO (CALCULO_FATURAMENTO) VALUES ('METODO_C')");
  EXPECT_THROW(db.RunScript("INSERT INTO TALVO.CONFIG_TALVO (CALCULO_FATURAMENTO) VALUES ('METODO_E')"),
               std::runtime_error);
  EXPECT_EQ(db.Value("SELECT CALCULO_FATURAMENTO FROM TALVO.CONFIG_TALVO").toString(), "METODO_C");
}

TEST(Schema, AnEmptyConfigurationReadsNoRow) {
  standin::Fixture db;
  EXPECT_FALSE(db.Value("SELECT CONTROLA_FORMULARIO FROM TALVO.CONFIG_TALVO").isValid());
}

}  // namespace
