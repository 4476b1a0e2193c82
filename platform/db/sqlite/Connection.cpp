#include "platform/db/sqlite/Connection.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/db/DatabaseError.h"
#include "platform/db/ProgramSteps.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Rewriter.h"
#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/dialect/Serializer.h"
#include "platform/db/dialect/Translator.h"
#include "platform/db/sqlite/PrivateTables.h"

namespace db {
namespace {

constexpr int kStatementCacheSize = 256;
constexpr int kTranslationCacheSize = 4096;  // texts that splice values in would grow it without end

// What a file's first bytes say; a file missing or never written is no database.
struct FileHeader {
  bool database = false;
  bool wal = false;
};

FileHeader ReadHeader(const QString& path) {
  QFile file(path);
  const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
  if (header.size() < 20 || !header.startsWith(QByteArray("SQLite format 3", 16))) return {};
  // Bytes 18 and 19, the versions that write and read the file, are 2 for a file in WAL mode.
  return {true, header[18] == 2 || header[19] == 2};
}

// The log holds commits not yet copied into the database file, and a checkpoint cut short leaves the
// file itself needing the log: a file whose log is gone (copied or restored without it) would open as it
// stood some commits earlier, or broken. The log is kept while no one has the database open, so a file
// without one is refused.
void RefuseLostLog(const QString& file) {
  if (ReadHeader(file).database && !QFileInfo::exists(file + QStringLiteral("-wal")))
    throw EDatabaseError(QStringLiteral("%1-wal is missing: the write-ahead log of %1 may hold committed work, so the "
                                        "database is not opened. Put the log back beside the file (copy or move the "
                                        "folder whole), or make the database anew in an empty folder")
                             .arg(file));
}

// Who holds the database's write lock, read from the system's table of locks (the lock on the first
// byte after the log index's header): opening the index to ask would drop this process's own locks on it.
QString WriteLockHolder(const QString& file) {
  struct stat index;
  if (::stat((file + QStringLiteral("-shm")).toUtf8().constData(), &index) != 0) return {};
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QString inode = QStringLiteral(":%1").arg(qulonglong(index.st_ino));
  for (const QByteArray& line : locks.readAll().split('\n')) {
    // "1: POSIX  ADVISORY  WRITE 1234 08:01:5678 120 120"
    const QList<QByteArray> f = line.simplified().split(' ');
    if (f.size() < 8 || f[1] != "POSIX" || f[3] != "WRITE" || !QString::fromLatin1(f[5]).endsWith(inode) ||
        f[6] != "120")
      continue;
    const qint64 pid = f[4].toLongLong();
    if (pid == qint64(::getpid())) return QStringLiteral("another connection of this process");
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QString name;
    if (command.open(QIODevice::ReadOnly)) name = QString::fromUtf8(command.readAll().replace('\0', ' ').trimmed());
    return name.isEmpty() ? QStringLiteral("process %1").arg(pid)
                          : QStringLiteral("process %1 (%2)").arg(pid).arg(name);
  }
  return {};
}

int UserVersion(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA main.user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    version = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  return version;
}

std::function<void(sqlite3*)>& OpenHook() {
  static std::function<void(sqlite3*)> hook;
  return hook;
}

// Every transaction, the client's and a block's own, takes the database's write lock at its first
// statement: under a write-ahead log a transaction that read and then wants to write after another
// session committed is refused at once, where one that asks for the lock first waits its turn. Readers
// outside a transaction never wait for it.
constexpr const char* kBeginOwn = "BEGIN IMMEDIATE";

// The one write-ahead log stays at most this long between uses, and goes to nothing at the last close.
constexpr int kLogSizeLimit = 16 << 20;

// The layout of a database folder, in the file's user version.
constexpr int kLayout = 2;

}  // namespace

void SqliteConnection::SetOpenHook(std::function<void(sqlite3*)> hook) { OpenHook() = std::move(hook); }

// The files of the two earlier layouts: one per schema (each in WAL mode, committing on its own), or a main
// file beside them with every file in a rollback journal. Neither is opened, nor changed.
void SqliteConnection::RefuseEarlierLayout(const QString& folder) {
  for (const QString& name : QStringList{QStringLiteral("MAIN")} + dialect::Schemas()) {
    const QString file = QDir(folder).filePath(name + QStringLiteral(".db"));
    if (ReadHeader(file).database)
      throw EDatabaseError(QStringLiteral("%1 holds a database of an earlier layout (%2 %3), which this version does "
                                          "not open: make the database anew in an empty folder (talvoprint demo-db "
                                          "FOLDER makes the demo database)")
                               .arg(folder, file,
                                    ReadHeader(file).wal ? QStringLiteral("is a schema's own file in WAL mode")
                                                         : QStringLiteral("is a file of a rollback journal")));
  }
}

const QString& SqliteConnection::FileName() {
  static const QString kFile = QStringLiteral("TALVOPRINT.db");
  return kFile;
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const QString& folder, const QString& user) {
  const bool memory = folder.isEmpty();
  const QString file = memory ? QStringLiteral(":memory:") : QDir(folder).filePath(FileName());
  if (!memory) {
    RefuseEarlierLayout(folder);
    RefuseLostLog(file);
    if (!QDir().mkpath(folder))
      throw EDatabaseError(QStringLiteral("cannot create the database folder %1").arg(folder));
  }
  sqlite3* raw = nullptr;
  // A connection is used by one thread at a time: SQLite's lock around every call of its API (each
  // column read of every row) guards against nothing here.
  const int rc = sqlite3_open_v2(file.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
    sqlite3_close(raw);
    throw EDatabaseError(QStringLiteral("cannot open a database connection: %1").arg(message));
  }
  // In Oracle a double-quoted name is always a name: an unknown one must fail, not turn into a text.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
  std::unique_ptr<SqliteConnection> c(new SqliteConnection(raw));
  c->file_ = memory ? QString() : file;
  // Before the first statement: another workstation may hold the write lock while this one opens.
  c->SetLockTimeout(c->lockTimeout_);
  c->functions_.user = user.toUpper();
  sqlite::RegisterFunctions(raw, &c->functions_);
  if (!memory) {
    // Every schema's tables are in the one file, under one write-ahead log: a commit over any schemas is
    // one append to the log, and the full sync syncs it before the commit returns, so a committed print
    // survives a power cut. The log is kept at the last close (see RefuseLostLog).
    int persist = 1;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    c->Exec("PRAGMA journal_mode = WAL");
    c->Exec("PRAGMA synchronous = FULL");
    c->Exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(kLogSizeLimit).toUtf8().constData());
    const int layout = UserVersion(raw);
    if (layout == 0) {
      c->Exec(QStringLiteral("PRAGMA user_version = %1").arg(kLayout).toUtf8().constData());
    } else if (layout != kLayout) {
      throw EDatabaseError(QStringLiteral("%1 is not the application's database (its layout is %2): make the "
                                          "database anew in an empty folder")
                               .arg(file)
                               .arg(layout));
    }
  }
  c->Exec("PRAGMA case_sensitive_like = ON");  // Oracle's LIKE tells case apart
  // The temporary b-trees of DISTINCT and ORDER BY, several for every printed document, and the private
  // tables live in memory: no pager of a temporary file is set up and torn down for each b-tree.
  c->Exec("PRAGMA temp_store = MEMORY");
  c->Exec(sqlite::kPrivateTables);
  if (OpenHook()) OpenHook()(raw);
  return c;
}

