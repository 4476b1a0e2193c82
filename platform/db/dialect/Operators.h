#pragma once
#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// Oracle's '||' ignores NULL operands and binds like '+' and '-': each additive expression
// of the sequence that concatenates becomes ORA_CONCAT(...) calls, in Oracle's order. On the server
// ORA_CONCAT takes texts: an operand of any other type goes through ORA_TEXT, Oracle's text of a value.
Seq RewriteConcatenation(const Seq& seq, Engine engine);

// Oracle sorts NULLs last in ascending and first in descending order; SQLite the other way.
Seq RewriteNullOrdering(const Seq& seq);

}  // namespace db::dialect
