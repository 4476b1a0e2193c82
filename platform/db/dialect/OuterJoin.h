#pragma once
#include "platform/db/dialect/Scope.h"

namespace db::dialect {

// Turns the outer-join marks (+) of one simple SELECT into LEFT JOINs: a table whose
// columns carry the mark is joined, after every table its conditions name, on those
// conditions; all other conditions stay in WHERE, so a table that is also joined plainly
// filters as an inner join. Returns the SELECT unchanged when it has no mark.
// `scope` holds the SELECT's own FROM list as its current level.
Seq ApplyOuterJoins(const Seq& select, const Scope& scope);

// True when the sequence holds a (+) outside nested subqueries.
bool HasOuterMark(const Seq& seq);

}  // namespace db::dialect
