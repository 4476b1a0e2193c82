#include "print/common/OwnQuery.h"

namespace talvo {

std::unique_ptr<db::TQuery> ConsultaPropria(const QStringList& sql) {
  auto query = std::make_unique<db::TQuery>();
  query->SetDatabaseName(QStringLiteral("Data_Base"));
  for (const QString& linha : sql) query->SQL().Add(linha);
  return query;
}

}  // namespace talvo
