#include "tests/standin/LibraryStatement.h"

#include "platform/db/dialect/SchemaNames.h"

TEST_P(LibraryStatement, PreparesOnTheStandInDatabase) {
  standin::Fixture db;
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v2(
      db.Handle(), db::dialect::MapNames(QString::fromUtf8(GetParam())).toUtf8().constData(), -1, &statement, nullptr);
  EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db.Handle());
  sqlite3_finalize(statement);
}
