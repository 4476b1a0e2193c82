#pragma once
// A PostgreSQL server of the bench's own (tools/pg-server) on a Unix socket, with every commit on the disk
// before it returns: fsync, synchronous_commit and full-page writes on, so that a committed print survives a
// power cut as on the plants' server. Its databases are made from models the bench fills once.

#include <QString>

#include <memory>

namespace standin {
class ServerSession;
}

namespace bench {

class DurableServer {
 public:
  // Starts the server with its cluster in `folder`; std::runtime_error when it does not start.
  explicit DurableServer(const QString& folder);
  // Stops the server at once and removes its cluster.
  ~DurableServer();
  DurableServer(const DurableServer&) = delete;
  DurableServer& operator=(const DurableServer&) = delete;

  // The conninfo of the server's database `database`.
  QString Conninfo(const QString& database) const;
  // Makes `database` holding the stand-in, fills it with `script` in the application's dialect through the
  // database layer's connection, and has the server gather its tables' statistics, as a plant's server keeps
  // them.
  void MakeModel(const QString& database, const QString& script);
  // A copy of `model` under the name `database`, replacing one of that name.
  void Copy(const QString& model, const QString& database);
  void Drop(const QString& database);

 private:
  QString folder_;
  QString conninfo_;  // the server's own database
  std::unique_ptr<standin::ServerSession> session_;
};

}  // namespace bench