std::unique_ptr<SqliteConnection> SqliteConnection::OpenExisting(const QString& folder, const QString& user) {
  if (!folder.isEmpty()) {
    RefuseEarlierLayout(folder);
    const QString file = QDir(folder).filePath(FileName());
    if (!ReadHeader(file).database)
      throw EDatabaseError(QStringLiteral("%1 is not the application's database (%2 is missing or is not a database)")
                               .arg(folder, file));
  }
  return Open(folder, user);
}

QString SqliteConnection::Holder() const {
  const QString holder = file_.isEmpty() ? QString() : WriteLockHolder(file_);
  return holder.isEmpty() ? QStringLiteral("another session") : holder;
}

SqliteConnection::SqliteConnection(sqlite3* db) : db_(db) {}

SqliteConnection::~SqliteConnection() {
  for (const auto& [sql, kept] : statements_) sqlite3_finalize(kept.stmt);
  for (sqlite3_stmt* s : std::as_const(control_)) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

void SqliteConnection::Begin() {
  if (!beginPending_) return;
  beginPending_ = false;
  const Outcome outcome = Control(kBeginOwn);
  if (outcome.rc == SQLITE_OK) return;
  beginPending_ = true;  // still started: the client's next statement tries again, its rollback ends it
  if (outcome.rc == SQLITE_BUSY)
    throw EDatabaseError(QStringLiteral("the transaction cannot begin: %1 held the database's write lock; gave up "
                                        "after %2 s")
                             .arg(Holder())
                             .arg(lockTimeout_ / 1000.0));
  throw EDatabaseError::ForStatement(outcome.message, QString::fromLatin1(kBeginOwn));
}

void SqliteConnection::SetLockTimeout(int milliseconds) {
  lockTimeout_ = milliseconds;
  // SQLite's own wait sleeps longer and longer, up to 100 ms between tries, while another workstation's
  // commit holds the lock for a millisecond or less: the waiters would sleep through most of the time the
  // lock is free. This one tries again every tenth of a millisecond until the timeout.
  sqlite3_busy_handler(
      db_,
      [](void* self, int tries) -> int {
        auto* c = static_cast<SqliteConnection*>(self);
        if (tries == 0) c->waitingSince_.start();
        if (c->waitingSince_.elapsed() >= c->lockTimeout_) return 0;
        ::usleep(100);
        return 1;
      },
      this);
}

void SqliteConnection::Exec(const char* sql) {
  Begin();
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
    sqlite3_free(error);
    throw EDatabaseError::ForStatement(message, QString::fromUtf8(sql));
  }
}

