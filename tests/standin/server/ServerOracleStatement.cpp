// The library's statements of the stand-in's lists, translated for the server, must prepare on a server
// database that holds the stand-in: every name resolves, every type meets a type it may be compared with.

#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/dialect/PostgresRuntime.h"
#include "platform/db/dialect/Translator.h"
#include "standin/server/ServerFixture.h"
#include "standin/server/ServerSchema.h"
#include "tests/TestServer.h"
#include "tests/standin/OracleStatement.h"

namespace {

// The server's columns under their Oracle types, as the translator asks for them.
class ServerCatalog : public db::dialect::Catalog {
 public:
  explicit ServerCatalog(standin::ServerSession& session) : session_(session) {}

  QHash<QString, QString> Columns(const QString& schema, const QString& table) const override {
    const QString key = schema + u'.' + table;
    auto cached = cache_.find(key);
    if (cached != cache_.end()) return cached.value();
    // A private table is in the session's temporary schema, whatever schema the statement names.
    const auto rows =
        session_.Rows(QStringLiteral("SELECT upper(column_name), data_type FROM information_schema.columns "
                                     "WHERE table_name = lower($1) AND (table_schema = lower($2) OR $2 = '' "
                                     "OR table_schema LIKE 'pg_temp%')"),
                      {table, schema});
    QHash<QString, QString> columns;
    for (const auto& row : rows) {
      const QString type = row[1].toString();
      columns.insert(row[0].toString(), type.startsWith(QLatin1String("timestamp")) ? QStringLiteral("DATE")
                                        : type == QLatin1String("numeric") || type == QLatin1String("integer")
                                            ? QStringLiteral("NUMBER")
                                            : QStringLiteral("VARCHAR2"));
    }
    cache_.insert(key, columns);
    return columns;
  }

 private:
  standin::ServerSession& session_;
  mutable QHash<QString, QHash<QString, QString>> cache_;
};

// One server database for every statement: preparing changes nothing.
class ServerStandin {
 public:
  ServerStandin() : fixture_(TestServerConninfoFile()), catalog_(fixture_.Session()) {
    standin::ServerSession& s = fixture_.Session();
    s.Run(QStringLiteral("BEGIN;\n") + db::dialect::PostgresRuntimeSql() + QStringLiteral("\nCOMMIT;"));
    s.Run(QStringLiteral("SET search_path = %1, %2")
              .arg(standin::ServerSearchPath(), QLatin1String(db::dialect::kPostgresRuntimeSchema)));
    // The connection's private tables, as a session of the library has them.
    s.Run(
        QStringLiteral("CREATE TEMP TABLE DUAL (DUMMY varchar(1)); INSERT INTO DUAL VALUES ('X');"
                       "CREATE TEMP TABLE CLAUSULA_IN (CHAVE integer, NUMERO numeric, DATA timestamp(0), "
                       "CARACTER varchar(4000));"
                       "CREATE TEMP TABLE TALVO_SESSION (NAME varchar(100), C_VALUE varchar(4000), N_VALUE numeric);"));
  }

  // A stored routine that the server's stand-in does not hold under any arguments, "" when it holds it.
  QString MissingRoutine(const QString& message) {
    static const QRegularExpression kMissing(QStringLiteral(R"(function (talvo\w*)\.(\w+)\(.*\) does not exist)"));
    const QRegularExpressionMatch m = kMissing.match(message);
    if (!m.hasMatch()) return {};
    const QVariant held = fixture_.Session().Value(
        QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                       "WHERE n.nspname = $1 AND p.proname = $2"),
        {m.captured(1), m.captured(2)});
    return held.toInt() == 0 ? m.captured(1) + u'.' + m.captured(2) : QString();
  }

  // Prepares every statement the text runs as; throws with the server's message and the statement.
  void Prepare(const QString& oracle) {
    const db::dialect::Program program = db::dialect::Translate(oracle, &catalog_, db::dialect::Engine::Postgres);
    Prepare(program.ops);
  }

 private:
  void Prepare(const QVector<db::dialect::Op>& ops) {
    for (const db::dialect::Op& op : ops) {
      if (op.kind == db::dialect::Op::Commit || op.kind == db::dialect::Op::Rollback) continue;
      const QString& sql = op.text.sql;
      try {
        if (op.kind == db::dialect::Op::Lock) {
          fixture_.Session().Run(QStringLiteral("BEGIN; %1; ROLLBACK;").arg(sql));
        } else {
          fixture_.Session().Run(QStringLiteral("PREPARE checked AS ") + sql);
          fixture_.Session().Run(QStringLiteral("DEALLOCATE checked"));
        }
      } catch (const std::exception& e) {
        fixture_.Session().Run(QStringLiteral("ROLLBACK"));
        throw std::runtime_error(std::string(e.what()) + "\n  in: " + sql.toStdString());
      }
      Prepare(op.body);
    }
  }

  standin::ServerFixture fixture_;
  ServerCatalog catalog_;
};

ServerStandin& Server() {
  static ServerStandin server;
  return server;
}

}  // namespace

TEST_P(OracleStatement, PreparesOnTheServerStandIn) {
  try {
    Server().Prepare(QString::fromUtf8(GetParam()));
  } catch (const std::exception& e) {
    // The routines come to the server's stand-in apart from its tables; a routine it holds under other
    // arguments than the statement passes is a fault.
    const QString missing = Server().MissingRoutine(QString::fromUtf8(e.what()));
    if (!missing.isEmpty()) GTEST_SKIP() << "the server's stand-in holds no routine " << missing.toStdString();
    FAIL() << e.what();
  }
}
