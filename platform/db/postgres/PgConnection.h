#pragma once
#include <libpq-fe.h>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/dialect/Catalog.h"
#include "platform/db/dialect/Program.h"

namespace db {

// One open connection to the application's database on a PostgreSQL server. Oracle texts run through the
// dialect translator's output for the server, each prepared once for the connection; parameters go untyped, as
// text, so that the server reads each as its column's type. DUAL, TALVO.CLAUSULA_IN and TALVO.TALVO_SESSION are
// temporary tables of the session.
class PgConnection : public Connection, private dialect::Catalog {
 public:
  // `conninfo` is a `postgresql://` URI or `key=value` pairs. A password is never taken from it (refused,
  // unread): libpq finds one in the password file (PGPASSFILE, ~/.pgpass) or in PGPASSWORD. `user` is what
  // USER returns. EDatabaseError naming the cause when the server cannot be reached or refuses the log-on.
  static std::unique_ptr<PgConnection> Open(const QString& conninfo, const QString& user);
  // The advisory lock (of the database's) that the dialect's runtime is installed under.
  static constexpr qint64 kRuntimeLock = 0x74616c766f;
  ~PgConnection() override;

  // The session itself, for what is not the application's SQL (the stand-in's DDL). A transaction started
  // and not yet begun on the server begins here.
  PGconn* Native();

  const QString& User() const override { return user_; }
  void SetLockTimeout(int milliseconds) override;
  ResultSet Run(const QString& oracleSql, const Binder& bind) override;
  void Select(const QString& oracleSql, const Binder& bind, RowSet& rows) override;
  bool ReturnsRows(const QString& oracleSql) override;
  bool InTransaction() const override { return explicit_; }
  // The transaction begins on the server (READ COMMITTED) at its first statement.
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  void SchemaChanged() override;

 private:
  explicit PgConnection(PGconn* conn, const QString& user);
  void Prepare();
  // The dialect's runtime, installed when the database holds none or another version of it.
  void InstallRuntime();
  int RuntimeVersion();
  QHash<QString, QString> Columns(const QString& schema, const QString& table) const override;
  std::shared_ptr<const dialect::Program> Translated(const QString& oracleSql);

  // A block outside a transaction is one transaction of its own; inside one, it runs under a savepoint.
  void RunBlock(const dialect::Program& program, const Binder& bind, const QString& source);
  void RunOps(const QVector<dialect::Op>& ops, const Binder& bind, const QString& source);
  void Reopen();
  void Lock(const dialect::Op& op, const QString& source);

  // What the client never reads the result of (a block's statement, BEGIN, a savepoint, a lock, COMMIT) waits
  // to go with what follows it in one round trip: when the block ends, or with the next statement that must
  // be answered.
  enum class Kind { Statement, Begin, Savepoint, Lock, Commit };
  struct Queued {
    QByteArray name;  // the prepared statement's; empty for a text of the connection's own
    QByteArray sql;
    QList<QByteArray> values;
    QList<bool> nulls;
    QString source;
    Kind kind = Kind::Statement;
    QString lockTable;          // a lock's, for its refusal
    bool heldToTheEnd = false;  // a lock taken outside a savepoint
  };
  void Queue(const dialect::SqlText& text, const Binder& bind, const QString& source);
  void Queue(const char* control, Kind kind, const QString& source);
  // The statement of the application's with its parameters, prepared.
  Queued Bound(const dialect::SqlText& text, const Binder& bind, const QString& source);
  // Sends what is queued, then `last` when given, in libpq's pipeline mode; throws the first failure among
  // them, else returns the result of `last`.
  PGresult* Flush(Queued* last = nullptr);
  // The server is in no transaction and nothing waits to begin one.
  bool Idle() const;
  // A failure after nothing queued was sent: a BEGIN of the client's transaction that never went is due again.
  void DropQueued();
  // One statement of the application's: its rows into `rows` or `set` when given.
  void Execute(const dialect::SqlText& text, const Binder& bind, const QString& source, ResultSet* rows, RowSet* set);
  // The prepared statement's name for the text, prepared at its first run.
  const QByteArray& Statement(const QString& sql, int parameters, const QString& source);
  // Runs a statement of the connection's own (transaction control, settings); text parameters.
  void Control(const char* sql, const QList<QByteArray>& parameters = {});
  // BEGIN, queued; and COMMIT, sent with what is queued (synced after the locks are released when the
  // transaction took a lock).
  void BeginOnServer();
  void CommitOnServer();
  // Runs a statement of the connection's own whose failure changes nothing for the caller (the rollback after
  // a failure).
  void Quietly(const char* sql);
  // What a transaction's end lets run again: a setting made inside it, which its rollback took back.
  void ApplyPending();
  // Runs `run` again once when it was a deadlock's victim outside the client's transaction.
  void Retrying(const std::function<void()>& run);
  // The client's transaction started and not yet begun: BEGIN now.
  void Begin();
  void RefuseWhenLost() const;
  // Throws the failure of a result (or of the session when `result` is null), in words that name its cause.
  [[noreturn]] void Fail(PGresult* result, const QString& source);

  PGconn* conn_;
  QString user_;
  int lockTimeout_ = 10000;
  bool explicit_ = false;
  bool beginPending_ = false;  // the client's transaction is started and not begun on the server
  bool reopen_ = false;        // a block's COMMIT or ROLLBACK ended the transaction; its next step begins one
  bool blockSavepoint_ = false;
  bool committedInBlock_ = false;  // the block running has committed some of its work
  bool lost_ = false;
  bool timeoutPending_ = false;
  bool syncAfterCommit_ = false;  // the transaction took a lock: it commits before its sync
  QSet<QString> locksHeld_;       // the LOCK texts the transaction took outside a savepoint
  std::vector<Queued> queued_;
  int prepared_ = 0;
  QHash<QString, std::shared_ptr<const dialect::Program>> translations_;
  QHash<QString, QByteArray> statements_;  // by text: the name it is prepared under
  mutable QHash<QString, QHash<QString, QString>> columns_;
};

}  // namespace db