SqliteConnection::Outcome SqliteConnection::Control(const QByteArray& sql) {
  Begin();
  sqlite3_stmt*& s = control_[sql];
  Outcome outcome;
  if (!s)
    outcome.rc = sqlite3_prepare_v3(db_, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (outcome.rc == SQLITE_OK) {
    do outcome.rc = sqlite3_step(s);
    while (outcome.rc == SQLITE_ROW);
    if (outcome.rc == SQLITE_DONE) outcome.rc = SQLITE_OK;
  }
  if (outcome.rc != SQLITE_OK) {
    outcome.message = QString::fromUtf8(sqlite3_errmsg(db_));
  }
  if (s) {
    sqlite3_reset(s);
  } else {
    control_.remove(sql);
  }
  return outcome;
}

void SqliteConnection::ControlOrFail(const char* sql) {
  const Outcome outcome = Control(QByteArray::fromRawData(sql, qsizetype(qstrlen(sql))));
  if (outcome.rc != SQLITE_OK) throw EDatabaseError::ForStatement(outcome.message, QString::fromUtf8(sql));
}

void SqliteConnection::Fail(const QString& source) const {
  throw EDatabaseError::ForStatement(QString::fromUtf8(sqlite3_errmsg(db_)), source);
}

void SqliteConnection::SchemaChanged() {
  translations_.clear();
  byIdentity_.clear();
  columns_.clear();
  for (auto& [sql, kept] : statements_) kept.names.reset();
}

QHash<QString, QString> SqliteConnection::Columns(const QString& schema, const QString& table) const {
  const QString key = schema + u'.' + table;
  auto it = columns_.find(key);
  if (it != columns_.end()) return it.value();
  QStringList dbs;
  const QString where = schema.isEmpty() ? QString() : dialect::MapSchema(schema, table);
  if (!schema.isEmpty() && !where.isEmpty()) {
    dbs << where;
  } else {
    dbs << QStringLiteral("temp") << QStringLiteral("main");
  }
  QHash<QString, QString> cols;
  for (const QString& db : dbs) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name, type FROM pragma_table_info(?1, ?2)", -1, &s, nullptr) != SQLITE_OK)
      break;
    const QByteArray t = table.toUtf8(), d = db.toUtf8();
    sqlite3_bind_text(s, 1, t.constData(), t.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, d.constData(), d.size(), SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) {
      cols.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toUpper(),
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))).toUpper());
    }
    sqlite3_finalize(s);
    if (!cols.isEmpty()) break;
  }
  columns_.insert(key, cols);
  return cols;
}

