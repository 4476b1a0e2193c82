// The checks of a column's declared length and precision, refusing a value with the application
// database's own message.

#include "standin/routines/Routines.h"

#include "standin/Sqlite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace standin {
namespace {

std::string Column(sqlite3_value* name) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(name));
  return text ? text : "";
}

// The length of a text in characters, as a column of a single-byte character set counts it.
long long Characters(sqlite3_value* value) {
  const auto* text = sqlite3_value_text(value);
  long long characters = 0;
  for (int i = 0, n = sqlite3_value_bytes(value); i < n; ++i)
    if ((text[i] & 0xC0) != 0x80) ++characters;
  return characters;
}

// (column, value, length): 1, or the refusal of a text longer than the length.
void FitsText(sqlite3_context* context, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[1]) != SQLITE_NULL) {
    const long long actual =
        sqlite3_value_type(argv[1]) == SQLITE_BLOB ? sqlite3_value_bytes(argv[1]) : Characters(argv[1]);
    const long long maximum = sqlite3_value_int64(argv[2]);
    if (actual > maximum) {
      const std::string message = "value too large for column " + Column(argv[0]) +
                                  " (actual: " + std::to_string(actual) + ", maximum: " + std::to_string(maximum) + ")";
      sqlite3_result_error(context, message.c_str(), -1);
      return;
    }
  }
  sqlite3_result_int(context, 1);
}

// The digits of a number rounded to `scale` decimals, counted on its decimal form as the application's
// database keeps numbers: 999.995 at two decimals is 1000.00, six digits. 0 has none.
int RoundedDigits(sqlite3_value* number, int kind, int scale) {
  if (kind == SQLITE_INTEGER && scale >= 0) {
    const sqlite3_int64 value = sqlite3_value_int64(number);
    const std::string text = std::to_string(value);
    return value == 0 ? 0 : int(text.size()) - (value < 0 ? 1 : 0) + scale;
  }
  const double value = std::fabs(sqlite3_value_double(number));
  if (value == 0) return 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.14e", value);  // d.dddddddddddddde+XX: the fifteen digits a double holds
  const std::string digits = std::string(1, text[0]) + std::string(text + 2, 14);
  const int kept = std::atoi(std::strchr(text, 'e') + 1) + 1 + scale;
  if (kept < 0) return 0;
  const bool up = kept < int(digits.size()) && digits[kept] >= '5';
  if (kept == 0) return up ? 1 : 0;
  const bool carry = up && digits.find_first_not_of('9') >= std::size_t(std::min<int>(kept, int(digits.size())));
  return kept + (carry ? 1 : 0);
}

// (column, value, precision, scale): 1, or the refusal of a number that has more digits, once rounded to the
// scale, than the precision allows. A text that is no number is not this check's.
void FitsNumber(sqlite3_context* context, int, sqlite3_value** argv) {
  const int kind = sqlite3_value_numeric_type(argv[1]);
  if ((kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) &&
      RoundedDigits(argv[1], kind, sqlite3_value_int(argv[3])) > sqlite3_value_int(argv[2])) {
    const std::string message = "value larger than specified precision allowed for this column " + Column(argv[0]);
    sqlite3_result_error(context, message.c_str(), -1);
    return;
  }
  sqlite3_result_int(context, 1);
}

}  // namespace

void RegisterLimitRoutines(sqlite3* db) {
  // Deterministic and innocuous, so that a table's CHECK may call them.
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  Check(db, sqlite3_create_function_v2(db, "STANDIN_FITS_TEXT", 3, flags, nullptr, FitsText, nullptr, nullptr, nullptr),
        "registering STANDIN_FITS_TEXT");
  Check(db,
        sqlite3_create_function_v2(db, "STANDIN_FITS_NUMBER", 4, flags, nullptr, FitsNumber, nullptr, nullptr, nullptr),
        "registering STANDIN_FITS_NUMBER");
}

}  // namespace standin
