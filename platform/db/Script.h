#pragma once
// Scripts in the application's dialect, run through a connection's translator: the fixtures of the tests,
// the demo data and the benches' data load the same statements on whatever engine the connection runs.

#include "platform/db/sqlite/Connection.h"

#include <QString>
#include <QVariant>

namespace db {

// Runs each statement of the script (dialect::SplitScript) on the connection; a script binds no
// parameter. Outside a transaction the script is one transaction: all of it is written or none. Throws
// what the connection throws, EDatabaseError for a text it does not split.
void RunScript(Connection& connection, const QString& script);

// The first column of the first row of a query: an invalid QVariant when there is no row, a null QString
// one for NULL, else a qint64, a double (a date's day number too) or a QString.
QVariant FirstValue(Connection& connection, const QString& query);

// The first column of every row of a query, in the order of its rows, as text (NULL as an empty text).
QStringList FirstColumn(Connection& connection, const QString& query);

}  // namespace db
