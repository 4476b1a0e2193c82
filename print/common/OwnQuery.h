#pragma once
// A query a print creates for one statement on the shared connection, freed right after it.
#include "platform/db/Query.h"

#include <QStringList>
#include <memory>

namespace talvo {

std::unique_ptr<db::TQuery> ConsultaPropria(const QStringList& sql);

}  // namespace talvo
