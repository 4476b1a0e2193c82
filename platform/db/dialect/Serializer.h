#pragma once
#include "platform/db/dialect/Program.h"
#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// Writes a rewritten sequence as SQLite text, numbering the parameters by name.
SqlText Serialize(const Seq& seq);

}  // namespace db::dialect
