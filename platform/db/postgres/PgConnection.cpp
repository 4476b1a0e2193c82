#include "platform/db/postgres/PgConnection.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "platform/db/ProgramSteps.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/PostgresRuntime.h"
#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/dialect/Translator.h"
#include "platform/db/postgres/PgErrors.h"
#include "platform/db/postgres/PgValues.h"
#include "platform/db/postgres/PrivateTables.h"
#include "platform/db/postgres/StatementHook.h"

namespace db {

using postgres::EServerError;

namespace {

constexpr int kTranslationCacheSize = 4096;  // texts that splice values in would grow it without end
constexpr int kStatementCacheSize = 1024;
constexpr std::chrono::milliseconds kDeadlockPause{200};
constexpr const char* kBegin = "BEGIN ISOLATION LEVEL READ COMMITTED";
constexpr const char* kCommit = "COMMIT";
// A transaction that takes the application's lock commits before its sync: the server releases its locks
// only once its commit is on the disk, so a synced commit would hold the lock for the disk's sync, and every
// other workstation's numbering would wait for it. The statement sent after its COMMIT is a transaction of
// its own (the pipeline's implicit one) that writes a record to the log (a message no table holds) and
// commits synced: the server syncs its log up to that commit, and so up to the one before it. A transaction
// that writes nothing to the log would not be synced. The client's commit returns with its work on the
// disk, as before.
constexpr const char* kSync = "SELECT pg_logical_emit_message(true, 'talvo.sync', '')";
constexpr const char* kAsyncCommit = "SET LOCAL synchronous_commit = off";
constexpr const char* kSavepoint = "SAVEPOINT talvo_block";
constexpr const char* kRelease = "RELEASE SAVEPOINT talvo_block";

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

bool Succeeded(const PGresult* r) {
  const ExecStatusType status = PQresultStatus(r);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE;
}

// The text parameters of a statement, held while it runs.
struct Parameters {
  std::vector<QByteArray> texts;
  std::vector<const char*> values;
  explicit Parameters(const QList<QByteArray>& given) {
    texts.assign(given.begin(), given.end());
    for (const QByteArray& t : texts) values.push_back(t.constData());
  }
  Parameters(const QList<QByteArray>& given, const QList<bool>& nulls) {
    texts.assign(given.begin(), given.end());
    for (std::size_t i = 0; i < texts.size(); ++i)
      values.push_back(nulls[qsizetype(i)] ? nullptr : texts[i].constData());
  }
  Parameters(const QStringList& names, const Binder& bind) {
    texts.resize(std::size_t(names.size()));
    values.resize(std::size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
      bool null = false;
      texts[std::size_t(i)] = postgres::ParameterText(bind(names[i]), null);
      values[std::size_t(i)] = null ? nullptr : texts[std::size_t(i)].constData();
    }
  }
  int Count() const { return int(values.size()); }
  const char* const* Values() const { return values.empty() ? nullptr : values.data(); }
};

// The session's time zone: the client's own, so that SYSDATE reads the plant's clock.
QList<QByteArray> ZoneSettings() {
  QList<QByteArray> zones;
  const QByteArray id = QTimeZone::systemTimeZoneId();
  if (!id.isEmpty()) zones << id;
  // The offset now, in POSIX form (whose sign is west of Greenwich), for a server that does not know the name.
  const int east = QDateTime::currentDateTime().offsetFromUtc();
  const int minutes = std::abs(east) / 60;
  const QString hhmm =
      QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
  zones << QStringLiteral("<%1%2>%3%4")
               .arg(east < 0 ? u'-' : u'+')
               .arg(QString(hhmm).remove(u':'), east < 0 ? QStringLiteral("+") : QStringLiteral("-"), hhmm)
               .toLatin1();
  return zones;
}

// The names of a result's columns and which of them hold dates.
void ReadColumns(const PGresult* r, const dialect::SqlText& text, QStringList& names, QVector<bool>& dates,
                 std::vector<postgres::ColumnKind>& kinds) {
  const int columns = PQnfields(r);
  names.clear();
  dates.clear();
  kinds.clear();
  for (int i = 0; i < columns; ++i) {
    names << postgres::ColumnName(PQfname(r, i));
    kinds.push_back(postgres::KindOf(PQftype(r, i)));
    dates << (kinds.back() == postgres::ColumnKind::Date || text.dateColumns.contains(i));
  }
}

void AppendRow(const PGresult* r, int row, const std::vector<postgres::ColumnKind>& kinds, RowSet& set) {
  RowSet::Cell* cell = set.AddRow(int(kinds.size()));
  for (int i = 0; i < int(kinds.size()); ++i, ++cell) {
    if (PQgetisnull(r, row, i)) {
      cell->kind = RowSet::Cell::Null;
      cell->integer = 0;
    } else {
      postgres::FillCell(set, *cell, kinds[std::size_t(i)], PQgetvalue(r, row, i), PQgetlength(r, row, i));
    }
  }
}

}  // namespace

std::unique_ptr<PgConnection> PgConnection::Open(const QString& conninfo, const QString& user) {
  postgres::RefusePassword(conninfo);
  const QByteArray info = conninfo.toUtf8();
  // The connection string is expanded in place of dbname; a wait for an unreachable host ends after
  // connect_timeout unless the string sets its own, and the session's texts are UTF-8 whatever it says.
  const char* const keywords[] = {"connect_timeout", "application_name", "dbname", "client_encoding", nullptr};
  const char* const values[] = {"10", "talvoprint", info.constData(), "UTF8", nullptr};
  PGconn* conn = PQconnectdbParams(keywords, values, 1);
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    const QString why = postgres::ConnectFailure(conn);
    PQfinish(conn);
    throw EDatabaseError(why);
  }
  // The server's notices (an IF NOT EXISTS that skipped) would go to the host's error output: they are dropped.
  PQsetNoticeProcessor(
      conn, [](void*, const char*) {}, nullptr);
  std::unique_ptr<PgConnection> c(new PgConnection(conn, user));
  c->Prepare();
  return c;
}

