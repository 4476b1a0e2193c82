/*
 * Scanning helpers for DDL text. Skip finds where a comment or quoted text ends, with quotes
 * ending where db::dialect::QuotedEnd says. Every other function steps over what Skip finds, so
 * parentheses, commas and semicolons inside comments or quotes never split anything. Statements is
 * built on WithoutComments and SplitTopLevel.
 */
#include "standin/DdlText.h"

#include "platform/db/dialect/ScriptStatements.h"

#include <QRegularExpression>

#include <stdexcept>

namespace standin::ddl {

qsizetype Skip(const QString& s, qsizetype i) {
  // A "--" comment ends at its newline, and the newline itself is not skipped. A comment or quote
  // that is never closed runs to the end of the text.
  if (s.mid(i, 2) == u"--") {
    const qsizetype end = s.indexOf(u'\n', i);
    return end < 0 ? s.size() : end;
  }
  if (s.mid(i, 2) == u"/*") {
    const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
    return end < 0 ? s.size() : end + 2;
  }
  if (s[i] == u'\'' || s[i] == u'"') {
    const qsizetype end = db::dialect::QuotedEnd(s, i);
    return end < 0 ? s.size() : end;
  }
  return i;
}

namespace {

bool IsComment(const QString& s, qsizetype i) { return s.mid(i, 2) == u"--" || s.mid(i, 2) == u"/*"; }

}  // namespace

// Example: "(A NUMBER(5,2), B CHAR(1))" with `open` at 0 gives "A NUMBER(5,2)" and " B CHAR(1)",
// not trimmed. The comma inside NUMBER(5,2) is at depth 1, so it does not split. The parenthesis
// that closes at depth 0 ends the list.
QStringList Items(const QString& s, qsizetype open, qsizetype& close) {
  QStringList items;
  QString item;
  int depth = 0;
  for (qsizetype i = open + 1; i < s.size(); ++i) {
    const qsizetype past = Skip(s, i);
    if (past != i) {
      // Quoted texts stay in the item and comments are dropped.
      if (!IsComment(s, i)) item += s.mid(i, past - i);
      i = past - 1;
      continue;
    }
    const QChar c = s[i];
    if (c == u'(') ++depth;
    if (c == u')' && depth-- == 0) {
      close = i;
      items << item;
      return items;
    }
    if (c == u',' && depth == 0) {
      items << item;
      item.clear();
    } else {
      item += c;
    }
  }
  throw std::runtime_error("stand-in schema: a CREATE TABLE without its closing parenthesis");
}

QStringList SplitTopLevel(const QString& s, QChar separator) {
  QStringList items;
  QString item;
  int depth = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const qsizetype past = Skip(s, i);
    if (past != i) {
      item += s.mid(i, past - i);
      i = past - 1;
      continue;
    }
    const QChar c = s[i];
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    if (c == separator && depth == 0) {
      items << item.trimmed();
      item.clear();
    } else {
      item += c;
    }
  }
  // An empty or blank text gives an empty list. A trailing separator, as in "a;", adds an empty
  // last item, which Statements removes.
  if (!item.trimmed().isEmpty() || !items.isEmpty()) items << item.trimmed();
  return items;
}

QString WithoutComments(const QString& s) {
  QString out;
  for (qsizetype i = 0; i < s.size();) {
    const qsizetype past = Skip(s, i);
    if (past == i) {
      out += s[i++];
      continue;
    }
    if (!IsComment(s, i)) out += s.mid(i, past - i);
    i = past;
  }
  return out;
}

QStringList Statements(const QString& script) {
  static const QRegularExpression trigger(R"(^\s*CREATE\s+TRIGGER\b)", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression word(R"(\b(BEGIN|END)\b)", QRegularExpression::CaseInsensitiveOption);
  QStringList statements;
  // The pieces come already trimmed and without comments. Semicolons inside a trigger's body split
  // it into several pieces, and the pieces are joined again below.
  for (QString piece : SplitTopLevel(WithoutComments(script), u';')) {
    if (statements.isEmpty() || !trigger.match(statements.last()).hasMatch()) {
      statements << piece;
      continue;
    }
    // A trigger's body holds statements of its own: the trigger goes on until its BEGIN has its END.
    int open = 0;
    // Example: "CREATE TRIGGER t ... BEGIN UPDATE x SET a = 1" counts 1, so the next piece "END"
    // is appended. The statement then counts 0, and the piece after that starts a new statement.
    for (auto it = word.globalMatch(statements.last()); it.hasNext();)
      open += it.next().captured(1).compare(u"BEGIN", Qt::CaseInsensitive) == 0 ? 1 : -1;
    if (open > 0)
      statements.last() += QStringLiteral(";\n") + piece;
    else
      statements << piece;
  }
  statements.removeAll(QString());
  return statements;
}

}  // namespace standin::ddl
