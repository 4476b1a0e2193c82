#pragma once
// A query a print creates for one statement on the shared connection, freed right after it.
#include "platform/db/Query.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class TDatabase;
}

namespace talvo {

std::unique_ptr<db::TQuery> ConsultaPropria(const QStringList& sql);

// The shared connection the prints' own queries run on.
db::TDatabase& BaseCompartilhada();

// Runs the work in one transaction of the shared connection: committed at its end, rolled back on any
// failure. Inside a running transaction the work joins it, committed or rolled back with it.
void EmUmaTransacao(const std::function<void()>& trabalho);

}  // namespace talvo