PgConnection::PgConnection(PGconn* conn, const QString& user) : conn_(conn), user_(user.toUpper()) {}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::Prepare() {
  // Unqualified names resolve as on the embedded engine: the session's own tables first, then every schema of
  // the application's, then the dialect's runtime.
  QStringList path{QStringLiteral("pg_temp")};
  for (const QString& schema : dialect::Schemas()) path << schema.toLower();
  path << QString::fromLatin1(dialect::kPostgresRuntimeSchema);
  // Dates as texts are read day first, as the plants' Oracle sessions read them; they are written in ISO form,
  // which the driver reads back.
  Control(
      "SELECT set_config('search_path', $1, false), set_config($2, $3, false), "
      "set_config('DateStyle', 'ISO, DMY', false)",
      {path.join(QStringLiteral(", ")).toUtf8(), dialect::kApplicationUserSetting, user_.toUtf8()});
  const QList<QByteArray> zones = ZoneSettings();
  for (int i = 0; i < zones.size(); ++i) {
    try {
      Control("SELECT set_config('TimeZone', $1, false)", {zones[i]});
      break;
    } catch (const EServerError&) {
      if (lost_ || i + 1 == zones.size()) throw;
    }
  }
  SetLockTimeout(lockTimeout_);
  postgres::BeforeStatement(conn_, postgres::kPrivateTables);
  Result tables(PQexec(conn_, postgres::kPrivateTables));
  if (!Succeeded(tables.get())) Fail(tables.release(), QStringLiteral("the session's private tables"));
  InstallRuntime();
}

int PgConnection::RuntimeVersion() {
  const QByteArray query = dialect::PostgresRuntimeVersionQuery().toUtf8();
  postgres::BeforeStatement(conn_, query.constData());
  Result r(PQexec(conn_, query.constData()));
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) Fail(r.release(), QStringLiteral("the dialect's runtime version"));
  return QByteArray(PQgetvalue(r.get(), 0, 0)).toInt();
}

