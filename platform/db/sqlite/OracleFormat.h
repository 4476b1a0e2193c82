#pragma once
#include <QString>
#include <optional>
#include <utility>

#include "platform/rtl/DateTime.h"

namespace db::sqlite {

// The session's national settings, as the application's database runs them (Brazil).
namespace nls {
inline constexpr QChar kDecimal = u',';
inline constexpr QChar kGroup = u'.';
inline const QString kDateFormat = QStringLiteral("DD/MM/YYYY");
}  // namespace nls

// The text Oracle gives a number without a format: shortest form, the session's decimal
// character, no leading zero before it (",5").
QString NumberText(double value);
// Number or text read as a number (either decimal character); nullopt when it is none.
std::optional<double> ParseNumber(const QString& text);

// TO_CHAR of a number with a format model ('09', '990.00', '9999', 'FM999G990D00' ...); D and G
// print the decimal and group characters given.
// Throws std::invalid_argument naming the model element it does not know.
QString FormatNumber(double value, const QString& model, QChar decimal = nls::kDecimal, QChar group = nls::kGroup);
// The decimal and group characters of TO_CHAR's third argument, "NLS_NUMERIC_CHARACTERS = 'dg'" (the
// quotes optional, the name without regard to case). Throws std::invalid_argument for any other text.
std::pair<QChar, QChar> NumericCharacters(const QString& nlsParameters);
// TO_CHAR of a date with a format model ('DD/MM/YYYY', 'HH24:MI:SS' ...).
QString FormatDate(rtl::TDateTime value, const QString& model);
// TO_DATE; without a model the session's date format, optionally followed by HH24:MI:SS.
rtl::TDateTime ParseDate(const QString& text, const QString& model);

// ROUND and TRUNC on the decimal value (half away from zero), to `decimals` places (may be < 0).
double RoundDecimal(double value, int decimals);
double TruncDecimal(double value, int decimals);
// TRUNC and ROUND of a date to a unit model ('DD', 'MM', 'YYYY', 'HH24', 'MI').
rtl::TDateTime TruncDate(rtl::TDateTime value, const QString& unit);
rtl::TDateTime RoundDate(rtl::TDateTime value, const QString& unit);

}  // namespace db::sqlite
