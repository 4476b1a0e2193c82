#pragma once
// Scripts from files and single values in SQLite's own dialect on a raw connection, for standin::Fixture.

#include <QString>
#include <QVariant>

struct sqlite3;

namespace standin {

// Runs the statements of a script file; throws std::runtime_error on a failure.
void RunScriptFile(sqlite3* db, const QString& path);

// The first column of the first row; an invalid QVariant when there is no row, a null one for NULL.
QVariant FirstValue(sqlite3* db, const QString& sql);

}  // namespace standin
