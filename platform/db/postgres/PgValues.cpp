/*
 * Converts values between the driver's QVariants and the PostgreSQL server's text form.
 * ParameterText renders each bound value as untyped text. KindOf picks, once per result column,
 * how that column's text is read from its type OID. FillCell and CellValue then decode each cell
 * by that kind, and both go through WholeNumber and DayNumber, so a row set and a ResultSet read
 * the same text alike. OracleTypeName and ColumnName restate the server's type and column names
 * the way Oracle spells them.
 */
#include "platform/db/postgres/PgValues.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

#include "platform/db/Connection.h"
#include "platform/rtl/DateTime.h"

namespace db::postgres {
namespace {

// The server's type OIDs, fixed in its catalog.
constexpr unsigned int kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
                       kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

// Reads exactly n ASCII digits with no check; callers pass only the fixed positions of the
// server's date layout, which hold digits.
int Digits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
  return v;
}

}  // namespace

QByteArray ParameterText(const QVariant& v, bool& null) {
  null = false;
  if (!v.isValid() || v.isNull()) {
    null = true;
    return {};
  }
  if (v.userType() == qMetaTypeId<DriverDate>()) {
    // Whole seconds, as a DATE holds them: the time of day rounded to the nearest one.
    const double days = v.value<DriverDate>().days;
    // The day's fraction rounds to whole seconds and may round up to a full day: days 10.999999
    // gives 86399.91 s, rounded to 86400, so the day becomes 11 at 00:00:00 rather than day 10 at
    // 24:00:00.
    double day = std::floor(days);
    long long seconds = std::llround((days - day) * 86400.0);
    if (seconds >= 86400) {
      day += 1;
      seconds -= 86400;
    }
    int y, mo, d;
    rtl::DecodeDate(day, y, mo, d);
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(mo, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(int(seconds / 3600), 2, 10, QLatin1Char('0'))
        .arg(int(seconds / 60 % 60), 2, 10, QLatin1Char('0'))
        .arg(int(seconds % 60), 2, 10, QLatin1Char('0'))
        .toLatin1();
  }
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      // Infinity and NaN have no shortest form, so they take QByteArray::number's default text.
      if (!std::isfinite(d)) return QByteArray::number(d);
      // The shortest text that reads back as the same double: 0.1 stays '0.1'.
      return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    // Bool falls in with the integers and is sent as 1 or 0.
    case QMetaType::Bool: return QByteArray::number(v.toLongLong());
    default: {
      const QString text = v.toString();
      if (text.isEmpty()) null = true;
      return text.toUtf8();
    }
  }
}

ColumnKind KindOf(unsigned int oid) {
  switch (oid) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return ColumnKind::Integer;
    case kNumeric: return ColumnKind::Decimal;
    case kFloat4:
    case kFloat8: return ColumnKind::Real;
    case kDate:
    case kTimestamp:
    case kTimestampTz: return ColumnKind::Date;
    case kBool: return ColumnKind::Boolean;
    default: return ColumnKind::Text;  // varchar, text, char and the types of extensions, whose OIDs vary
  }
}

double DayNumber(const char* p, int n) {
  // 'YYYY-MM-DD', then ' HH:MM:SS' and a fraction; a zone (timestamptz) after them is the session's own.
  if (n < 10) return 0;
  // Fixed offsets: year at 0..3, month at 5..6, day at 8..9. Text shorter than ten characters
  // yields 0.
  double days = rtl::EncodeDate(Digits(p, 4), Digits(p + 5, 2), Digits(p + 8, 2));
  if (n >= 19) {
    // The time adds a fraction of a day: '12:00:00' is 43200 s, half a day. Fraction digits stop
    // at the first non-digit, so a zone suffix is skipped: '.25' adds 0.25 s.
    double seconds = Digits(p + 11, 2) * 3600.0 + Digits(p + 14, 2) * 60.0 + Digits(p + 17, 2);
    if (n > 20 && p[19] == '.') {
      double scale = 0.1;
      for (int i = 20; i < n && p[i] >= '0' && p[i] <= '9'; ++i, scale /= 10) seconds += (p[i] - '0') * scale;
    }
    days += seconds / 86400.0;
  }
  return days;
}

