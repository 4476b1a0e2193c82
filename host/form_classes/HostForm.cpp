/*
 * Creates form queries owned and named like the form's other members, on the connection
 * "Data_Base", with their statement added one line at a time.
 */
#include "host/form_classes/HostForm.h"

#include "platform/db/Query.h"

namespace host {

THostForm::THostForm(rtl::TComponent* owner) : rtl::TComponent(owner) {}

db::TQuery* THostForm::Query(const QString& name, const QStringList& sql) {
  auto* query = Member<db::TQuery>(name);
  query->SetDatabaseName(QStringLiteral("Data_Base"));
  for (const QString& line : sql) query->SQL().Add(line);
  return query;
}

}  // namespace host
