/*
 * Implements Oracle-style SQL functions as SQLite user functions named ORA_*, each described by a
 * table entry holding its name, its argument-count bounds, its implementation and whether SQLite
 * may treat it as deterministic. RegisterFunctions registers every entry on a connection, together
 * with a heap Binding that pairs the entry with that connection's FunctionContext. Every call runs
 * through Call, which checks the argument count and turns thrown exceptions into the statement's
 * error. Helpers read SQLite values as text or numbers, and results follow Oracle in returning an
 * empty text as NULL and an integral number as an integer.
 */
#include "platform/db/sqlite/Functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/db/sqlite/OracleFormat.h"
#include "platform/rtl/DateTime.h"

namespace db::sqlite {
namespace {

using Args = sqlite3_value**;

bool Null(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }
bool Numeric(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT;
}

QString Text(sqlite3_value* v) {
  if (Numeric(v)) return NumberText(sqlite3_value_double(v));
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// Text is parsed by ParseNumber; a failure such as '12a' throws, and Call reports it as the
// statement's error.
double Number(sqlite3_value* v) {
  if (Numeric(v)) return sqlite3_value_double(v);
  const QString t = Text(v);
  const auto n = ParseNumber(t);
  if (!n) throw std::invalid_argument(QStringLiteral("invalid number: '%1'").arg(t).toStdString());
  return *n;
}

// Integer arguments (positions, lengths, places) saturate at int's range: beyond it they mean
// "past any text or digit" just as its ends do.
int Int(sqlite3_value* v) {
  // Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2; NaN is refused because it has no
  // integer, and 1e12 saturates at int's maximum.
  const double n = std::trunc(Number(v));
  if (std::isnan(n)) throw std::invalid_argument("invalid number: NaN");
  return int(std::clamp(n, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The longest text a function result may be, as Oracle's VARCHAR2 in SQL.
constexpr int kMaxTextLength = 4000;

// An empty result becomes NULL, as Oracle has no empty text; SQLITE_TRANSIENT makes SQLite copy
// the bytes, since utf8 is destroyed on return.
void ResultText(sqlite3_context* ctx, const QString& s) {
  if (s.isEmpty()) {
    sqlite3_result_null(ctx);
    return;
  }
  const QByteArray utf8 = s.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void ResultNumber(sqlite3_context* ctx, double v) {
  // Whole values below 9e15 in magnitude are returned as 64-bit integers, so 3.0 is stored as 3;
  // fractional or larger values stay doubles.
  if (v == std::trunc(v) && std::fabs(v) < 9e15) {
    sqlite3_result_int64(ctx, qint64(v));
  } else {
    sqlite3_result_double(ctx, v);
  }
}

bool AnyNull(int argc, Args argv) {
  for (int i = 0; i < argc; ++i)
    if (Null(argv[i])) return true;
  return false;
}

using Fn = void (*)(sqlite3_context*, int, Args);

// One registered function: the name SQLite knows it by, the inclusive bounds Call checks argc
// against, and its implementation.
struct Entry {
  const char* name;
  int minArgs;
  int maxArgs;
  Fn fn;
  bool deterministic;
};

// What each registration carries: its entry and the connection's state.
struct Binding {
  const Entry* entry;
  FunctionContext* context;
};

// The connection's state behind a call, reached through the Binding given at registration.
FunctionContext* Context(sqlite3_context* ctx) { return static_cast<Binding*>(sqlite3_user_data(ctx))->context; }

// ---- text ----

void Concat(sqlite3_context* ctx, int argc, Args argv) {
  // NULL arguments are skipped, so CONCAT(NULL, 'a') is 'a'; when every argument is NULL or empty
  // the result is NULL.
  QString out;
  for (int i = 0; i < argc; ++i)
    if (!Null(argv[i])) out += Text(argv[i]);
  ResultText(ctx, out);
}

void Substr(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const QString s = Text(argv[0]);
  int pos = Int(argv[1]);
  // Position 0 counts as 1, and a negative position counts from the end: for 'HELLO' and -2, 5 - 2
  // + 1 = 4, giving 'LO'; a position outside the text or a length below 1 gives NULL.
  if (pos == 0) pos = 1;
  if (pos < 0) pos = s.size() + pos + 1;
  if (pos < 1 || pos > s.size()) return sqlite3_result_null(ctx);
  if (argc == 3) {
    const int len = Int(argv[2]);
    if (len < 1) return sqlite3_result_null(ctx);
    return ResultText(ctx, s.mid(pos - 1, len));
  }
  ResultText(ctx, s.mid(pos - 1));
}

void Instr(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const QString s = Text(argv[0]), sub = Text(argv[1]);
  const int start = argc > 2 ? Int(argv[2]) : 1;
  int occurrence = argc > 3 ? Int(argv[3]) : 1;
  if (start == 0 || occurrence < 1) return sqlite3_result_int(ctx, 0);
  // A positive start searches forward from start - 1, moving just past each hit; a negative start
  // searches backward from size + start. For 'ABAB', 'B', -1, 2 the hits are 3 and then 1, so the
  // result is 2. Too few occurrences leave found at -1 and return 0.
  int found = -1;
  if (start > 0) {
    int from = start - 1;
    while (occurrence-- > 0 && (found = s.indexOf(sub, from)) >= 0) from = found + 1;
  } else {
    int from = s.size() + start;
    while (occurrence-- > 0 && from >= 0 && (found = s.lastIndexOf(sub, from)) >= 0) from = found - 1;
  }
  sqlite3_result_int(ctx, found < 0 ? 0 : found + 1);
}

void Replace(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  QString s = Text(argv[0]);
  // A NULL search text returns the source unchanged; a NULL or missing replacement deletes each
  // match.
  if (Null(argv[1])) return ResultText(ctx, s);
  const QString to = argc > 2 && !Null(argv[2]) ? Text(argv[2]) : QString();
  ResultText(ctx, s.replace(Text(argv[1]), to));
}

void Chr(sqlite3_context* ctx, int, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  // The code is converted to char16_t, so it is taken modulo 65536: 65 and 65601 both give 'A'.
  ResultText(ctx, QString(QChar(char16_t(Int(argv[0])))));
}

QString TrimSet(const QString& s, const QString& set, bool left, bool right) {
  // Both loops stop where the ends meet, so a text made wholly of the set trims to empty, which
  // ResultText returns as NULL.
  int a = 0, b = s.size();
  if (left)
    while (a < b && set.contains(s[a])) ++a;
  if (right)
    while (b > a && set.contains(s[b - 1])) --b;
  return s.mid(a, b - a);
}

template <bool Left, bool Right>
void Trim(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  // Without a second argument the set is a single space.
  ResultText(ctx, TrimSet(Text(argv[0]), argc > 1 ? Text(argv[1]) : QStringLiteral(" "), Left, Right));
}

template <bool Left>
void Pad(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const QString s = Text(argv[0]);
  const int n = Int(argv[1]);
  const QString pad = argc > 2 ? Text(argv[2]) : QStringLiteral(" ");
  // An empty text stored as such pads nothing: it is NULL to Oracle.
  if (n < 1 || pad.isEmpty()) return sqlite3_result_null(ctx);
  // The requested length is checked before any filling, so no text longer than the limit is built.
  if (n > kMaxTextLength)
    throw std::invalid_argument(QStringLiteral("%1 of %2 characters exceeds the maximum text length of %3")
                                    .arg(Left ? QLatin1String("LPAD") : QLatin1String("RPAD"))
                                    .arg(n)
                                    .arg(kMaxTextLength)
                                    .toStdString());
  // Padding repeats pad and cuts it to the missing width: 'AB', 5, 'xy' gives 'xyxAB' for LPAD; a
  // text already at least n long is cut to n from its left, so 'ABCDEF', 3 gives 'ABC'.
  if (s.size() >= n) return ResultText(ctx, s.left(n));
  QString fill;
  while (fill.size() < n - s.size()) fill += pad;
  fill.truncate(n - s.size());
  ResultText(ctx, Left ? fill + s : s + fill);
}

template <bool Upper>
void Case(sqlite3_context* ctx, int, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  ResultText(ctx, Upper ? Text(argv[0]).toUpper() : Text(argv[0]).toLower());
}

void Length(sqlite3_context* ctx, int, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  // Counts UTF-16 code units of the text; an empty text gives NULL.
  const qsizetype n = Text(argv[0]).size();
  if (n == 0) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, n);
}

void Translate(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const QString s = Text(argv[0]), from = Text(argv[1]), to = Text(argv[2]);
  QString out;
  // Each character maps to the one at its first position in from; characters of from beyond the
  // length of to are dropped, so TRANSLATE('abc', 'ab', 'X') gives 'Xc'.
  for (QChar c : s) {
    const int k = from.indexOf(c);
    if (k < 0) {
      out += c;
    } else if (k < to.size()) {
      out += to[k];
    }
  }
  ResultText(ctx, out);
}

// GREATEST / LEAST compare as the first argument's kind: numbers as numbers, else as text.
template <bool Greatest>
void Extreme(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const bool numeric = Numeric(argv[0]);
  int best = 0;
  // Comparisons are strict, so among equal values the earliest wins. When the first argument is
  // numeric, each later one goes through Number and a non-numeric text throws; a text winner is
  // returned as its original value.
  for (int i = 1; i < argc; ++i) {
    const int cmp = numeric ? (Number(argv[i]) < Number(argv[best])   ? -1
                               : Number(argv[i]) > Number(argv[best]) ? 1
                                                                      : 0)
                            : Text(argv[i]).compare(Text(argv[best]));
    if (Greatest ? cmp > 0 : cmp < 0) best = i;
  }
  if (numeric) return ResultNumber(ctx, Number(argv[best]));
  sqlite3_result_value(ctx, argv[best]);
}

// ---- numbers and dates ----

void ToNumber(sqlite3_context* ctx, int, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  ResultNumber(ctx, Number(argv[0]));
}

void Trunc(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  if (argc > 1 && Null(argv[1])) return sqlite3_result_null(ctx);
  // A second argument that is not a number, such as 'MM', selects date truncation of the first;
  // '2' parses as a number and truncates to two decimal places.
  if (argc > 1 && !Numeric(argv[1]) && !ParseNumber(Text(argv[1])))
    return ResultNumber(ctx, TruncDate(Number(argv[0]), Text(argv[1])));
  ResultNumber(ctx, TruncDecimal(Number(argv[0]), argc > 1 ? Int(argv[1]) : 0));
}

void Round(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  if (argc > 1 && Null(argv[1])) return sqlite3_result_null(ctx);
  // The same choice as Trunc: a format text rounds a date, a number rounds to that many places.
  if (argc > 1 && !Numeric(argv[1]) && !ParseNumber(Text(argv[1])))
    return ResultNumber(ctx, RoundDate(Number(argv[0]), Text(argv[1])));
  ResultNumber(ctx, RoundDecimal(Number(argv[0]), argc > 1 ? Int(argv[1]) : 0));
}

void ToChar(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  // Without a format, or with a NULL one, a text comes back as it is and a number as NumberText
  // writes it.
  if (argc == 1 || Null(argv[1])) {
    if (!Numeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
    return ResultText(ctx, NumberText(sqlite3_value_double(argv[0])));
  }
  if (argc == 3 && !Null(argv[2])) {
    // The third argument supplies the decimal and group characters for the format.
    const auto [decimal, group] = NumericCharacters(Text(argv[2]));
    return ResultText(ctx, FormatNumber(Number(argv[0]), Text(argv[1]), decimal, group));
  }
  ResultText(ctx, FormatNumber(Number(argv[0]), Text(argv[1])));
}

void ToCharDate(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  // A missing or NULL model falls back to nls::kDateFormat.
  const QString model = argc > 1 && !Null(argv[1]) ? Text(argv[1]) : nls::kDateFormat;
  ResultText(ctx, FormatDate(Number(argv[0]), model));
}

void ToDate(sqlite3_context* ctx, int argc, Args argv) {
  if (Null(argv[0])) return sqlite3_result_null(ctx);
  // A numeric argument already holds a date value and is returned unchanged; an absent or NULL
  // format is passed as an empty text.
  if (Numeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
  ResultNumber(ctx, ParseDate(Text(argv[0]), argc > 1 && !Null(argv[1]) ? Text(argv[1]) : QString()));
}

void Sysdate(sqlite3_context* ctx, int, Args) {
  // Oracle's DATE holds whole seconds.
  ResultNumber(ctx, std::round(rtl::Now() * 86400.0) / 86400.0);
}

void User(sqlite3_context* ctx, int, Args) { ResultText(ctx, Context(ctx)->user); }

// Each call increments the connection's counter and returns the new value; the entry is not
// deterministic, so SQLite calls it again for every row.
void Rownum(sqlite3_context* ctx, int, Args) { sqlite3_result_int64(ctx, ++Context(ctx)->rownum); }

// Every function is registered for any count of arguments and checks the count itself, so that a
// wrong one fails as Oracle's do. Exceptions must not cross SQLite's C frames: they become the
// statement's error.
void Call(sqlite3_context* ctx, int argc, Args argv) {
  // mid(4) drops the 'ORA_' prefix from the name, so ORA_SUBSTR with one argument reports "invalid
  // number of arguments to SUBSTR: 1". A length of -1 in the catch block makes SQLite read the
  // message up to its NUL.
  const Entry& e = *static_cast<Binding*>(sqlite3_user_data(ctx))->entry;
  if (argc < e.minArgs || argc > e.maxArgs) {
    const QByteArray message =
        QStringLiteral("invalid number of arguments to %1: %2").arg(QLatin1String(e.name).mid(4)).arg(argc).toUtf8();
    return sqlite3_result_error(ctx, message.constData(), message.size());
  }
  try {
    e.fn(ctx, argc, argv);
  } catch (const std::exception& ex) {
    sqlite3_result_error(ctx, ex.what(), -1);
  }
}

// A maximum of 127 arguments marks the variadic functions. SYSDATE, USER and ROWNUM are not
// deterministic, as their values depend on the time, the connection or the call.
const Entry kFunctions[] = {
    {"ORA_CONCAT", 1, 127, Concat, true},
    {"ORA_SUBSTR", 2, 3, Substr, true},
    {"ORA_INSTR", 2, 4, Instr, true},
    {"ORA_REPLACE", 2, 3, Replace, true},
    {"ORA_CHR", 1, 1, Chr, true},
    {"ORA_RTRIM", 1, 2, Trim<false, true>, true},
    {"ORA_LTRIM", 1, 2, Trim<true, false>, true},
    {"ORA_TRIM", 1, 1, Trim<true, true>, true},
    {"ORA_LPAD", 2, 3, Pad<true>, true},
    {"ORA_RPAD", 2, 3, Pad<false>, true},
    {"ORA_UPPER", 1, 1, Case<true>, true},
    {"ORA_LOWER", 1, 1, Case<false>, true},
    {"ORA_LENGTH", 1, 1, Length, true},
    {"ORA_TRANSLATE", 3, 3, Translate, true},
    {"ORA_GREATEST", 1, 127, Extreme<true>, true},
    {"ORA_LEAST", 1, 127, Extreme<false>, true},
    {"ORA_TO_NUMBER", 1, 1, ToNumber, true},
    {"ORA_TRUNC", 1, 2, Trunc, true},
    {"ORA_ROUND", 1, 2, Round, true},
    {"ORA_TO_CHAR", 1, 3, ToChar, true},
    {"ORA_TO_CHAR_DATE", 1, 2, ToCharDate, true},
    {"ORA_TO_DATE", 1, 2, ToDate, true},
    {"ORA_SYSDATE", 0, 0, Sysdate, false},
    {"ORA_USER", 0, 0, User, false},
    {"ORA_ROWNUM", 0, 0, Rownum, false},
};

}  // namespace

void RegisterFunctions(sqlite3* db, FunctionContext* context) {
  for (const Entry& e : kFunctions) {
    // Each function is registered for any number of arguments (-1), leaving the count check to
    // Call.
    const int flags = SQLITE_UTF8 | (e.deterministic ? SQLITE_DETERMINISTIC : 0);
    // A Binding is allocated per entry and per connection, and SQLite calls the destroy callback
    // when the function is replaced or the connection closes. The context is kept by its address,
    // so it must stay valid while the functions remain registered.
    sqlite3_create_function_v2(db, e.name, -1, flags, new Binding{&e, context}, Call, nullptr, nullptr,
                               [](void* binding) { delete static_cast<Binding*>(binding); });
  }
}

}  // namespace db::sqlite