void PgConnection::InstallRuntime() {
  if (RuntimeVersion() == dialect::PostgresRuntimeVersion()) return;
  // Under a lock of the whole server's, so that two sessions that connect at once never install it together;
  // the second finds it installed.
  const QByteArray key = QByteArray::number(kRuntimeLock);
  Control("SELECT pg_advisory_lock($1)", {key});
  try {
    if (RuntimeVersion() != dialect::PostgresRuntimeVersion()) {
      // One text of several statements: the server runs it as one transaction, installed whole or not at all.
      const QByteArray script = dialect::PostgresRuntimeSql().toUtf8();
      postgres::BeforeStatement(conn_, script.constData());
      Result r(PQexec(conn_, script.constData()));
      if (!Succeeded(r.get())) Fail(r.release(), QStringLiteral("the dialect's runtime (install script)"));
    }
  } catch (...) {
    Quietly("SELECT pg_advisory_unlock_all()");
    throw;
  }
  Control("SELECT pg_advisory_unlock($1)", {key});
}

PGconn* PgConnection::Native() {
  RefuseWhenLost();
  Begin();
  Flush();
  return conn_;
}

void PgConnection::RefuseWhenLost() const {
  if (lost_)
    throw EDatabaseError(
        QStringLiteral("the connection to the database server was lost earlier: nothing more runs "
                       "on it; connect again"));
}

void PgConnection::SetLockTimeout(int milliseconds) {
  lockTimeout_ = milliseconds;
  if (lost_) return;
  // A setting made inside a transaction goes back with its rollback: it is made again at the transaction's end.
  if (Idle()) {
    Control("SELECT set_config('lock_timeout', $1, false)", {QByteArray::number(milliseconds)});
    timeoutPending_ = false;
  } else {
    timeoutPending_ = true;
  }
}

void PgConnection::ApplyPending() {
  if (timeoutPending_ && !lost_ && Idle()) SetLockTimeout(lockTimeout_);
}

bool PgConnection::Idle() const { return queued_.empty() && PQtransactionStatus(conn_) == PQTRANS_IDLE; }

void PgConnection::Control(const char* sql, const QList<QByteArray>& parameters) {
  Flush();
  const Parameters values(parameters);
  postgres::BeforeStatement(conn_, sql);
  Result r(PQexecParams(conn_, sql, values.Count(), nullptr, values.Values(), nullptr, nullptr, 0));
  if (!Succeeded(r.get())) Fail(r.release(), QString::fromUtf8(sql));
}

void PgConnection::BeginOnServer() {
  Queue(kBegin, Kind::Begin, QStringLiteral("BEGIN"));
  syncAfterCommit_ = false;
  locksHeld_.clear();
}

void PgConnection::CommitOnServer() {
  Queue(kCommit, Kind::Commit, QStringLiteral("COMMIT"));
  if (syncAfterCommit_) Queue(kSync, Kind::Commit, QStringLiteral("COMMIT"));
  syncAfterCommit_ = false;
  Flush();
}

void PgConnection::Quietly(const char* sql) {
  if (lost_) return;
  Result r(PQexec(conn_, sql));
  if (PQstatus(conn_) == CONNECTION_BAD) lost_ = true;
}

void PgConnection::Begin() {
  if (!beginPending_) return;
  beginPending_ = false;
  BeginOnServer();
}

void PgConnection::DropQueued() {
  // The client's transaction is still started: its next statement begins it, its rollback ends it.
  const bool beginUnsent =
      std::any_of(queued_.begin(), queued_.end(), [](const Queued& q) { return q.kind == Kind::Begin; });
  if (beginUnsent && explicit_ && !lost_) beginPending_ = true;
  queued_.clear();
}

