#pragma once
// Reading the stand-in's DDL as text: its comments, quoted texts, statements and the items of a
// CREATE TABLE, for the rewrites that keep it the one description of the schema.

#include <QString>
#include <QStringList>

namespace standin::ddl {

// The end of a comment or a quoted text that starts at `i`, or `i` when none starts there.
qsizetype Skip(const QString& s, qsizetype i);

// The column definitions and table constraints between the parentheses that open at `open`, each
// without its comments; `close` is set to the closing parenthesis.
QStringList Items(const QString& s, qsizetype open, qsizetype& close);

// The items of a comma-separated list (a call's arguments), split at the commas outside parentheses and
// quoted texts, each trimmed.
QStringList SplitTopLevel(const QString& s, QChar separator = u',');

// The text without its comments.
QString WithoutComments(const QString& s);

// The statements of a script, without comments, trimmed, each without its closing semicolon; a
// CREATE TRIGGER runs to the END after its BEGIN.
QStringList Statements(const QString& script);

}  // namespace standin::ddl
