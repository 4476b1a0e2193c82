#pragma once
#include <functional>

#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// The passes that give a rewritten statement its Oracle meaning on a PostgreSQL server, where the
// server's typing is stricter than Oracle's: a text is never compared with a number, a date never
// takes a number of days, a bare NULL of a UNION branch is text, and a subquery in FROM needs a name.

// The server's type of a column reference (numeric, text, timestamp), "" when unknown.
using ColumnType = std::function<QString(const Node& name)>;

// The server's type of an expression as the rewriter writes it (its calls already ORA_*), "" when unknown.
QString ServerTypeOf(const Seq& expr, const ColumnType& columnType);
// The server's type of a column declared with an Oracle type (NUMBER, VARCHAR2(n), DATE), "" when unknown.
QString ServerType(const QString& oracleType);

// Oracle converts the text side of a comparison with a number to a number: `text_col = 5`,
// `SUBSTR(t, 1, 3) = num_col` compare numbers.
Seq CastTextComparedWithNumber(const Seq& seq, const ColumnType& columnType);

// DECODE compares its expression as its first search value's type: a text decoded by numbers is read
// as a number.
Seq DecodedAsSearched(const Seq& expr, const Seq& firstSearch, const ColumnType& columnType);

// A date plus or minus a number of days, and the days between two dates.
Seq DateArithmetic(const Seq& seq, const ColumnType& columnType);

// Names every subquery of the FROM list of one simple SELECT that has none.
Seq NameSubqueriesInFrom(const Seq& select);

// The items of a select list (after SELECT [DISTINCT|ALL], before FROM), and the select rebuilt from them.
QVector<Seq> SelectItems(const Seq& select);
// A select item without its alias.
Seq ItemExpression(const Seq& item);
Seq WithSelectItems(const Seq& select, const QVector<Seq>& items);

// Gives each bare NULL item of the compound SELECT's branches the type its column has in the
// branch that tells it (the first that does): `SELECT DISTINCT NULL` alone would be text.
void TypeNullsOfBranches(QVector<Seq>* branches, const QVector<QStringList>& branchTypes);

}  // namespace db::dialect