std::shared_ptr<const dialect::Program> SqliteConnection::Translated(const QString& sql) {
  // The very characters of a text seen before (a query opens the string it keeps for its text again and
  // again): found without reading the text. Held, they stay where they are and cannot change.
  const auto known = byIdentity_.constFind(sql.constData());
  if (known != byIdentity_.constEnd() && known->text.size() == sql.size()) return known->program;
  // A text translated before comes from a query made anew for one run (prints make several for every
  // document): its characters are not kept, as they would only fill the table and go with the query.
  const auto it = translations_.constFind(sql);
  if (it != translations_.constEnd()) return it.value();
  std::shared_ptr<const dialect::Program> program;
  try {
    program = std::make_shared<const dialect::Program>(dialect::Translate(sql, this));
  } catch (const dialect::DialectError& e) {
    throw EDatabaseError::ForStatement(e.Message(), sql);
  }
  if (translations_.size() >= kTranslationCacheSize) translations_.clear();
  translations_.insert(sql, program);
  if (byIdentity_.size() >= kTranslationCacheSize) byIdentity_.clear();
  byIdentity_.insert(sql.constData(), {sql, program});
  return program;
}

bool SqliteConnection::ReturnsRows(const QString& sql) { return IsSelect(*Translated(sql)); }

void SqliteConnection::Select(const QString& sql, const Binder& bind, RowSet& rows) {
  rows.Clear();
  const std::shared_ptr<const dialect::Program> program = Translated(sql);
  if (!IsSelect(*program))
    throw EDatabaseError::ForStatement(QStringLiteral("Open needs a statement that returns rows"), sql);
  Step(program->ops[0].text, bind, sql, &rows.names, &rows.dates,
       [&rows](sqlite3_stmt* s, int columns) { rows.Append(s, columns); });
  rows.Complete();
}

ResultSet SqliteConnection::Run(const QString& sql, const Binder& bind) {
  const std::shared_ptr<const dialect::Program> program = Translated(sql);
  ResultSet rows;
  if (program->block) {
    RunBlock(*program, bind, sql);
    return rows;
  }
  const dialect::Op& op = program->ops[0];
  if (op.kind == dialect::Op::Exec) {
    StepInto(op.text, bind, sql, &rows);
  } else {
    // COMMIT, ROLLBACK or LOCK TABLE on their own: a block of one step.
    RunBlock(*program, bind, sql);
  }
  if (program->ddl) SchemaChanged();
  return rows;
}

