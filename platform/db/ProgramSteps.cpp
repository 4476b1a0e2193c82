/*
 * Helpers for running a translated program: a test that it is one row-returning statement, and the
 * binder for a cursor loop's body.
 */
#include "platform/db/ProgramSteps.h"

#include "platform/db/DatabaseError.h"

namespace db {

bool IsSelect(const dialect::Program& program) {
  // Reads ops[0], so the program must hold at least one op; a block is never a SELECT.
  return !program.block && program.ops[0].kind == dialect::Op::Exec &&
         (program.ops[0].text.sql.startsWith(QLatin1String("SELECT")) ||
          program.ops[0].text.sql.startsWith(QLatin1String("WITH")));
}

Binder RowBinder(const ResultSet& cursor, const QVector<QVariant>& row, const QString& loopVar, const Binder& outer,
                 const QString& source) {
  // Captures by reference: the cursor, row, outer binder and source must outlive the binder. With
  // loopVar "R", "R.NOME" looks up column NOME without regard to case.
  return [&cursor, &row, &outer, &source, prefix = loopVar + u'.'](const QString& name) -> QVariant {
    if (!name.startsWith(prefix)) return outer(name);
    const QString column = name.mid(prefix.size());
    for (int i = 0; i < cursor.names.size(); ++i) {
      if (cursor.names[i].compare(column, Qt::CaseInsensitive) != 0) continue;
      // A date column's non-null cell is bound as a date; a null cell passes through as is.
      if (cursor.dates.value(i) && row[i].isValid() && !row[i].isNull())
        return QVariant::fromValue(DriverDate{row[i].toDouble()});
      return row[i];
    }
    // Any name with the loop prefix must be one of the cursor's columns; it is never handed to the
    // outer binder.
    throw EDatabaseError::ForStatement(QStringLiteral("%1 is not a column of the loop's SELECT").arg(name), source);
  };
}

}  // namespace db
