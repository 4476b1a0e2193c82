#pragma once
#include "platform/db/Connection.h"
#include "platform/db/dialect/Program.h"

namespace db {

// True when the program is one statement that returns rows (a SELECT: not a block, not DML).
bool IsSelect(const dialect::Program& program);

// The parameters of a loop's body: `loopVar.COLUMN` is the column of the cursor's current row (a date column's
// cell bound as a date), any other name what `outer` binds.
Binder RowBinder(const ResultSet& cursor, const QVector<QVariant>& row, const QString& loopVar, const Binder& outer,
                 const QString& source);

}  // namespace db
