#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include "platform/db/sqlite/RowSet.h"

namespace db::postgres {

// A parameter as the server takes it untyped: a decimal for a number, 'YYYY-MM-DD HH24:MI:SS' for a date, the
// UTF-8 of a text; `null` for a null and for '' (Oracle stores '' as NULL).
QByteArray ParameterText(const QVariant& value, bool& null);

// How a result column of a server type is read.
enum class ColumnKind { Integer, Decimal, Real, Date, Boolean, Text };
ColumnKind KindOf(unsigned int typeOid);

// A cell from the server's text form: a decimal as the embedded engine keeps a NUMBER (an integer when it has
// no fraction, else a double), a timestamp as its day number, anything else as its text.
void FillCell(RowSet& rows, RowSet::Cell& cell, ColumnKind kind, const char* text, int size);
// The same for the rows of a ResultSet.
QVariant CellValue(ColumnKind kind, const char* text, int size);

// 'YYYY-MM-DD HH:MM:SS[.ffffff]' as a day number.
double DayNumber(const char* text, int size);

// The Oracle name of a column's server type as format_type spells it: numeric(p,s) -> NUMBER(p,s),
// character varying(n) -> VARCHAR2(n), timestamp(0) without time zone -> DATE, ...
QString OracleTypeName(const QString& serverType);

// A result column's name as Oracle gives it: one the server folded to lower case, upper-cased.
QString ColumnName(const char* name);

}  // namespace db::postgres