void PgConnection::Fail(PGresult* result, const QString& source) {
  const Result r(result);
  const QByteArray state = r ? QByteArray(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE)) : QByteArray();
  QString reason = r ? QString::fromUtf8(PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY)) : QString();
  if (reason.isEmpty()) reason = QString::fromUtf8(PQerrorMessage(conn_)).simplified();
  if (postgres::SessionLost(conn_, state)) {
    const bool inTransaction = explicit_ && !beginPending_;
    lost_ = true;
    queued_.clear();
    explicit_ = beginPending_ = false;
    QString what;
    if (source == QLatin1String("COMMIT"))
      what = QStringLiteral("whether the commit took effect is not known");
    else if (inTransaction)
      what = QStringLiteral("the server rolls back the transaction in progress: nothing of it was written");
    else
      what = QStringLiteral("the server rolls back what was not committed");
    throw EServerError(QStringLiteral("the connection to the database server was lost (%1); %2. Connect again")
                           .arg(reason.isEmpty() ? QStringLiteral("no reason given") : reason, what),
                       state.isEmpty() ? QByteArray("08006") : state);
  }
  QString message = reason;
  if (state == postgres::kLockTimeout)
    message = QStringLiteral("locked by another session; gave up after %1 s").arg(lockTimeout_ / 1000.0);
  else if (state == postgres::kDeadlock)
    message = QStringLiteral(
        "deadlock: this session and another waited for each other's locks, and the server "
        "rolled this session's transaction back; nothing of it was written");
  else if (state == postgres::kTooLong)
    message = QStringLiteral("a text is longer than its column allows (%1)").arg(reason);
  else if (state == postgres::kUndefinedFunction)
    message = postgres::NoSuchFunction(reason);
  else if (state == postgres::kAborted)
    message = QStringLiteral(
        "an earlier statement of the transaction failed: the server refuses the rest of it "
        "until it is rolled back");
  throw EServerError(EDatabaseError::ForStatement(message, source).Message(), state);
}

std::shared_ptr<const dialect::Program> PgConnection::Translated(const QString& sql) {
  const auto it = translations_.constFind(sql);
  if (it != translations_.constEnd()) return it.value();
  std::shared_ptr<const dialect::Program> program;
  try {
    program = std::make_shared<const dialect::Program>(dialect::Translate(sql, this, dialect::Engine::Postgres));
  } catch (const dialect::DialectError& e) {
    throw EDatabaseError::ForStatement(e.Message(), sql);
  }
  if (translations_.size() >= kTranslationCacheSize) translations_.clear();
  translations_.insert(sql, program);
  return program;
}

QHash<QString, QString> PgConnection::Columns(const QString& schema, const QString& table) const {
  const QString key = schema.toUpper() + u'.' + table.toUpper();
  const auto it = columns_.constFind(key);
  if (it != columns_.constEnd()) return it.value();
  const auto quoted = [](const QString& name) {
    return u'"' + name.toLower().replace(u'"', QLatin1String("\"\"")) + u'"';
  };
  // The session's own tables are in pg_temp, whatever schema the statement names them under.
  QString name = quoted(table);
  if (!schema.isEmpty())
    name.prepend(
        (dialect::MapSchema(schema, table) == QLatin1String("temp") ? QStringLiteral("pg_temp") : quoted(schema)) +
        u'.');
  if (lost_) return {};
  const QByteArray text = name.toUtf8();
  const char* values[] = {text.constData()};
  postgres::BeforeStatement(conn_, "SELECT a.attname");
  const Result r(PQexecParams(conn_,
                              "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
                              "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped",
                              1, nullptr, values, nullptr, nullptr, 0));
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) return {};  // not cached: the statement itself will fail
  QHash<QString, QString> columns;
  for (int i = 0; i < PQntuples(r.get()); ++i)
    columns.insert(QString::fromUtf8(PQgetvalue(r.get(), i, 0)).toUpper(),
                   postgres::OracleTypeName(QString::fromUtf8(PQgetvalue(r.get(), i, 1))));
  columns_.insert(key, columns);
  return columns;
}

