/*
 * Runs dialect scripts and single queries on a connection without binding parameters. RunScript
 * splits the text and runs its statements inside a transaction, which it commits or rolls back
 * only if it opened that transaction itself. FirstValue and FirstColumn read the first cell, or
 * the first column, of one query's result.
 */
#include "platform/db/Script.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/ScriptStatements.h"

namespace db {
namespace {

QVariant NoParameter(const QString& name) {
  throw EDatabaseError(QStringLiteral("a script binds no parameter; it names :%1").arg(name));
}

}  // namespace

void RunScript(Connection& connection, const QString& script) {
  QStringList statements;
  try {
    statements = dialect::SplitScript(script);
  } catch (const dialect::DialectError& e) {
    throw EDatabaseError(e.Message());
  }
  // A transaction the caller already opened is left to the caller, so a failure inside it is
  // rethrown without rolling back the caller's earlier work.
  const bool own = !connection.InTransaction();
  if (own) connection.StartTransaction();
  try {
    for (const QString& statement : statements) connection.Run(statement, NoParameter);
    if (own) connection.Commit();
  } catch (...) {
    if (own && connection.InTransaction()) connection.Rollback();
    throw;
  }
}

QVariant FirstValue(Connection& connection, const QString& query) {
  const ResultSet rows = connection.Run(query, NoParameter);
  if (rows.rows.isEmpty() || rows.rows[0].isEmpty()) return {};
  const QVariant& cell = rows.rows[0][0];
  return cell.isNull() ? QVariant(QMetaType::fromType<QString>()) : cell;
}

QStringList FirstColumn(Connection& connection, const QString& query) {
  QStringList column;
  for (const QVector<QVariant>& row : connection.Run(query, NoParameter).rows)
    column << (row.isEmpty() ? QString() : row[0].toString());
  return column;
}

}  // namespace db