namespace {

// A decimal with no fraction (or only zeros after the point) that fits a 64-bit integer.
bool WholeNumber(const char* p, int n, qint64& value) {
  int i = 0;
  bool negative = false;
  if (i < n && (p[i] == '-' || p[i] == '+')) negative = p[i++] == '-';
  // A lone sign, or empty text, is no number.
  if (i == n) return false;
  qint64 v = 0;
  int digits = 0;
  for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i, ++digits) {
    // At most 18 digits keep v below 10^18, under qint64's maximum, so it never overflows. A
    // longer number returns false and is read by strtod as a double.
    if (digits >= 18) return false;
    v = v * 10 + (p[i] - '0');
  }
  if (digits == 0) return false;
  // '123.000' is whole (123); '123.50', '1e5' or any trailing character fails and falls to the
  // Real reading.
  if (i < n && p[i] == '.') {
    for (++i; i < n; ++i)
      if (p[i] != '0') return false;
  }
  if (i != n) return false;
  value = negative ? -v : v;
  return true;
}

}  // namespace

void FillCell(RowSet& rows, RowSet::Cell& cell, ColumnKind kind, const char* text, int size) {
  qint64 whole = 0;
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Decimal:
      if (WholeNumber(text, size, whole)) {
        cell.kind = RowSet::Cell::Integer;
        cell.integer = whole;
        return;
      }
      // A numeric with a fraction, or with more than 18 digits, becomes a double.
      [[fallthrough]];
    case ColumnKind::Real:
      cell.kind = RowSet::Cell::Real;
      cell.real = std::strtod(text, nullptr);
      return;
    case ColumnKind::Date:
      cell.kind = RowSet::Cell::Real;
      cell.real = DayNumber(text, size);
      return;
    case ColumnKind::Boolean:
      cell.kind = RowSet::Cell::Integer;
      // The server's text for a bool is 't' or 'f'; only 't' counts as 1.
      cell.integer = text[0] == 't' ? 1 : 0;
      return;
    case ColumnKind::Text: rows.SetText(cell, text, std::size_t(size)); return;
  }
}

QVariant CellValue(ColumnKind kind, const char* text, int size) {
  qint64 whole = 0;
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Decimal:
      if (WholeNumber(text, size, whole)) return QVariant(whole);
      [[fallthrough]];
    case ColumnKind::Real: return QVariant(std::strtod(text, nullptr));
    case ColumnKind::Date: return QVariant(DayNumber(text, size));
    case ColumnKind::Boolean: return QVariant(qint64(text[0] == 't' ? 1 : 0));
    case ColumnKind::Text: break;
  }
  return QVariant(QString::fromUtf8(text, size));
}

QString OracleTypeName(const QString& serverType) {
  static const QRegularExpression numeric(QStringLiteral("^numeric(\\(.*\\))?$"));
  static const QRegularExpression varchar(QStringLiteral("^character varying(\\(.*\\))?$"));
  static const QRegularExpression character(QStringLiteral("^character(\\(.*\\))?$"));
  QRegularExpressionMatch m;
  // Each pattern keeps the parenthesised size as captured: 'numeric(10,2)' becomes NUMBER(10,2),
  // and plain 'numeric' becomes NUMBER. A type that matches none of the cases is upper-cased as it
  // stands, so 'boolean' gives BOOLEAN.
  if ((m = numeric.match(serverType)).hasMatch()) return QStringLiteral("NUMBER") + m.captured(1);
  if ((m = varchar.match(serverType)).hasMatch()) return QStringLiteral("VARCHAR2") + m.captured(1);
  if ((m = character.match(serverType)).hasMatch()) return QStringLiteral("CHAR") + m.captured(1);
  if (serverType.startsWith(QLatin1String("timestamp")) || serverType == QLatin1String("date"))
    return QStringLiteral("DATE");
  if (serverType == QLatin1String("integer") || serverType == QLatin1String("bigint") ||
      serverType == QLatin1String("smallint"))
    return QStringLiteral("INTEGER");
  if (serverType == QLatin1String("text")) return QStringLiteral("VARCHAR2");
  if (serverType == QLatin1String("double precision") || serverType == QLatin1String("real"))
    return QStringLiteral("FLOAT");
  return serverType.toUpper();
}

QString ColumnName(const char* name) {
  const QString n = QString::fromUtf8(name);
  // Only an all-lower-case name counts as folded: 'total' becomes TOTAL, while 'Total' or 'TOTAL'
  // is returned unchanged.
  return n == n.toLower() ? n.toUpper() : n;
}

}  // namespace db::postgres
