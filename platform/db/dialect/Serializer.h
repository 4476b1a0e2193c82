#pragma once
#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/Program.h"
#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// Writes a rewritten sequence as the text of `engine`, numbering the parameters by name.
SqlText Serialize(const Seq& seq, Engine engine);

// A name as an SQLite quoted identifier: in double quotes, its own double quotes doubled.
QString QuoteIdentifier(const QString& name);

}  // namespace db::dialect
