// A stand-in kept in files, one per schema, as the reference host keeps its demo database.

#include "standin/Standin.h"

#include <sqlite3.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

sqlite3* OpenFolder(const QString& folder) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open((folder + "/TALVO.db").toUtf8().constData(), &db), SQLITE_OK);
  for (const QString& schema : standin::AttachedSchemas()) {
    const QString attach = QString("ATTACH '%1/%2.db' AS %2").arg(folder, schema);
    EXPECT_EQ(sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
  }
  standin::Install(db);
  return db;
}

TEST(FileDatabase, TheAliasesWorkAgainAfterReopening) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  sqlite3* db = OpenFolder(folder.path());
  standin::CreateSchema(db);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME)"
                         " VALUES (1, 'SITIO')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  db = OpenFolder(folder.path());
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT NOME FROM TALVO_AGR.PROPRIEDADE_RURAL", -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "SITIO");
  sqlite3_finalize(statement);
  EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

}  // namespace
