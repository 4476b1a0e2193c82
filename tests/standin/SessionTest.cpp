// TALVO.PKG_TALVO keeps the session's current company per connection.

#include "standin/Fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PkgTalvo, TheCompanyIsNullUntilSetAndThenWhatWasSet) {
  standin::Fixture db;
  EXPECT_TRUE(db.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").isNull());
  // The company is set with 4.0 and read back as the integer 4.
  db.RunScript("SELECT TALVO__PKG_TALVO__SET_EMPRESA(4.0)");
  EXPECT_EQ(db.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").toInt(), 4);
  // A second SET replaces the first.
  db.RunScript("SELECT TALVO__PKG_TALVO__SET_EMPRESA(2)");
  EXPECT_EQ(db.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").toInt(), 2);
}

TEST(PkgTalvo, EachConnectionHasItsOwnCompany) {
  // Two fixtures are two connections, and each keeps the company it was given.
  standin::Fixture first;
  standin::Fixture second;
  first.RunScript("SELECT TALVO__PKG_TALVO__SET_EMPRESA(5)");
  second.RunScript("SELECT TALVO__PKG_TALVO__SET_EMPRESA(6)");
  EXPECT_EQ(first.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").toInt(), 5);
  EXPECT_EQ(second.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").toInt(), 6);
}

TEST(PkgTalvo, ARollbackDoesNotUndoTheCompany) {
  standin::Fixture db;
  // The company is kept outside the transaction, so the ROLLBACK leaves 3 in place.
  db.RunScript("BEGIN; SELECT TALVO__PKG_TALVO__SET_EMPRESA(3); ROLLBACK;");
  EXPECT_EQ(db.Value("SELECT TALVO__PKG_TALVO__GET_EMPRESA()").toInt(), 3);
}

TEST(SetNlsParameters, RunsWithoutError) {
  standin::Fixture db;
  EXPECT_NO_THROW(db.RunScript("SELECT TALVO__SET_NLS_PARAMETERS()"));
}

}  // namespace