void PgConnection::SchemaChanged() {
  translations_.clear();
  columns_.clear();
  if (!statements_.isEmpty() && !lost_) Quietly("DEALLOCATE ALL");
  statements_.clear();
}

bool PgConnection::ReturnsRows(const QString& sql) { return IsSelect(*Translated(sql)); }

void PgConnection::Retrying(const std::function<void()>& run) {
  // Outside the client's transaction a deadlock rolled back only the statement (or a block that had not
  // committed yet): it runs once more. Inside one, the caller's rollback takes back what the rest wrote.
  const bool retriable = !explicit_;
  committedInBlock_ = false;
  try {
    run();
  } catch (const EServerError& e) {
    if (!retriable || e.State() != postgres::kDeadlock || committedInBlock_) throw;
    // The other session was waiting for the locks this one just gave up: run again at once, this one may take
    // them back before the other wakes, and both wait for each other again.
    std::this_thread::sleep_for(kDeadlockPause);
    run();
  }
}

void PgConnection::Select(const QString& sql, const Binder& bind, RowSet& rows) {
  rows.Clear();
  const std::shared_ptr<const dialect::Program> program = Translated(sql);
  if (!IsSelect(*program))
    throw EDatabaseError::ForStatement(QStringLiteral("Open needs a statement that returns rows"), sql);
  Retrying([&] {
    rows.Clear();
    Execute(program->ops[0].text, bind, sql, nullptr, &rows);
  });
  rows.Complete();
}

ResultSet PgConnection::Run(const QString& sql, const Binder& bind) {
  const std::shared_ptr<const dialect::Program> program = Translated(sql);
  ResultSet rows;
  Retrying([&] {
    rows = ResultSet();
    if (program->block || program->ops[0].kind != dialect::Op::Exec) {
      // A block, or COMMIT, ROLLBACK or LOCK TABLE on their own: a block of one step.
      RunBlock(*program, bind, sql);
    } else {
      Execute(program->ops[0].text, bind, sql, &rows, nullptr);
    }
  });
  if (program->ddl) SchemaChanged();
  return rows;
}

const QByteArray& PgConnection::Statement(const QString& sql, int parameters, const QString& source) {
  const auto it = statements_.constFind(sql);
  if (it != statements_.constEnd()) return it.value();
  if (statements_.size() >= kStatementCacheSize) {
    // Texts that splice values in would fill the session without end: the server forgets them all, once
    // the statements waiting to be sent under their names are sent.
    Flush();
    Quietly("DEALLOCATE ALL");
    statements_.clear();
  }
  // A text the server refuses aborts the transaction: what waits to be sent, a block's savepoint first, goes
  // before it.
  Flush();
  const QByteArray name = "talvo_" + QByteArray::number(++prepared_);
  const QByteArray text = sql.toUtf8();
  // Untyped: the server reads each parameter as what it meets (a NUMERIC key keeps its index).
  Result r(PQprepare(conn_, name.constData(), text.constData(), parameters, nullptr));
  if (!Succeeded(r.get())) Fail(r.release(), source);
  return statements_.insert(sql, name).value();
}

void PgConnection::Queue(const dialect::SqlText& text, const Binder& bind, const QString& source) {
  RefuseWhenLost();
  Begin();
  queued_.push_back(Bound(text, bind, source));
}

PgConnection::Queued PgConnection::Bound(const dialect::SqlText& text, const Binder& bind, const QString& source) {
  Queued q{Statement(text.sql, int(text.params.size()), source), text.sql.toUtf8(), {}, {}, source};
  for (const QString& name : text.params) {
    bool null = false;
    q.values.push_back(postgres::ParameterText(bind(name), null));
    q.nulls.push_back(null);
  }
  return q;
}