void SqliteConnection::RunBlock(const dialect::Program& program, const Binder& bind, const QString& source) {
  // Outside a transaction a block is atomic and commits at its end, as one call does under autocommit.
  const bool own = !explicit_ && sqlite3_get_autocommit(db_);
  // A block of table locks only writes nothing that a failing lock would have to take back: the
  // numbering runs one for every document it prints.
  const bool locksOnly = std::all_of(program.ops.begin(), program.ops.end(),
                                     [](const dialect::Op& op) { return op.kind == dialect::Op::Lock; });
  if (locksOnly) {
    if (own) ControlOrFail(kBeginOwn);
    try {
      // The locks alone, first in the client's transaction: they take the database's write lock.
      for (const dialect::Op& op : program.ops) Lock(op, source, !own);
      if (own) ControlOrFail("COMMIT");
    } catch (...) {
      if (own && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    return;
  }
  if (own) ControlOrFail(kBeginOwn);
  ControlOrFail("SAVEPOINT talvo_block");
  try {
    RunOps(program.ops, bind, source, nullptr);
    if (!reopen_) {
      ControlOrFail("RELEASE talvo_block");
      if (own) ControlOrFail("COMMIT");
    } else {
      // The block ended with its COMMIT: nothing is left to commit, and no lock is held after it. The
      // client's transaction begins again at its next statement; one begun on the handle goes on now.
      reopen_ = false;
      if (explicit_) {
        beginPending_ = true;
      } else if (!own) {
        ControlOrFail(kBeginOwn);
      }
    }
  } catch (...) {
    reopen_ = false;
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_exec(db_, "ROLLBACK TO talvo_block; RELEASE talvo_block", nullptr, nullptr, nullptr);
      if (own) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
}

void SqliteConnection::RunOps(const QVector<dialect::Op>& ops, const Binder& bind, const QString& source,
                              ResultSet* rows) {
  for (const dialect::Op& op : ops) {
    if (op.kind != dialect::Op::Commit && op.kind != dialect::Op::Rollback) Reopen();
    switch (op.kind) {
      case dialect::Op::Exec: StepInto(op.text, bind, source, rows); break;
      case dialect::Op::Commit:
      case dialect::Op::Rollback:
        // The work is ended; a transaction of the client goes on, as it does in Oracle, begun again at
        // the block's next statement (Reopen) or at the client's: a COMMIT that ends a block leaves the
        // write lock to the other sessions until this one writes again.
        if (!reopen_) ControlOrFail(op.kind == dialect::Op::Commit ? "COMMIT" : "ROLLBACK");
        reopen_ = true;
        break;
      case dialect::Op::Lock: Lock(op, source, false); break;
      case dialect::Op::Loop: {
        // The cursor is read first, so the loop's own updates never change what it visits.
        ResultSet cursor;
        StepInto(op.text, bind, source, &cursor);
        for (const QVector<QVariant>& row : std::as_const(cursor.rows))
          RunOps(op.body, RowBinder(cursor, row, op.loopVar, bind, source), source, nullptr);
        break;
      }
    }
  }
}

void SqliteConnection::Reopen() {
  if (!reopen_) return;
  reopen_ = false;
  ControlOrFail(kBeginOwn);
  ControlOrFail("SAVEPOINT talvo_block");
}

void SqliteConnection::Lock(const dialect::Op& op, const QString& source, bool first) {
  // The client's transaction begins here when the lock is its first statement, so that a session that
  // waits too long is told which lock it waited for.
  if (first && explicit_ && beginPending_) {
    beginPending_ = false;
    const Outcome all = Control(kBeginOwn);
    if (all.rc != SQLITE_OK) {
      beginPending_ = true;
      if (all.rc == SQLITE_BUSY || all.rc == SQLITE_LOCKED) LockedOut(op, source);
      throw EDatabaseError::ForStatement(QStringLiteral("LOCK TABLE: ") + all.message, source);
    }
  }
  // Begun, the transaction holds the database's write lock already: the lock's write takes no other.
  const Outcome outcome = Control(op.text.sql.toUtf8());
  if (outcome.rc != SQLITE_OK)
    throw EDatabaseError::ForStatement(QStringLiteral("LOCK TABLE: ") + outcome.message, source);
}

void SqliteConnection::LockedOut(const dialect::Op& op, const QString& source) const {
  const QString table = op.lockSchema.isEmpty() ? op.lockTable : op.lockSchema + u'.' + op.lockTable;
  const QString holder = Holder();
  throw EDatabaseError::ForStatement(
      QStringLiteral("LOCK TABLE %1: locked by another session%2; gave up after %3 s")
          .arg(table, holder == QLatin1String("another session") ? QString() : QStringLiteral(" (%1)").arg(holder))
          .arg(lockTimeout_ / 1000.0),
      source);
}

sqlite3_stmt* SqliteConnection::Prepare(const QString& sql, const QString& source) {
  sqlite3_stmt* s = nullptr;
  const QByteArray utf8 = sql.toUtf8();
  if (sqlite3_prepare_v3(db_, utf8.constData(), utf8.size(), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    Fail(source);
  }
  return s;
}

std::pair<sqlite3_stmt*, SqliteConnection::Kept*> SqliteConnection::Acquire(const QString& sql, const QString& source) {
  // The translated texts live in their programs: a statement is found by its text's identity first.
  Kept* found = nullptr;
  const auto alias = keptByIdentity_.constFind(sql.constData());
  if (alias != keptByIdentity_.constEnd() && alias->text.size() == sql.size()) {
    found = alias->kept;
  } else if (auto it = statements_.find(sql); it != statements_.end()) {
    found = &it->second;
    KeepIdentity(sql, found);
  }
  if (found && !found->busy) {
    found->busy = true;
    return {found->stmt, found};
  }
  sqlite3_stmt* s = Prepare(sql, source);
  if (found || statements_.size() >= std::size_t(kStatementCacheSize)) return {s, nullptr};
  Kept& kept = statements_[sql];
  kept.stmt = s;
  kept.busy = true;
  KeepIdentity(sql, &kept);
  return {s, &kept};
}

void SqliteConnection::KeepIdentity(const QString& sql, Kept* kept) {
  if (keptByIdentity_.size() >= kTranslationCacheSize) keptByIdentity_.clear();
  keptByIdentity_.insert(sql.constData(), {sql, kept});
}

void SqliteConnection::Release(sqlite3_stmt* s, Kept* kept) {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (kept) {
    kept->busy = false;
  } else {
    sqlite3_finalize(s);
  }
}

void SqliteConnection::ReadColumns(sqlite3_stmt* s, const dialect::SqlText& text, QStringList& names,
                                   QVector<bool>& dates) const {
  names.clear();
  dates.clear();
  for (int i = 0; i < sqlite3_column_count(s); ++i) {
    names << QString::fromUtf8(sqlite3_column_name(s, i));
    const char* decl = sqlite3_column_decltype(s, i);
    const QString type = decl ? QString::fromUtf8(decl).toUpper() : QString();
    dates << (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")) ||
              text.dateColumns.contains(i));
  }
}

namespace {

void BindValue(sqlite3_stmt* s, int index, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_bind_null(s, index);
    return;
  }
  if (v.userType() == qMetaTypeId<DriverDate>()) {
    sqlite3_bind_double(s, index, v.value<DriverDate>().days);
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(s, index, v.toDouble()); return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: sqlite3_bind_int64(s, index, v.toLongLong()); return;
    default: {
      const QString text = v.toString();
      if (text.isEmpty()) {  // Oracle stores '' as NULL
        sqlite3_bind_null(s, index);
        return;
      }
      const QByteArray utf8 = text.toUtf8();
      sqlite3_bind_text(s, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
  }
}

QVariant Cell(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, i));
    case SQLITE_NULL: return QVariant();
    default:
      return QVariant(
          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i)));
  }
}

}  // namespace

