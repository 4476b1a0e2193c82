/*
 * Splits a script into statements line by line, and tells blocks and queries apart by the
 * statement's first word, read case-insensitively.
 */
#include "host/SqlScript.h"

#include <QRegularExpression>

#include <optional>

namespace host {

namespace {

QString FirstWord(const QString& statement) {
  // Leading spaces are skipped; a statement that starts with anything but a letter, such as a
  // comment or "(", has an empty first word and is neither a block nor a query.
  static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)"));
  return word.match(statement).captured(1).toUpper();
}

bool IsBlock(const QString& statement) {
  const QString w = FirstWord(statement);
  return w == u"BEGIN" || w == u"DECLARE";
}

}  // namespace

QStringList SplitStatements(const QString& script) {
  QStringList statements, lines;
  // Whether the statement being read is a block, known from its first line that is not blank.
  std::optional<bool> block;
  const auto flush = [&] {
    const QString s = lines.join(u'\n').trimmed();
    if (!s.isEmpty()) statements << s;
    lines.clear();
    block.reset();
  };
  for (const QString& line : script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    if (line.trimmed() == u"/") {
      flush();
      continue;
    }
    lines << line;
    if (!block && !line.trimmed().isEmpty()) block = IsBlock(line);
    // Only the last ";" of the line is cut: "SELECT 1;" becomes "SELECT 1".
    if (!block.value_or(false) && line.trimmed().endsWith(u';')) {
      QString& last = lines.last();
      last.truncate(last.lastIndexOf(u';'));
      flush();
    }
  }
  flush();
  return statements;
}

bool IsQuery(const QString& statement) {
  const QString w = FirstWord(statement);
  return w == u"SELECT" || w == u"WITH";
}

}  // namespace host
