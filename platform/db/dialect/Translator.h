#pragma once
#include "platform/db/dialect/Catalog.h"
#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/Program.h"

namespace db::dialect {

// Translates one Oracle SQL text (a statement or an anonymous block) into what the driver of `engine`
// runs. Throws DialectError naming the construct it does not understand.
Program Translate(const QString& oracleSql, const Catalog* catalog, Engine engine = Engine::Sqlite);

}  // namespace db::dialect
