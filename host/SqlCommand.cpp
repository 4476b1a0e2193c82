/*
 * Runs the sql command: the script comes from one positional argument or from the file given by
 * --file and is split into statements. Each statement runs in order on the database opened from
 * --db, and a query's rows print as a tab-separated table under a header of field names.
 */
#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/SqlScript.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>

namespace host {

namespace {

QString Statements(const Arguments& args) {
  const bool hasFile = args.Has(QStringLiteral("--file"));
  // Exactly one source is allowed: both or neither is a usage error.
  if (hasFile == !args.positionals.isEmpty())
    throw UsageError(QStringLiteral("sql: give either a statement or --file FILE"));
  if (!hasFile) return args.positionals[0];
  QFile file(args.Value(QStringLiteral("--file")));
  if (!file.open(QIODevice::ReadOnly))
    throw rtl::Exception(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
  return QString::fromUtf8(file.readAll());
}

// Cells print as the data layer reads them as text; a tab or line break inside one would break the row.
QString Cell(db::TField& field) {
  QString text = field.AsString();
  // Backslashes are doubled first, so a stored backslash followed by t prints as "\\t" and stays
  // distinct from an escaped tab "\t".
  text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t"));
  text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
  return text;
}

void Print(db::TQuery& q, QTextStream& out) {
  QStringList header;
  for (int i = 0; i < q.FieldCount(); ++i) header << q.Fields(i).FieldName();
  out << header.join(u'\t') << '\n';
  // First rewinds the dataset before the rows are read.
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList row;
    for (int i = 0; i < q.FieldCount(); ++i) row << Cell(q.Fields(i));
    out << row.join(u'\t') << '\n';
  }
}

}  // namespace

int RunSql(const Arguments& args, Streams io) {
  if (!args.Has(QStringLiteral("--db"))) throw UsageError(QStringLiteral("sql: --db PATH missing"));
  const QString text = Statements(args);
  const auto connection = OpenDatabase(args.Value(QStringLiteral("--db")));
  HostDatabase database(*connection);
  for (const QString& statement : SplitStatements(text)) {
    db::TQuery q;
    q.SetDatabaseName(database.Name());
    q.SQL().SetText(statement);
    if (IsQuery(statement)) {
      q.Open();
      Print(q, io.out);
      q.Close();
    } else {
      q.ExecSQL();
    }
  }
  return ExitDone;
}

}  // namespace host
