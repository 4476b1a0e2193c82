#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace rtl {
namespace {

class StringListFile : public testing::Test {
 protected:
  QByteArray Bytes() const {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  void Write(const QByteArray& bytes) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir dir;
  QString path = dir.filePath("lista.txt");
};

TEST_F(StringListFile, SavesOneBytePerCharacterWithCrLfAfterEveryLine) {
  TStringList list;
  list.Add("Ação €");
  list.Add("");
  list.Add("ok \u4E2D");  // not in the code page
  list.SaveToFile(path);
  EXPECT_EQ(Bytes(), QByteArray("A\xE7\xE3o \x80\r\n\r\nok ?\r\n"));
}

TEST_F(StringListFile, ReadsAnyLineBreakAndDetectsTheByteOrderMark) {
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n", {"a", ""}},
      {"", {}},
      {"A\xE7\xE3o \x80", {"Ação €"}},
      {"\x81\x9F\xA0\xFF", {QStringLiteral("\u0081Ÿ\u00A0ÿ")}},  // 0x81 is undefined: read as Latin-1
      {"a\r\r\nb\n\nc\n", {"a", "", "b", "", "c"}},
      // Control characters that are no break, and code-page bytes, well past the first eight of a line.
      {"tabs\tand\x0B\x0C\x01 feeds stay\r\nlonger than a word: A\xE7\xE3o \x80\x8A\nend",
       {QStringLiteral("tabs\tand\u000B\u000C\u0001 feeds stay"), QStringLiteral("longer than a word: Ação €Š"),
        "end"}},
      {"\xEF\xBB\xBF"
       "A\xC3\xA7\xC3\xA3o\r\n",
       {"Ação"}},
      {QByteArray("\xFF\xFE"
                  "a\0\r\0\n\0b\0",
                  10),
       {"a", "b"}},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    TStringList list;
    list.Add("old");
    list.LoadFromFile(path);
    EXPECT_EQ(list.Lines(), c.lines) << c.bytes.toHex().toStdString();
  }
}

// A file far longer than any piece read at a time, each kind of break at every position in turn: also a
// CR LF split between two pieces is one break.
TEST_F(StringListFile, ReadsALongFileWithEveryBreakAtEveryPosition) {
  for (int recuo = 0; recuo < 7; ++recuo) {
    QByteArray bytes(recuo, 'x');
    QStringList lines{QString(recuo, u'x') + u'a'};
    bytes += "a\r\n";
    for (int i = 0; i < 100000; ++i) {
      bytes += "a\r\nb\nc\r";
      lines << "a"
            << "b"
            << "c";
    }
    Write(bytes);
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.Lines(), lines) << recuo;
  }
}

// Lines longer than the pieces read at a time, between short ones and at the very end without a break.
TEST_F(StringListFile, ReadsLinesLongerThanAPiece) {
  const QByteArray longa(200001, 'y'), maior(300007, 'z');
  Write("a\r\n" + longa + "\r\nb\n" + maior + "\r\n" + longa);
  TStringList list;
  list.LoadFromFile(path);
  EXPECT_EQ(list.Lines(), (QStringList{"a", QString::fromLatin1(longa), "b", QString::fromLatin1(maior),
                                       QString::fromLatin1(longa)}));
}

TEST_F(StringListFile, FailsClearlyOnAFileItCannotOpen) {
  TStringList list;
  EXPECT_THROW(list.LoadFromFile(dir.filePath("none.txt")), Exception);
  EXPECT_THROW(list.SaveToFile(dir.filePath("no/such/dir.txt")), Exception);
}

}  // namespace
}  // namespace rtl
