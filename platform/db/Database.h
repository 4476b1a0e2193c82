#pragma once
#include <QSet>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Strings.h"
#include "platform/rtl/Component.h"

namespace db {

class TQuery;

// A database name through which queries reach one connection. It either logs on by itself with its
// Params ("SERVER NAME": a database server's connection string, or the folder of an embedded database,
// empty for one in memory, as OpenConnection takes them; "USER NAME"), or adopts the open connection of
// its host through Handle, which it never closes.
class TDatabase : public rtl::TComponent {
 public:
  explicit TDatabase(rtl::TComponent* owner = nullptr);
  ~TDatabase() override;

  const QString& DatabaseName() const { return name_; }
  // Registers the name process-wide (matched without regard to case); fails when another database holds it.
  void SetDatabaseName(const QString& name);

  TStrings& Params() { return params_; }

  bool Connected() const { return connection_ != nullptr; }
  void SetConnected(bool connected);
  void Open() { SetConnected(true); }
  void Close() { SetConnected(false); }

  Connection* Handle() const { return connection_; }
  // Adopts an open connection (closing what this database had open); nullptr releases it.
  void SetHandle(Connection* handle);

  // Runs after this database logged on by itself, never when it adopts a handle.
  std::function<void(TDatabase&)> AfterConnect;

  bool InTransaction() const { return connection_ && connection_->InTransaction(); }
  void StartTransaction() { Use().StartTransaction(); }
  void Commit() { Use().Commit(); }
  void Rollback() { Use().Rollback(); }

  void CloseDataSets();

  // The open connection, logging on first when there is none.
  Connection& Use();

 private:
  friend class TQuery;
  QString name_;
  TStrings params_;
  Connection* connection_ = nullptr;
  std::unique_ptr<Connection> own_;
  QSet<TQuery*> open_;
};

// The database registered under a name (without regard to case), or nullptr.
TDatabase* FindDatabase(const QString& name);
// Changes whenever a name is registered or released: what FindDatabase found holds while it stays.
quint64 DatabaseNamesVersion();

}  // namespace db
