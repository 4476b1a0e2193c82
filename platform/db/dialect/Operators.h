#pragma once
#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// Oracle's '||' ignores NULL operands and binds like '+' and '-': each additive expression
// of the sequence that concatenates becomes ORA_CONCAT(...) calls, in Oracle's order.
Seq RewriteConcatenation(const Seq& seq);

// Oracle sorts NULLs last in ascending and first in descending order; SQLite the other way.
Seq RewriteNullOrdering(const Seq& seq);

}  // namespace db::dialect
