/*
 * Every print query here runs on the one connection named by BaseDados: ConsultaPropria builds
 * statements on it, BaseCompartilhada finds it, and EmUmaTransacao wraps work in its transaction.
 */
#include "print/common/OwnQuery.h"

#include "platform/db/Database.h"
#include "platform/rtl/Exceptions.h"

namespace talvo {

namespace {

const QString BaseDados = QStringLiteral("Data_Base");

}  // namespace

std::unique_ptr<db::TQuery> ConsultaPropria(const QStringList& sql) {
  auto query = std::make_unique<db::TQuery>();
  query->SetDatabaseName(BaseDados);
  for (const QString& linha : sql) query->SQL().Add(linha);
  return query;
}

db::TDatabase& BaseCompartilhada() {
  db::TDatabase* base = db::FindDatabase(BaseDados);
  if (!base) throw rtl::Exception(QStringLiteral("Banco de dados \"%1\" não encontrado.").arg(BaseDados));
  return *base;
}

void EmUmaTransacao(const std::function<void()>& trabalho) {
  db::TDatabase& base = BaseCompartilhada();
  // Nested work joins the caller's transaction and neither commits nor rolls back here, so the
  // outermost call decides.
  if (base.InTransaction()) {
    trabalho();
    return;
  }
  base.StartTransaction();
  try {
    trabalho();
    base.Commit();
  } catch (...) {
    // Rolls back only if the transaction is still open, then rethrows the same exception.
    if (base.InTransaction()) base.Rollback();
    throw;
  }
}

}  // namespace talvo
