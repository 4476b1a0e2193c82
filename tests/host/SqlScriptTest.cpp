#include "host/SqlScript.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitStatements, SemicolonsSlashesAndBlocks) {
  const QString script = QStringLiteral(
      "select 1 from dual;\n"
      "update t\n   set a = 1\n where b = 'x;y';\n"
      "\n"
      "BEGIN\n  update t set a = 2;\n  COMMIT;\nEND;\n/\n"
      "select 2 from dual\n/\r\n"
      "delete talvo.clausula_in where chave = 0");
  EXPECT_EQ(
      host::SplitStatements(script),
      (QStringList{QStringLiteral("select 1 from dual"), QStringLiteral("update t\n   set a = 1\n where b = 'x;y'"),
                   QStringLiteral("BEGIN\n  update t set a = 2;\n  COMMIT;\nEND;"),
                   QStringLiteral("select 2 from dual"), QStringLiteral("delete talvo.clausula_in where chave = 0")}));
}

TEST(SplitStatements, ABlockRunsToTheEndWithoutASlash) {
  EXPECT_EQ(host::SplitStatements(QStringLiteral("declare\n x number;\nbegin\n null;\nend;\n")),
            QStringList{QStringLiteral("declare\n x number;\nbegin\n null;\nend;")});
  EXPECT_TRUE(host::SplitStatements(QStringLiteral("\n  \n/\n")).isEmpty());
}

TEST(SplitStatements, ABlockIsKnownByItsFirstLineThatIsNotBlank) {
  EXPECT_EQ(host::SplitStatements(QStringLiteral("\n  \n  Begin\n  null;\nend;\n/\nselect 1 from dual;\n")),
            (QStringList{QStringLiteral("Begin\n  null;\nend;"), QStringLiteral("select 1 from dual")}));

  // A long block stays one statement; a long run of statements splits into each.
  QStringList body(100000, QStringLiteral("  null;"));
  const QString block = QStringLiteral("BEGIN\n") + body.join(u'\n') + QStringLiteral("\nEND;");
  EXPECT_EQ(host::SplitStatements(block + QStringLiteral("\n/\n")), QStringList{block});
  EXPECT_EQ(host::SplitStatements(QStringList(100000, QStringLiteral("select 1 from dual;")).join(u'\n')),
            QStringList(100000, QStringLiteral("select 1 from dual")));
}

TEST(IsQuery, ByTheFirstWord) {
  EXPECT_TRUE(host::IsQuery(QStringLiteral("  Select 1 from dual")));
  EXPECT_TRUE(host::IsQuery(QStringLiteral("with a as (select 1 x from dual) select x from a")));
  EXPECT_FALSE(host::IsQuery(QStringLiteral("update t set a = 1")));
  EXPECT_FALSE(host::IsQuery(QStringLiteral("BEGIN null; END;")));
}

}  // namespace