void PgConnection::Queue(const char* control, Kind kind, const QString& source) {
  queued_.push_back({{}, control, {}, {}, source, kind});
}

namespace {

bool SendQueued(PGconn* conn, const QByteArray& name, const QByteArray& sql, const QList<QByteArray>& texts,
                const QList<bool>& nulls) {
  std::vector<const char*> values;
  for (qsizetype i = 0; i < texts.size(); ++i) values.push_back(nulls[i] ? nullptr : texts[i].constData());
  return name.isEmpty()
             ? PQsendQueryParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)
             : PQsendQueryPrepared(conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0);
}

}  // namespace

PGresult* PgConnection::Flush(Queued* last) {
  if (queued_.empty() && !last) return nullptr;
  std::vector<Queued> queued = std::move(queued_);
  queued_.clear();
  if (last) queued.push_back(std::move(*last));
  // Once a COMMIT was sent, a connection lost before its answer leaves the commit's fate unknown.
  const bool commits =
      std::any_of(queued.begin(), queued.end(), [](const Queued& q) { return q.kind == Kind::Commit; });
  const auto lostAt = [&](const Queued& q) { return commits ? QString::fromLatin1(kCommit) : q.source; };
  if (!PQenterPipelineMode(conn_)) Fail(nullptr, queued.front().source);
  // Left whatever happens: a connection still in pipeline mode refuses every later call.
  const auto leave = qScopeGuard([this] { PQexitPipelineMode(conn_); });
  for (const Queued& q : queued) {
    postgres::BeforeStatement(conn_, q.sql.constData());
    if (!SendQueued(conn_, q.name, q.sql, q.values, q.nulls)) Fail(nullptr, lostAt(q));
  }
  if (!PQpipelineSync(conn_)) Fail(nullptr, lostAt(queued.back()));
  // Each statement's result and the empty one after it; once one fails, the rest are not run.
  Result failure, answer;
  const Queued* failed = nullptr;
  for (const Queued& q : queued) {
    Result r(PQgetResult(conn_));
    if (!r) Fail(nullptr, lostAt(q));
    const ExecStatusType status = PQresultStatus(r.get());
    if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_ABORTED) {
      failure = std::move(r);
      failed = &q;
    } else if (last && &q == &queued.back() && !failure) {
      answer = std::move(r);
    }
    while (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
  }
  const Result sync(PQgetResult(conn_));
  if (!failure && (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC)) Fail(nullptr, lostAt(queued.back()));
  PQexitPipelineMode(conn_);
  if (failure) {
    const QByteArray state(PQresultErrorField(failure.get(), PG_DIAG_SQLSTATE));
    if (postgres::SessionLost(conn_, state)) Fail(failure.release(), lostAt(*failed));
    if (failed->kind == Kind::Begin && explicit_) beginPending_ = true;
    if (failed->kind == Kind::Lock && state == postgres::kLockTimeout)
      throw EServerError(EDatabaseError::ForStatement(QStringLiteral("LOCK TABLE %1: locked by another session; "
                                                                     "gave up after %2 s")
                                                          .arg(failed->lockTable)
                                                          .arg(lockTimeout_ / 1000.0),
                                                      failed->source)
                             .Message(),
                         state);
    Fail(failure.release(), failed->source);
  }
  for (const Queued& q : queued)
    if (q.kind == Kind::Lock && q.heldToTheEnd) locksHeld_.insert(QString::fromUtf8(q.sql));
  return answer.release();
}

