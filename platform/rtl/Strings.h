#pragma once
// String routines with 1-based indexes; one UTF-16 code unit is one character (one print column).

#include <QChar>
#include <QString>

namespace rtl {

// Characters index..index+count-1; index < 1 counts from 1, a count past the end is clipped.
QString Copy(const QString& s, int index, int count);
// 1-based position of the first occurrence of sub in s; 0 when absent or sub is empty.
int Pos(const QString& sub, const QString& s);
int Length(const QString& s);

// Remove the characters <= ' ' (spaces and control characters) at the ends.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Letters a-z / A-Z only; accented letters keep their case.
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// Every letter, accented ones included.
QString AnsiUpperCase(const QString& s);

QString IntToStr(qint64 value);
// Decimal, or hexadecimal after '$' or "0x"; leading spaces allowed. EConvertError when not a 32-bit integer.
int StrToInt(const QString& s);
int StrToIntDef(const QString& s, int defaultValue);
qint64 StrToInt64(const QString& s);
// Digits with the locale's decimal separator and an optional exponent; spaces allowed at both ends.
double StrToFloat(const QString& s);
double StrToFloatDef(const QString& s, double defaultValue);
// Shortest form with up to 15 significant digits, the locale's decimal separator, no grouping.
QString FloatToStr(double value);

QString StringOfChar(QChar c, int count);
// s in single quotes, its quotes doubled.
QString QuotedStr(const QString& s);

}  // namespace rtl
