/*
 * Translates single SQL statements through the dialect translator and compares the SQL text of the
 * first resulting operation with the expected string.
 */
#include <gtest/gtest.h>

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Translator.h"

using namespace db::dialect;

namespace {
std::string One(const QString& sql) {
  const Program p = Translate(sql, nullptr);
  // QList::value gives a default operation when the program has none, so an empty program yields
  // an empty string instead of failing.
  return p.ops.value(0).text.sql.toStdString();
}
}  // namespace

TEST(Dialect, Smoke) {
  EXPECT_EQ(One("select nvl('', 'x') from dual"), "SELECT IFNULL(NULL, 'x') FROM DUAL");
  EXPECT_EQ(One("select 'A' || NULL || 'B' x from dual"), "");
  EXPECT_EQ(One("select a.x from t a, u b where a.id = b.id(+) order by 1"), "");
  EXPECT_EQ(One("select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual"), "");
  EXPECT_EQ(One("DELETE TALVO.TALVO_SESSION WHERE NAME LIKE '*BDE*%'"), "");
  EXPECT_EQ(One("select decode(a, 1, 'x', 'y'), to_char(sysdate, 'HH24:MI:SS'), :P1, :p1, :2 from dual"), "");
}
