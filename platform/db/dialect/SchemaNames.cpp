/*
 * Decides where a schema-qualified name lives on each engine: a fixed list of application schemas
 * and two connection-private tables choose whether a schema is dropped, replaced by a temporary
 * schema or kept. MapNames scans a SQLite text character by character. It copies strings, comments
 * and numbers unchanged, and it rewrites each `schema.table` pair whose first name does not itself
 * follow a dot.
 */
#include "platform/db/dialect/SchemaNames.h"

namespace db::dialect {
namespace {

// Besides letters, digits and `_`, a name may contain `$` and `#`.
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// The end of the name or quoted name that starts at `i`, or `i` when none starts there.
qsizetype NameEnd(const QString& s, qsizetype i) {
  if (i >= s.size()) return i;
  if (s[i] == u'"') {
    for (qsizetype j = i + 1; j < s.size(); ++j) {
      if (s[j] != u'"') continue;
      if (j + 1 < s.size() && s[j + 1] == u'"') {
        ++j;
        continue;
      }
      return j + 1;
    }
    return i;
  }
  if (!s[i].isLetter() && s[i] != u'_') return i;
  qsizetype j = i;
  while (j < s.size() && IsNameChar(s[j])) ++j;
  return j;
}

// Unquoted names are upper-cased as Oracle folds them; quoted ones keep their case and turn
// doubled quotes into single ones.
QString Unquoted(const QString& name) {
  if (!name.startsWith(u'"')) return name.toUpper();
  return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
}

}  // namespace

const QStringList& Schemas() {
  // TALVO_PCP holds routines only.
  static const QStringList kSchemas = {"TALVO",      "TALVO_MAT", "TALVO_VEN", "TALVO_FIN", "TALVO_FIS",
                                       "TALVO_COOP", "TALVO_AGR", "TALVO_PEC", "TALVO_RH",  "TALVO_NFE"};
  return kSchemas;
}

bool IsPrivateTable(const QString& schema, const QString& table) {
  // Both parts are compared without regard to case.
  return schema.compare(QLatin1String("TALVO"), Qt::CaseInsensitive) == 0 &&
         (table.compare(QLatin1String("CLAUSULA_IN"), Qt::CaseInsensitive) == 0 ||
          table.compare(QLatin1String("TALVO_SESSION"), Qt::CaseInsensitive) == 0);
}

QString ServerSchema(const QString& schema, const QString& table) {
  return IsPrivateTable(schema, table) ? QStringLiteral("pg_temp") : schema;
}

QString MapSchema(const QString& schema, const QString& table) {
  if (IsPrivateTable(schema, table)) return QStringLiteral("temp");
  if (Schemas().contains(schema.toUpper())) return {};
  return schema;
}

QString MapNames(const QString& s) {
  QString out;
  out.reserve(s.size());
  qsizetype i = 0;
  bool afterDot = false;  // the name just read followed a dot: a column or a table's part, never a schema
  while (i < s.size()) {
    const QChar c = s[i];
    if (c == u'\'') {  // a string, its quotes doubled
      qsizetype j = i + 1;
      while (j < s.size() && !(s[j] == u'\'' && (j + 1 >= s.size() || s[j + 1] != u'\''))) j += s[j] == u'\'' ? 2 : 1;
      out += s.mid(i, j + 1 - i);
      i = j + 1;
      afterDot = false;
      continue;
    }
    if (c == u'-' && i + 1 < s.size() && s[i + 1] == u'-') {
      // A line comment is copied up to its newline, and the newline is then copied as an ordinary
      // character.
      const qsizetype end = s.indexOf(u'\n', i);
      const qsizetype j = end < 0 ? s.size() : end;
      out += s.mid(i, j - i);
      i = j;
      continue;
    }
    if (c == u'/' && i + 1 < s.size() && s[i + 1] == u'*') {
      const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
      const qsizetype j = end < 0 ? s.size() : end + 2;
      out += s.mid(i, j - i);
      i = j;
      continue;
    }
    const qsizetype end = NameEnd(s, i);
    if (end == i) {
      if (c.isDigit()) {  // a number is no name: 1.5 stays
        while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'.')) out += s[i++];
      } else {
        out += c;
        ++i;
      }
      // Marks a name that follows a dot. In `s.t.c` the pair s.t is mapped; the dot after it sets
      // afterDot, so c is copied as it stands.
      afterDot = c == u'.';
      continue;
    }
    const QString first = s.mid(i, end - i);
    const qsizetype second = end < s.size() && s[end] == u'.' ? NameEnd(s, end + 1) : end;
    // `second > end + 1` holds only when a name really follows the dot.
    if (!afterDot && second > end + 1) {
      const QString schema = MapSchema(Unquoted(first), Unquoted(s.mid(end + 1, second - end - 1)));
      // When the mapping gives back the same schema, ignoring case, the text is copied as written,
      // keeping its quoting. Otherwise an application schema's `X.T` becomes `T`, and a private
      // table's becomes `temp.T`.
      if (schema.compare(Unquoted(first), Qt::CaseInsensitive) != 0) {
        if (!schema.isEmpty()) out += schema + u'.';
        out += s.mid(end + 1, second - end - 1);
        i = second;
        afterDot = false;
        continue;
      }
    }
    out += first;
    i = end;
    afterDot = false;
  }
  return out;
}

}  // namespace db::dialect
