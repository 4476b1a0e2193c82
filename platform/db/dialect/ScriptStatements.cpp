/*
 * Cuts a script into statements in one left-to-right scan in SplitScript. The scan jumps over
 * strings and quoted names with QuotedEnd, and over comments. It counts BEGIN and CASE words
 * against their END, so a ';' inside a block does not end a statement. After an END, NextWord
 * looks past blanks and comments to tell END LOOP and END IF, which close nothing counted here,
 * from END CASE. A line counter follows every stretch that is skipped, so each error names a line.
 */
#include "platform/db/dialect/ScriptStatements.h"

#include "platform/db/dialect/DialectError.h"

#include <utility>

namespace db::dialect {
namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// The next word after `i`, past blanks and comments, upper-cased (empty when none follows), and where it ends.
std::pair<QString, qsizetype> NextWord(const QString& s, qsizetype i) {
  while (i < s.size()) {
    if (s[i].isSpace()) {
      ++i;
    } else if (s.mid(i, 2) == QLatin1String("--")) {
      // A line comment leaves i on its newline, which the next turn skips as a blank; with no
      // newline the comment runs to the end and no word follows.
      i = s.indexOf(u'\n', i);
      if (i < 0) return {QString(), s.size()};
    } else if (s.mid(i, 2) == QLatin1String("/*")) {
      i = s.indexOf(QLatin1String("*/"), i + 2);
      if (i < 0) return {QString(), s.size()};
      i += 2;
    } else {
      break;
    }
  }
  qsizetype end = i;
  while (end < s.size() && IsWordChar(s[end])) ++end;
  return {s.mid(i, end - i).toUpper(), end};
}

}  // namespace

// Example: for 'it''s' opening at 0, the doubled quote at 3 and 4 is stepped over by ++j, and the
// lone quote at 6 returns 7.
qsizetype QuotedEnd(const QString& s, qsizetype i) {
  const QChar quote = s[i];
  for (qsizetype j = i + 1; j < s.size(); ++j) {
    if (s[j] != quote) continue;
    if (j + 1 < s.size() && s[j + 1] == quote) {
      ++j;
      continue;
    }
    return j + 1;
  }
  return -1;
}

QStringList SplitScript(const QString& s) {
  QStringList statements;
  qsizetype start = 0;
  int depth = 0;  // BEGIN and CASE not yet closed by their END
  int line = 1;
  // Line where the current statement began, reported when a block is still open at the end.
  int startLine = 1;
  const auto flush = [&](qsizetype end) {
    const QString statement = s.mid(start, end - start).trimmed();
    if (!statement.isEmpty()) statements << statement;
  };
  qsizetype i = 0;
  while (i < s.size()) {
    const QChar c = s[i];
    if (c == u'\n') {
      ++line;
      ++i;
    } else if (c == u'\'' || c == u'"') {
      const qsizetype end = QuotedEnd(s, i);
      if (end < 0)
        throw DialectError(QStringLiteral("%1 left open at line %2")
                               .arg(c == u'\'' ? QStringLiteral("string") : QStringLiteral("quoted name"))
                               .arg(line));
      line += int(s.mid(i, end - i).count(u'\n'));
      i = end;
    } else if (s.mid(i, 2) == QLatin1String("--")) {
      const qsizetype end = s.indexOf(u'\n', i);
      i = end < 0 ? s.size() : end;
    } else if (s.mid(i, 2) == QLatin1String("/*")) {
      const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
      if (end < 0) throw DialectError(QStringLiteral("comment left open at line %1").arg(line));
      line += int(s.mid(i, end - i).count(u'\n'));
      i = end + 2;
    } else if (IsWordChar(c) && (i == 0 || !IsWordChar(s[i - 1]))) {
      qsizetype end = i;
      while (end < s.size() && IsWordChar(s[end])) ++end;
      const QString word = s.mid(i, end - i).toUpper();
      if (word == u"BEGIN" || word == u"CASE") {
        ++depth;
      } else if (word == u"END" && depth > 0) {
        // END LOOP and END IF close what is not counted here; END CASE closes a CASE.
        const auto [next, nextEnd] = NextWord(s, end);
        // Example: END LOOP leaves depth alone, END CASE and a bare END lower it; LOOP, IF or CASE
        // after END is skipped so that CASE is not counted as a new opening.
        if (next != u"LOOP" && next != u"IF") --depth;
        if (next == u"LOOP" || next == u"IF" || next == u"CASE") {
          // The skipped stretch may hold comments and newlines, so the line counter follows it.
          line += int(s.mid(end, nextEnd - end).count(u'\n'));
          end = nextEnd;
        }
      }
      i = end;
    } else if (c == u';' && depth == 0) {
      flush(i);
      start = i + 1;
      startLine = line;
      ++i;
    } else {
      ++i;
    }
  }
  // Checked before the last flush, so a script with a block left open yields no statements at all.
  if (depth > 0) throw DialectError(QStringLiteral("block without END from line %1").arg(startLine));
  // Text after the last ';' is a statement too; a tail of blanks only is dropped by flush.
  flush(s.size());
  return statements;
}

}  // namespace db::dialect
