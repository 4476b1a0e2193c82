/*
 * Keeps a process-wide list of database names and the TDatabase registered under each. A counter
 * rises at every registration or release, so lookups cached elsewhere know when to search again.
 * TDatabase registers itself through SetDatabaseName and connects lazily in Use, either logging on
 * with its Params or using an adopted handle. Disconnecting closes every query open on it.
 */
#include "platform/db/Database.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace db {
namespace {

// A process holds a database name or two: searched in order, a name is found without upper-casing it.
std::vector<std::pair<QString, TDatabase*>>& Registry() {
  // A function-local static, built on first use, so registrations made during static
  // initialisation find it ready.
  static std::vector<std::pair<QString, TDatabase*>> names;
  return names;
}

quint64& Version() {
  static quint64 version = 0;
  return version;
}

auto Registered(const QString& name) {
  return std::find_if(Registry().begin(), Registry().end(), [&](const std::pair<QString, TDatabase*>& entry) {
    return entry.first.compare(name, Qt::CaseInsensitive) == 0;
  });
}

void Register(const QString& name, TDatabase* db) {
  Registry().emplace_back(name, db);
  // Every change bumps the counter, invalidating names cached by queries.
  ++Version();
}

void Release(const QString& name) {
  const auto it = Registered(name);
  if (it != Registry().end()) Registry().erase(it);
  ++Version();
}

}  // namespace

TDatabase* FindDatabase(const QString& name) {
  const auto it = Registered(name);
  return it != Registry().end() ? it->second : nullptr;
}

quint64 DatabaseNamesVersion() { return Version(); }

TDatabase::TDatabase(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TDatabase::~TDatabase() {
  SetConnected(false);
  if (!name_.isEmpty()) Release(name_);
}

void TDatabase::SetDatabaseName(const QString& name) {
  // Only the spelling changes; the entry keeps its registered spelling and no duplicate check is
  // needed against itself.
  if (name.compare(name_, Qt::CaseInsensitive) == 0) {
    name_ = name;
    return;
  }
  // Checked before releasing the old name, so a failure leaves the old registration intact.
  if (!name.isEmpty() && FindDatabase(name))
    throw EDatabaseError(QStringLiteral("Duplicate database name '%1'").arg(name));
  if (!name_.isEmpty()) Release(name_);
  name_ = name;
  if (!name_.isEmpty()) Register(name_, this);
}

void TDatabase::SetConnected(bool connected) {
  if (connected) {
    Use();
    return;
  }
  CloseDataSets();
  connection_ = nullptr;
  // Frees only a connection opened here; an adopted handle is just forgotten.
  own_.reset();
}

void TDatabase::SetHandle(Connection* handle) {
  SetConnected(false);
  connection_ = handle;
}

Connection& TDatabase::Use() {
  if (connection_) return *connection_;
  own_ = OpenConnection(params_.Values(QStringLiteral("SERVER NAME")), params_.Values(QStringLiteral("USER NAME")));
  connection_ = own_.get();
  if (AfterConnect) {
    try {
      AfterConnect(*this);
    } catch (...) {
      // A failed AfterConnect leaves the database disconnected before the error is rethrown.
      SetConnected(false);
      throw;
    }
  }
  return *connection_;
}

void TDatabase::CloseDataSets() {
  // Copied because each Close removes its query from open_ during the loop.
  const QSet<TQuery*> open = open_;
  for (TQuery* q : open) q->Close();
}

}  // namespace db
