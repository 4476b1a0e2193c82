#pragma once
// The number-picture formatter.
//
// Up to three sections separated by ';' (positive; negative; zero). In a section: '0' a digit always shown,
// '#' a digit shown when significant, '.' the place of the decimal separator, ',' before it turns on
// thousands grouping, "E+"/"E-" followed by '0's an exponent, text in '...' or "..." and any other character
// copied. The value is rounded half away from zero on its decimal digits. Separators come from FormatSettings().

#include <QString>

namespace rtl {

QString FormatFloat(const QString& mask, double value);

}  // namespace rtl
