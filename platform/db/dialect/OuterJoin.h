#pragma once
#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/Scope.h"

namespace db::dialect {

// Turns the outer-join marks (+) of one simple SELECT into LEFT JOINs: a table whose
// columns carry the mark is joined, after every table its conditions name, on those
// conditions; all other conditions stay in WHERE, so a table that is also joined plainly
// filters as an inner join. Returns the SELECT unchanged when it has no mark.
// `scope` holds the SELECT's own FROM list as its current level. The tables joined plainly are
// separated by commas in SQLite; the server binds a comma looser than a JOIN, so that a LEFT JOIN's
// condition could not name the tables before the comma: there they are CROSS JOINs.
Seq ApplyOuterJoins(const Seq& select, const Scope& scope, Engine engine);

// True when the sequence holds a (+) outside nested subqueries.
bool HasOuterMark(const Seq& seq);

}  // namespace db::dialect