void SqliteConnection::Step(const dialect::SqlText& text, const Binder& bind, const QString& source, QStringList* names,
                            QVector<bool>* dates, const std::function<void(sqlite3_stmt*, int columns)>& perRow) {
  const auto [s, kept] = Acquire(text.sql, source);
  // Resets the statement and hands it back to the cache, also when a step throws.
  struct InUse {
    SqliteConnection* connection;
    sqlite3_stmt* s;
    Kept* kept;
    ~InUse() { connection->Release(s, kept); }
  } guard{this, s, kept};
  // A transaction started and not yet begun begins at its first write: the reads before it see what is
  // committed when each runs, as in Oracle, and take no write lock that would make every other
  // workstation wait while this one builds its pages. A statement that calls a stored routine may write
  // through it, and begins the transaction.
  if (!beginPending_ || !sqlite3_stmt_readonly(s) || text.sql.contains(QLatin1String("__"))) Begin();
  for (int i = 0; i < text.params.size(); ++i) BindValue(s, i + 1, bind(text.params[i]));
  functions_.rownum = 0;
  int rc = sqlite3_step(s);
  // Read after the first step: a statement that a change of the schema made SQLite prepare again only
  // then has its new columns.
  const int columns = sqlite3_column_count(s);
  if (names && columns > 0) {
    // A statement's columns are read once: prints open the same texts for every document.
    if (!kept) {
      ReadColumns(s, text, *names, *dates);
    } else {
      if (!kept->names || kept->names->size() != columns) {
        kept->names.emplace();
        ReadColumns(s, text, *kept->names, kept->dates);
      }
      *names = *kept->names;
      *dates = kept->dates;
    }
  }
  for (;; rc = sqlite3_step(s)) {
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(source);
    if (columns > 0) perRow(s, columns);
  }
}

void SqliteConnection::StepInto(const dialect::SqlText& text, const Binder& bind, const QString& source,
                                ResultSet* rows) {
  if (!rows) {
    Step(text, bind, source, nullptr, nullptr, [](sqlite3_stmt*, int) {});
    return;
  }
  Step(text, bind, source, &rows->names, &rows->dates, [rows](sqlite3_stmt* s, int columns) {
    QVector<QVariant> row(columns);
    for (int i = 0; i < columns; ++i) row[i] = Cell(s, i);
    rows->rows.push_back(std::move(row));
  });
}

void SqliteConnection::StartTransaction() {
  if (explicit_) throw EDatabaseError(QStringLiteral("a transaction is already active"));
  explicit_ = true;
  beginPending_ = true;
}

void SqliteConnection::Commit() {
  explicit_ = false;
  beginPending_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  const Outcome outcome = Control("COMMIT");
  if (outcome.rc == SQLITE_OK) return;
  // A commit that failed (a full disk, a failed sync) is rolled back whole, never left open under a
  // transaction the client believes ended.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  throw EDatabaseError::ForStatement(outcome.message, QStringLiteral("COMMIT"));
}

void SqliteConnection::Rollback() {
  explicit_ = false;
  beginPending_ = false;
  if (!sqlite3_get_autocommit(db_)) ControlOrFail("ROLLBACK");
}

}  // namespace db
