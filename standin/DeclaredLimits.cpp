/*
 * Scans the DDL for CREATE TABLE, stepping over comments and quoted texts. For each table it reads
 * the items with ddl::Items, builds a CHECK for each column whose type declares a length or a
 * precision, and inserts those checks before the table's closing parenthesis. All other text is
 * copied unchanged.
 */
#include "standin/DeclaredLimits.h"

#include "standin/DdlText.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace standin {
namespace {

// The CHECK of one column definition, or "" when its type declares no limit.
QString CheckOf(const QString& table, const QString& definition) {
  // The name may be quoted or a bare word. The optional N covers NVARCHAR2 and NCHAR, and a BYTE
  // or CHAR after the length is accepted and ignored.
  static const QRegularExpression text(
      R"(^\s*("[^"]+"|\w+)\s+N?(?:VARCHAR2|VARCHAR|CHAR)\s*\(\s*(\d+)(?:\s+(?:BYTE|CHAR))?\s*\))",
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression number(
      R"(^\s*("[^"]+"|\w+)\s+(?:NUMBER|NUMERIC|DECIMAL)\s*\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?\))",
      QRegularExpression::CaseInsensitiveOption);
  const auto quoted = [](const QString& name) { return "'" + QString(name).remove(u'"') + "'"; };
  // Example: in table talvo.cliente, `"NOME" VARCHAR2(60)` gives CHECK
  // (STANDIN_FITS_TEXT('TALVO.CLIENTE.NOME', "NOME", 60)). Only the table name is upper-cased, and
  // the column keeps its quotes as the expression's reference.
  if (const auto m = text.match(definition); m.hasMatch())
    return QString("CHECK (STANDIN_FITS_TEXT(%1, %2, %3))")
        .arg(quoted(table + "." + m.captured(1)), m.captured(1), m.captured(2));
  // NUMBER(5) gets a scale of 0, and NUMBER(10,-2) keeps -2. NUMBER with no precision does not
  // match and gets no check.
  if (const auto m = number.match(definition); m.hasMatch())
    return QString("CHECK (STANDIN_FITS_NUMBER(%1, %2, %3, %4))")
        .arg(quoted(table + "." + m.captured(1)), m.captured(1), m.captured(2),
             m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3));
  return {};
}

}  // namespace

std::string WithDeclaredLimits(const std::string& ddl) {
  static const QRegularExpression create(R"(\bCREATE\s+TABLE\s+([\w.]+)\s*\()",
                                         QRegularExpression::CaseInsensitiveOption);
  const QString s = QString::fromStdString(ddl);
  QString out;
  qsizetype done = 0;
  for (qsizetype i = 0; i < s.size();) {
    const qsizetype past = ddl::Skip(s, i);
    if (past != i) {
      i = past;
      continue;
    }
    // Anchoring at `i` means a CREATE TABLE is matched only where it starts, after Skip has ruled
    // out a comment or quote there.
    const auto m = create.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch()) {
      ++i;
      continue;
    }
    qsizetype close = 0;
    QStringList checks;
    // capturedEnd() - 1 is the table's opening parenthesis, because the pattern ends with it.
    for (const QString& item : ddl::Items(s, m.capturedEnd() - 1, close))
      if (const QString check = CheckOf(m.captured(1).toUpper(), item); !check.isEmpty()) checks << check;
    // The text is copied up to but not including the closing parenthesis, and the checks follow
    // it. `done` then stays on that parenthesis, so the parenthesis and the rest are copied later.
    out += s.mid(done, close - done);
    for (const QString& check : checks) out += ",\n    " + check;
    if (!checks.isEmpty()) out += u'\n';
    done = close;
    i = close;
  }
  out += s.mid(done);
  return out.toStdString();
}

}  // namespace standin
