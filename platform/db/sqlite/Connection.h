#pragma once
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/db/Connection.h"
#include "platform/db/dialect/Catalog.h"
#include "platform/db/dialect/Program.h"
#include "platform/db/sqlite/Functions.h"
#include "platform/db/sqlite/ResultSet.h"
#include "platform/db/sqlite/RowSet.h"

namespace db {

// One open connection to the embedded database: every schema's tables in one file (see dialect::MapSchema);
// DUAL, TALVO.CLAUSULA_IN and TALVO.TALVO_SESSION are private to it. Oracle texts run through the dialect
// translator, cached by their text.
class SqliteConnection : public Connection, private dialect::Catalog {
 public:
  // The one file of a database folder, beside its write-ahead log (FILE-wal) and the log's index (FILE-shm).
  static const QString& FileName();
  // EDatabaseError when `folder` holds a database of an earlier layout (one file per schema, with or
  // without a main file beside them), which is never opened nor changed.
  static void RefuseEarlierLayout(const QString& folder);

  // `folder` holds the FileName(), created when missing: every schema's tables in one file under a
  // write-ahead log, so that a transaction over any schemas commits in all of them or in none, whenever
  // the process or the machine stops. A folder of an earlier layout, or a file whose log is lost, is
  // refused and left as it is. An empty folder name opens everything in memory. `user` is what USER
  // returns.
  static std::unique_ptr<SqliteConnection> Open(const QString& folder, const QString& user);
  // The same for a database that must be there: EDatabaseError, before anything in the folder is
  // created or changed, unless it holds the FileName(). An empty folder name still opens in memory.
  static std::unique_ptr<SqliteConnection> OpenExisting(const QString& folder, const QString& user);
  // Runs on every connection opened after it is set, before its first statement: the program
  // that provides the database's stored routines registers them here.
  static void SetOpenHook(std::function<void(sqlite3*)> hook);
  ~SqliteConnection() override;

  // The handle itself. A transaction started and not yet begun in SQLite begins here: what the caller
  // runs on the handle runs inside it.
  sqlite3* Native() {
    Begin();
    return db_;
  }
  const QString& User() const override { return functions_.user; }
  // How long a statement waits for another session's write lock before it fails.
  void SetLockTimeout(int milliseconds) override;

  // Runs an Oracle text with its parameters; returns the rows of a SELECT (empty for the rest).
  ResultSet Run(const QString& oracleSql, const Binder& bind) override;
  // The rows of a SELECT (EDatabaseError for any other text), kept as SQLite returns them, in place of
  // those `rows` held.
  void Select(const QString& oracleSql, const Binder& bind, RowSet& rows) override;
  // True when the text is a SELECT (not a block, not DML).
  bool ReturnsRows(const QString& oracleSql) override;

  bool InTransaction() const override { return explicit_; }
  // The transaction begins in SQLite at its first statement that writes (or calls a stored routine),
  // holding the database's write lock from then on (see kBeginOwn): other sessions read meanwhile, and
  // write once it ends. Reads before it run on what is committed when each runs.
  void StartTransaction() override;
  // Commit and Rollback of a transaction that a block already ended are no-ops.
  void Commit() override;
  void Rollback() override;

  // Forget cached column lists and translations after DDL run directly on Native().
  void SchemaChanged() override;

 private:
  explicit SqliteConnection(sqlite3* db);
  std::shared_ptr<const dialect::Program> Translated(const QString& oracleSql);
  QHash<QString, QString> Columns(const QString& schema, const QString& table) const override;

  void RunOps(const QVector<dialect::Op>& ops, const Binder& bind, const QString& source, ResultSet* rows);
  void RunBlock(const dialect::Program& program, const Binder& bind, const QString& source);
  // Runs one statement; its columns, when asked for, and then each row go to the caller.
  void Step(const dialect::SqlText& text, const Binder& bind, const QString& source, QStringList* names,
            QVector<bool>* dates, const std::function<void(sqlite3_stmt*, int columns)>& perRow);
  void StepInto(const dialect::SqlText& text, const Binder& bind, const QString& source, ResultSet* rows);
  // `first`: the lock is the first step of a block of locks alone, inside the client's transaction.
  void Lock(const dialect::Op& op, const QString& source, bool first);
  [[noreturn]] void LockedOut(const dialect::Op& op, const QString& source) const;
  // Begins again, before a block's next step, the transaction that the block's COMMIT or ROLLBACK ended.
  void Reopen();
  // Who held the write lock that a statement gave up waiting for, as far as the system tells.
  QString Holder() const;
  void Exec(const char* sql);
  // The outcome of a statement of the connection's own, read before its statement is reset.
  struct Outcome {
    int rc = SQLITE_OK;
    QString message;
  };
  // Runs one statement of the connection's own that recurs (transaction control, table locks) from
  // its prepared form, kept for the connection.
  Outcome Control(const QByteArray& sql);
  void ControlOrFail(const char* sql);
  // Begins in SQLite the client's transaction started and not yet begun, before a statement runs.
  void Begin();
  // A prepared statement kept for its text, with the columns it returns.
  struct Kept {
    sqlite3_stmt* stmt = nullptr;
    bool busy = false;                 // being stepped: a nested run of the same text prepares one of its own
    std::optional<QStringList> names;  // read at its first run with rows; forgotten on schema changes
    QVector<bool> dates;
  };
  sqlite3_stmt* Prepare(const QString& sql, const QString& source);
  // The kept statement of the text when it is free; otherwise a new one, kept when there is room.
  std::pair<sqlite3_stmt*, Kept*> Acquire(const QString& sql, const QString& source);
  void Release(sqlite3_stmt* stmt, Kept* kept);
  void KeepIdentity(const QString& sql, Kept* kept);
  void ReadColumns(sqlite3_stmt* s, const dialect::SqlText& text, QStringList& names, QVector<bool>& dates) const;
  [[noreturn]] void Fail(const QString& source) const;

  sqlite3* db_;
  QString file_;  // the database file; empty in memory
  sqlite::FunctionContext functions_;
  bool explicit_ = false;
  bool beginPending_ = false;  // the client's transaction is started and SQLite's not yet begun
  bool reopen_ = false;        // a block's COMMIT or ROLLBACK ended the transaction; its next step begins one
  int lockTimeout_ = 10000;
  QElapsedTimer waitingSince_;  // since the statement waiting for a lock began to wait
  QHash<QString, std::shared_ptr<const dialect::Program>> translations_;
  std::unordered_map<QString, Kept> statements_;  // its elements stay put while others are added
  // Texts by the address of their characters, each held so that its characters stay where they are.
  struct KnownText {
    QString text;
    std::shared_ptr<const dialect::Program> program;
  };
  QHash<const QChar*, KnownText> byIdentity_;
  struct KeptText {
    QString text;
    Kept* kept;
  };
  QHash<const QChar*, KeptText> keptByIdentity_;
  QHash<QByteArray, sqlite3_stmt*> control_;
  mutable QHash<QString, QHash<QString, QString>> columns_;
};

}  // namespace db
