#include "tests/standin/OracleStatement.h"

#include <stdexcept>

TEST_P(OracleStatement, RunsOnTheStandInDatabase) {
  standin::DbFixture db;
  try {
    db.Connection().Run(QString::fromUtf8(GetParam()), [](const QString&) { return QVariant(); });
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
}