void PgConnection::Execute(const dialect::SqlText& text, const Binder& bind, const QString& source, ResultSet* rows,
                           RowSet* set) {
  RefuseWhenLost();
  Begin();
  std::vector<postgres::ColumnKind> kinds;
  if (set && set->ForwardOnly()) {
    Flush();
    const QByteArray name = Statement(text.sql, int(text.params.size()), source);
    const Parameters parameters(text.params, bind);
    postgres::BeforeStatement(conn_, text.sql);
    // Read a row at a time into the set's blocks: the statement still ends here, its rows beyond a block kept
    // out of memory.
    if (!PQsendQueryPrepared(conn_, name.constData(), parameters.Count(), parameters.Values(), nullptr, nullptr, 0))
      Fail(nullptr, source);
    PQsetSingleRowMode(conn_);
    Result failure;
    bool named = false;
    while (PGresult* got = PQgetResult(conn_)) {
      Result r(got);
      const ExecStatusType status = PQresultStatus(got);
      if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK) {
        if (!failure) failure = std::move(r);
        continue;
      }
      if (!named) {
        ReadColumns(got, text, set->names, set->dates, kinds);
        named = true;
      }
      if (status == PGRES_SINGLE_TUPLE) AppendRow(got, 0, kinds, *set);
    }
    if (failure) Fail(failure.release(), source);
    return;
  }
  // What waits to be sent goes with the statement, in one round trip.
  Queued statement = Bound(text, bind, source);
  Result r;
  if (!queued_.empty()) {
    r.reset(Flush(&statement));
  } else {
    const Parameters parameters(statement.values, statement.nulls);
    postgres::BeforeStatement(conn_, text.sql);
    r.reset(PQexecPrepared(conn_, statement.name.constData(), parameters.Count(), parameters.Values(), nullptr, nullptr,
                           0));
    if (!Succeeded(r.get())) Fail(r.release(), source);
  }
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || (!rows && !set)) return;
  if (set) {
    ReadColumns(r.get(), text, set->names, set->dates, kinds);
    for (int row = 0; row < PQntuples(r.get()); ++row) AppendRow(r.get(), row, kinds, *set);
    return;
  }
  ReadColumns(r.get(), text, rows->names, rows->dates, kinds);
  const int columns = int(kinds.size());
  rows->rows.reserve(PQntuples(r.get()));
  for (int row = 0; row < PQntuples(r.get()); ++row) {
    QVector<QVariant> cells(columns);
    for (int i = 0; i < columns; ++i)
      if (!PQgetisnull(r.get(), row, i))
        cells[i] =
            postgres::CellValue(kinds[std::size_t(i)], PQgetvalue(r.get(), row, i), PQgetlength(r.get(), row, i));
    rows->rows.push_back(std::move(cells));
  }
}

void PgConnection::RunBlock(const dialect::Program& program, const Binder& bind, const QString& source) {
  RefuseWhenLost();
  Begin();
  // Outside a transaction a block is atomic and commits at its end, as one call does under autocommit.
  const bool own = !explicit_;
  const bool locksOnly = std::all_of(program.ops.begin(), program.ops.end(),
                                     [](const dialect::Op& op) { return op.kind == dialect::Op::Lock; });
  committedInBlock_ = false;
  blockSavepoint_ = !own && !locksOnly;
  try {
    if (own) BeginOnServer();
    if (blockSavepoint_) Queue(kSavepoint, Kind::Savepoint, source);
    RunOps(program.ops, bind, source);
    if (!reopen_) {
      // A block under a savepoint is sent whole here, where its failure takes back its work alone; one of
      // its own goes with its COMMIT.
      if (blockSavepoint_) {
        Queue(kRelease, Kind::Savepoint, source);
        Flush();
      }
      if (own) CommitOnServer();
    } else {
      // The block ended with its COMMIT: nothing is left to commit, and no lock is held after it. The client's
      // transaction begins again at its next statement.
      reopen_ = false;
      if (explicit_) beginPending_ = true;
    }
  } catch (...) {
    reopen_ = false;
    // What was not sent is dropped; a savepoint never sent has nothing to roll back to.
    const bool savepointSent = !(blockSavepoint_ && std::any_of(queued_.begin(), queued_.end(),
                                                                [](const Queued& q) { return q.sql == kSavepoint; }));
    DropQueued();
    if (!lost_ && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
      if (blockSavepoint_ && savepointSent) {
        Quietly("ROLLBACK TO SAVEPOINT talvo_block");
        Quietly("RELEASE SAVEPOINT talvo_block");
      } else if (own) {
        Quietly("ROLLBACK");
      }
    }
    ApplyPending();
    throw;
  }
  ApplyPending();
}

