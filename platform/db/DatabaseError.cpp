/*
 * Builds a statement error from the message plus the statement's first non-blank line, trimmed:
 * "\n  SELECT X\n FROM Y" gives "SQL: SELECT X".
 */
#include "platform/db/DatabaseError.h"

#include <QStringList>

namespace db {

EDatabaseError EDatabaseError::ForStatement(const QString& message, const QString& statement) {
  QString firstLine;
  for (const QString& line : statement.split(u'\n')) {
    firstLine = line.trimmed();
    if (!firstLine.isEmpty()) break;
  }
  return EDatabaseError(message + QStringLiteral("\nSQL: ") + firstLine);
}

}  // namespace db
