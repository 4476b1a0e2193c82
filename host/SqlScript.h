#pragma once
// Statements of a script for the sql command: a statement ends with ';' at the end of a line or with a
// line holding only "/"; a PL/SQL block (BEGIN or DECLARE first) ends only with a "/" line or the end of
// the text, since its own lines end with ';'.

#include <QStringList>

namespace host {

QStringList SplitStatements(const QString& script);
// Whether a statement returns rows (SELECT or WITH first).
bool IsQuery(const QString& statement);

}  // namespace host
