#pragma once
// The host's side in tests: its own open connection to a stand-in in memory, reached through a database
// name of its own, as the application holds it before it lends it to the library.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Variant.h"
#include "standin/Standin.h"

#include <QString>
#include <memory>

class HostConnection {
 public:
  explicit HostConnection(const QString& name = QStringLiteral("HOST_DB"))
      : connection(db::SqliteConnection::Open(QString(), QStringLiteral("talvo_user"))) {
    standin::Install(connection->Native());
    standin::CreateSchema(connection->Native());
    database.SetDatabaseName(name);
    database.SetHandle(connection.get());
  }

  // An Oracle statement with positional values bound to :1, :2 ...
  template <class... V>
  void Exec(const QString& sql, const V&... values) {
    db::TQuery q;
    Prepare(q, sql, values...);
    q.ExecSQL();
  }

  // The first column of the first row; null when there is none.
  template <class... V>
  rtl::Variant Value(const QString& sql, const V&... values) {
    db::TQuery q;
    Prepare(q, sql, values...);
    q.Open();
    return q.IsEmpty() ? rtl::Variant::Null() : q.Fields(0).AsVariant();
  }

  int Count(const QString& from) { return Value(QStringLiteral("select count(*) from ") + from).AsInt(); }

  void AddSessionRow(const QString& name, const QString& value, double order) {
    Exec(QStringLiteral("insert into talvo.talvo_session (name, c_value, n_value) values (:1, :2, :3)"), name, value,
         order);
  }

  std::unique_ptr<db::SqliteConnection> connection;
  db::TDatabase database;

 private:
  template <class... V>
  void Prepare(db::TQuery& q, const QString& sql, const V&... values) {
    q.SetDatabaseName(database.DatabaseName());
    q.SQL().SetText(sql);
    int i = 0;
    (q.ParamByName(QString::number(++i)).SetValue(rtl::Variant(values)), ...);
  }
};
