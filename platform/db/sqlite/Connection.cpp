#include "platform/db/sqlite/Connection.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "platform/db/DatabaseError.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Rewriter.h"
#include "platform/db/dialect/Serializer.h"
#include "platform/db/dialect/Translator.h"
#include "platform/db/sqlite/PrivateTables.h"

namespace db {
namespace {

constexpr int kStatementCacheSize = 256;
constexpr int kTranslationCacheSize = 4096;  // texts that splice values in would grow it without end

QString Quote(const QString& s) { return u'\'' + QString(s).replace(u'\'', QLatin1String("''")) + u'\''; }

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

// A folder of the earlier layout (each schema's file in WAL mode, no main file) committed every schema
// on its own. Opening it would turn its files over one by one; it is left as it is.
void RefuseEarlierLayout(const QString& folder) {
  for (const QString& name : Connection::Files()) {
    const QString file = QDir(folder).filePath(name);
    if (ReadHeader(file).wal)
      throw EDatabaseError(QStringLiteral("%1 holds a database of an earlier layout (%2 is in WAL mode), which this "
                                          "version does not open: make the database anew in an empty folder "
                                          "(talvoprint demo-db FOLDER makes the demo database)")
                               .arg(folder, file));
  }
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

// Every transaction, the client's and a block's own, takes the write lock of every schema at its start,
// in the one order that every session takes them in: the schemas are files of their own, each with its
// own lock, and a session that held one while it waited for another could wait for a session that waits
// for it. A reader holds a schema's file until its statement or transaction ends and a commit waits for
// its readers, so a transaction that read a schema before it took the locks could wait for a commit that
// waits for it. In the application's database two transactions never wait on each other unless they
// write the same rows.
constexpr const char* kBeginOwn = "BEGIN IMMEDIATE";

}  // namespace

void Connection::SetOpenHook(std::function<void(sqlite3*)> hook) { OpenHook() = std::move(hook); }

const QStringList& Connection::Schemas() {
  // TALVO_PCP holds routines only; SQLite attaches at most ten databases.
  static const QStringList kSchemas = {"TALVO",      "TALVO_MAT", "TALVO_VEN", "TALVO_FIN", "TALVO_FIS",
                                       "TALVO_COOP", "TALVO_AGR", "TALVO_PEC", "TALVO_RH",  "TALVO_NFE"};
  return kSchemas;
}

const QStringList& Connection::Files() {
  // SQLite names the super-journal of a transaction over several schemas after the main file.
  static const QStringList kFiles = [] {
    QStringList files{QStringLiteral("MAIN.db")};
    for (const QString& schema : Schemas()) files << schema + QStringLiteral(".db");
    return files;
  }();
  return kFiles;
}

std::unique_ptr<Connection> Connection::Open(const QString& folder, const QString& user) {
  const bool memory = folder.isEmpty();
  if (!memory) {
    RefuseEarlierLayout(folder);
    if (!QDir().mkpath(folder))
      throw EDatabaseError(QStringLiteral("cannot create the database folder %1").arg(folder));
  }
  auto path = [&](const QString& file) { return memory ? QStringLiteral(":memory:") : QDir(folder).filePath(file); };
  sqlite3* raw = nullptr;
  // A connection is used by one thread at a time: SQLite's lock around every call of its API (each
  // column read of every row) guards against nothing here.
  const int rc = sqlite3_open_v2(path(Files().first()).toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
    sqlite3_close(raw);
    throw EDatabaseError(QStringLiteral("cannot open a database connection: %1").arg(message));
  }
  // In Oracle a double-quoted name is always a name: an unknown one must fail, not turn into a text.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
  std::unique_ptr<Connection> c(new Connection(raw));
  // Before the first statement: another workstation may hold a schema's lock while this one opens.
  c->SetLockTimeout(c->lockTimeout_);
  c->functions_.user = user.toUpper();
  sqlite::RegisterFunctions(raw, &c->functions_);
  for (int i = 0; i < Schemas().size(); ++i)
    c->Exec(
        QStringLiteral("ATTACH DATABASE %1 AS %2").arg(Quote(path(Files()[i + 1])), Schemas()[i]).toUtf8().constData());
  if (!memory) {
    // A transaction that writes several schemas commits through a super-journal named after the main
    // file, and its removal is the one moment all of them commit: SQLite keeps one only for files in a
    // rollback journal under a main database that is a file. The journal is kept and its header cleared
    // at each commit, which the full sync makes durable before the commit returns.
    for (const QString& db : QStringList{QStringLiteral("main")} + Schemas()) {
      c->Exec(QStringLiteral("PRAGMA %1.journal_mode = PERSIST").arg(db).toUtf8().constData());
      c->Exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(db).toUtf8().constData());
    }
    // The main file holds no table; a header of its own marks the folder as one of this layout.
    if (UserVersion(raw) == 0) c->Exec("PRAGMA main.user_version = 1");
  }
  c->Exec("PRAGMA case_sensitive_like = ON");  // Oracle's LIKE tells case apart
  // The temporary b-trees of DISTINCT and ORDER BY, several for every printed document, and the private
  // tables live in memory: no pager of a temporary file is set up and torn down for each b-tree.
  c->Exec("PRAGMA temp_store = MEMORY");
  c->Exec(sqlite::kPrivateTables);
  if (OpenHook()) OpenHook()(raw);
  return c;
}

std::unique_ptr<Connection> Connection::OpenExisting(const QString& folder, const QString& user) {
  if (!folder.isEmpty()) {
    RefuseEarlierLayout(folder);
    for (const QString& file : Files()) {
      if (!ReadHeader(QDir(folder).filePath(file)).database)
        throw EDatabaseError(QStringLiteral("%1 is not the application's database (%2 is missing or is not a "
                                            "database)")
                                 .arg(folder, QDir(folder).filePath(file)));
    }
  }
  return Open(folder, user);
}

Connection::Connection(sqlite3* db) : db_(db) {}

Connection::~Connection() {
  for (const auto& [sql, kept] : statements_) sqlite3_finalize(kept.stmt);
  for (sqlite3_stmt* s : std::as_const(control_)) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

void Connection::Begin() {
  if (!beginPending_) return;
  beginPending_ = false;
  const Outcome outcome = Control(kBeginOwn);
  if (outcome.rc == SQLITE_OK) return;
  beginPending_ = true;  // still started: the client's next statement tries again, its rollback ends it
  if (outcome.rc == SQLITE_BUSY)
    throw EDatabaseError(QStringLiteral("the transaction cannot begin: another session held the database's write "
                                        "locks; gave up after %1 s")
                             .arg(lockTimeout_ / 1000.0));
  throw EDatabaseError::ForStatement(outcome.message, QString::fromLatin1(kBeginOwn));
}

void Connection::SetLockTimeout(int milliseconds) {
  lockTimeout_ = milliseconds;
  sqlite3_busy_timeout(db_, milliseconds);
}

void Connection::Exec(const char* sql) {
  Begin();
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
    sqlite3_free(error);
    throw EDatabaseError::ForStatement(message, QString::fromUtf8(sql));
  }
}

Connection::Outcome Connection::Control(const QByteArray& sql) {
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

void Connection::ControlOrFail(const char* sql) {
  const Outcome outcome = Control(QByteArray::fromRawData(sql, qsizetype(qstrlen(sql))));
  if (outcome.rc != SQLITE_OK) throw EDatabaseError::ForStatement(outcome.message, QString::fromUtf8(sql));
}

void Connection::Fail(const QString& source) const {
  throw EDatabaseError::ForStatement(QString::fromUtf8(sqlite3_errmsg(db_)), source);
}

void Connection::SchemaChanged() {
  translations_.clear();
  byIdentity_.clear();
  columns_.clear();
  for (auto& [sql, kept] : statements_) kept.names.reset();
}

QHash<QString, QString> Connection::Columns(const QString& schema, const QString& table) const {
  const QString key = schema + u'.' + table;
  auto it = columns_.find(key);
  if (it != columns_.end()) return it.value();
  QStringList dbs;
  if (!schema.isEmpty()) {
    dbs << dialect::MapSchema(schema, table);
  } else {
    dbs << QStringLiteral("temp") << QStringLiteral("main") << Schemas();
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

std::shared_ptr<const dialect::Program> Connection::Translated(const QString& sql) {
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

bool Connection::IsSelect(const dialect::Program& program) {
  return !program.block && program.ops[0].kind == dialect::Op::Exec &&
         (program.ops[0].text.sql.startsWith(QLatin1String("SELECT")) ||
          program.ops[0].text.sql.startsWith(QLatin1String("WITH")));
}

bool Connection::ReturnsRows(const QString& sql) { return IsSelect(*Translated(sql)); }

void Connection::Select(const QString& sql, const Binder& bind, RowSet& rows) {
  rows.Clear();
  const std::shared_ptr<const dialect::Program> program = Translated(sql);
  if (!IsSelect(*program))
    throw EDatabaseError::ForStatement(QStringLiteral("Open needs a statement that returns rows"), sql);
  Step(program->ops[0].text, bind, sql, &rows.names, &rows.dates,
       [&rows](sqlite3_stmt* s, int columns) { rows.Append(s, columns); });
  rows.Complete();
}

ResultSet Connection::Run(const QString& sql, const Binder& bind) {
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

void Connection::RunBlock(const dialect::Program& program, const Binder& bind, const QString& source) {
  // Outside a transaction a block is atomic and commits at its end, as one call does under autocommit.
  const bool own = !explicit_ && sqlite3_get_autocommit(db_);
  // A block of table locks only writes nothing that a failing lock would have to take back: the
  // numbering runs one for every document it prints.
  const bool locksOnly = std::all_of(program.ops.begin(), program.ops.end(),
                                     [](const dialect::Op& op) { return op.kind == dialect::Op::Lock; });
  if (locksOnly) {
    if (own) ControlOrFail(kBeginOwn);
    try {
      // The locks alone, first in the client's transaction: they may take every schema's at once.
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
    ControlOrFail("RELEASE talvo_block");
    if (own) ControlOrFail("COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_exec(db_, "ROLLBACK TO talvo_block; RELEASE talvo_block", nullptr, nullptr, nullptr);
      if (own) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
}

void Connection::RunOps(const QVector<dialect::Op>& ops, const Binder& bind, const QString& source, ResultSet* rows) {
  for (const dialect::Op& op : ops) {
    switch (op.kind) {
      case dialect::Op::Exec: StepInto(op.text, bind, source, rows); break;
      case dialect::Op::Commit:
      case dialect::Op::Rollback:
        // The work is ended; a transaction of the client goes on, as it does in Oracle.
        ControlOrFail(op.kind == dialect::Op::Commit ? "COMMIT" : "ROLLBACK");
        ControlOrFail(kBeginOwn);
        ControlOrFail("SAVEPOINT talvo_block");
        break;
      case dialect::Op::Lock: Lock(op, source, false); break;
      case dialect::Op::Loop: {
        // The cursor is read first, so the loop's own updates never change what it visits.
        ResultSet cursor;
        StepInto(op.text, bind, source, &cursor);
        const QString prefix = op.loopVar + u'.';
        for (const QVector<QVariant>& row : std::as_const(cursor.rows)) {
          const Binder rowBind = [&](const QString& name) -> QVariant {
            if (!name.startsWith(prefix)) return bind(name);
            const QString column = name.mid(prefix.size());
            for (int i = 0; i < cursor.names.size(); ++i)
              if (cursor.names[i].compare(column, Qt::CaseInsensitive) == 0) return row[i];
            throw EDatabaseError::ForStatement(QStringLiteral("%1 is not a column of the loop's SELECT").arg(name),
                                               source);
          };
          RunOps(op.body, rowBind, source, nullptr);
        }
        break;
      }
    }
  }
}

void Connection::Lock(const dialect::Op& op, const QString& source, bool first) {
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
  // Begun, the transaction holds every schema's write lock already: the lock's write takes no other.
  const Outcome outcome = Control(op.text.sql.toUtf8());
  if (outcome.rc != SQLITE_OK)
    throw EDatabaseError::ForStatement(QStringLiteral("LOCK TABLE: ") + outcome.message, source);
}

void Connection::LockedOut(const dialect::Op& op, const QString& source) const {
  throw EDatabaseError::ForStatement(QStringLiteral("LOCK TABLE %1.%2: locked by another session; gave up after %3 s")
                                         .arg(op.lockSchema, op.lockTable)
                                         .arg(lockTimeout_ / 1000.0),
                                     source);
}

sqlite3_stmt* Connection::Prepare(const QString& sql, const QString& source) {
  sqlite3_stmt* s = nullptr;
  const QByteArray utf8 = sql.toUtf8();
  if (sqlite3_prepare_v3(db_, utf8.constData(), utf8.size(), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    Fail(source);
  }
  return s;
}

std::pair<sqlite3_stmt*, Connection::Kept*> Connection::Acquire(const QString& sql, const QString& source) {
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

void Connection::KeepIdentity(const QString& sql, Kept* kept) {
  if (keptByIdentity_.size() >= kTranslationCacheSize) keptByIdentity_.clear();
  keptByIdentity_.insert(sql.constData(), {sql, kept});
}

void Connection::Release(sqlite3_stmt* s, Kept* kept) {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (kept) {
    kept->busy = false;
  } else {
    sqlite3_finalize(s);
  }
}

void Connection::ReadColumns(sqlite3_stmt* s, const dialect::SqlText& text, QStringList& names,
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

void Connection::Step(const dialect::SqlText& text, const Binder& bind, const QString& source, QStringList* names,
                      QVector<bool>* dates, const std::function<void(sqlite3_stmt*, int columns)>& perRow) {
  Begin();
  const auto [s, kept] = Acquire(text.sql, source);
  // Resets the statement and hands it back to the cache, also when a step throws.
  struct InUse {
    Connection* connection;
    sqlite3_stmt* s;
    Kept* kept;
    ~InUse() { connection->Release(s, kept); }
  } guard{this, s, kept};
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

void Connection::StepInto(const dialect::SqlText& text, const Binder& bind, const QString& source, ResultSet* rows) {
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

void Connection::StartTransaction() {
  if (explicit_) throw EDatabaseError(QStringLiteral("a transaction is already active"));
  explicit_ = true;
  beginPending_ = true;
}

void Connection::Commit() {
  explicit_ = false;
  beginPending_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  const Outcome outcome = Control("COMMIT");
  if (outcome.rc == SQLITE_OK) return;
  // A commit waits for the other sessions' readers; one that gave up is rolled back whole, never left
  // open under a transaction the client believes ended.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  throw EDatabaseError::ForStatement(outcome.message, QStringLiteral("COMMIT"));
}

void Connection::Rollback() {
  explicit_ = false;
  beginPending_ = false;
  if (!sqlite3_get_autocommit(db_)) ControlOrFail("ROLLBACK");
}

}  // namespace db
