#pragma once
#include <QStringList>

namespace db::dialect {

// The statements of a script in the application's dialect, each without its ';': a statement ends at a
// ';' outside strings, quoted names and comments, except inside a BEGIN ... END (a block, or the body of
// a trigger), which stays whole with the ';' of its own statements. Blank statements are left out.
// DialectError for a string, a quoted name or a comment left open, or a block left without its END.
QStringList SplitScript(const QString& script);

// The index after the string or quoted name that opens at `i` (its quote, ' or ", doubled inside it),
// or -1 when the text ends first.
qsizetype QuotedEnd(const QString& text, qsizetype i);

}  // namespace db::dialect