void PgConnection::RunOps(const QVector<dialect::Op>& ops, const Binder& bind, const QString& source) {
  for (const dialect::Op& op : ops) {
    if (op.kind != dialect::Op::Commit && op.kind != dialect::Op::Rollback) Reopen();
    switch (op.kind) {
      case dialect::Op::Exec: Queue(op.text, bind, source); break;
      case dialect::Op::Commit:
      case dialect::Op::Rollback:
        // The work is ended; a transaction of the client goes on, as it does in Oracle, begun again at the
        // block's next statement (Reopen) or at the client's.
        if (!reopen_ && op.kind == dialect::Op::Commit) CommitOnServer();
        if (!reopen_ && op.kind == dialect::Op::Rollback) Control("ROLLBACK");
        if (op.kind == dialect::Op::Commit) committedInBlock_ = true;
        reopen_ = true;
        break;
      case dialect::Op::Lock: Lock(op, source); break;
      case dialect::Op::Loop: {
        // The cursor is read first, so the loop's own updates never change what it visits.
        ResultSet cursor;
        Execute(op.text, bind, source, &cursor, nullptr);
        for (const QVector<QVariant>& row : std::as_const(cursor.rows))
          RunOps(op.body, RowBinder(cursor, row, op.loopVar, bind, source), source);
        break;
      }
    }
  }
}

void PgConnection::Reopen() {
  if (!reopen_) return;
  reopen_ = false;
  BeginOnServer();
  if (blockSavepoint_) Queue(kSavepoint, Kind::Savepoint, QString::fromLatin1(kSavepoint));
}

void PgConnection::Lock(const dialect::Op& op, const QString& source) {
  // A lock the transaction already holds is held to its end: a lock taken under a block's savepoint is not
  // counted, since rolling back to the savepoint gives it back.
  if (locksHeld_.contains(op.text.sql)) return;
  RefuseWhenLost();
  Begin();
  Queue(kAsyncCommit, Kind::Statement, source);
  Queued lock{{}, op.text.sql.toUtf8(), {}, {}, source, Kind::Lock};
  lock.lockTable = op.lockSchema.isEmpty() ? op.lockTable : op.lockSchema + u'.' + op.lockTable;
  lock.heldToTheEnd = !blockSavepoint_;
  queued_.push_back(std::move(lock));
  syncAfterCommit_ = true;
  // Held, or refused, when the statement returns; a block's savepoint and the transaction's BEGIN go with it.
  Flush();
}

void PgConnection::StartTransaction() {
  RefuseWhenLost();
  if (explicit_) throw EDatabaseError(QStringLiteral("a transaction is already active"));
  explicit_ = true;
  beginPending_ = true;
}

void PgConnection::Commit() {
  RefuseWhenLost();
  const bool begun = !beginPending_;
  explicit_ = false;
  beginPending_ = false;
  if (!begun || Idle()) return;
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
    // The server would end it as a rollback and call that a success.
    Quietly("ROLLBACK");
    ApplyPending();
    throw EDatabaseError(
        QStringLiteral("the transaction cannot commit: one of its statements failed, so the server "
                       "rolled it back whole; nothing of it was written"));
  }
  CommitOnServer();
  ApplyPending();
}

void PgConnection::Rollback() {
  explicit_ = false;
  beginPending_ = false;
  queued_.clear();  // none of it was sent
  // A session lost took its transaction with it: nothing is left to roll back.
  if (PQstatus(conn_) == CONNECTION_BAD) lost_ = true;
  if (lost_ || PQtransactionStatus(conn_) == PQTRANS_IDLE) return;
  Control("ROLLBACK");
  ApplyPending();
}

}  // namespace db
