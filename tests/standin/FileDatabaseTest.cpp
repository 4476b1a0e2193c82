// A stand-in kept in a folder, as the reference host keeps its demo database.

#include "standin/DbFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileDatabase, OneTableNamedUnderSeveralSchemasIsOneAgainAfterReopening) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // This temporary fixture writes the row and is destroyed at the end of the statement, before the
  // folder is opened again.
  standin::DbFixture("TALVO", folder.path())
      .RunScript("INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME) VALUES (1, 'SITIO')");

  standin::DbFixture reopened("TALVO", folder.path());
  // Each of the three schema names must reach the single row written under TALVO_COOP.
  for (const char* schema : {"TALVO_COOP", "TALVO_AGR", "TALVO_PEC"}) {
    const db::ResultSet rows = reopened.Connection().Run(
        QString("SELECT NOME FROM %1.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 1").arg(schema),
        [](const QString&) { return QVariant(); });
    ASSERT_EQ(rows.rows.size(), 1) << schema;
    EXPECT_EQ(rows.rows[0][0].toString(), "SITIO") << schema;
  }
}

}  // namespace
