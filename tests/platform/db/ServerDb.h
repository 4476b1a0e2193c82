#pragma once
// A database of its own on the test run's PostgreSQL server (TALVO_PG_FOLDER), dropped at the end, holding the
// few tables of the stand-in's that the driver's tests write: made through the driver, in the server's dialect.
#include <libpq-fe.h>

#include <unistd.h>
#include <QFile>
#include <QString>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "platform/db/postgres/PgConnection.h"

class ServerDb {
 public:
  ServerDb() {
    static std::atomic<int> made{0};
    name_ = QStringLiteral("talvo_test_%1_%2").arg(::getpid()).arg(++made);
    Admin(QStringLiteral("CREATE DATABASE %1").arg(name_));
    auto setup = Connect(QStringLiteral("setup"));
    const char* const tables = R"sql(
      CREATE SCHEMA talvo; CREATE SCHEMA talvo_mat; CREATE SCHEMA talvo_ven;
      CREATE TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA numeric PRIMARY KEY, SEQUENCIA_NOTA numeric NOT NULL);
      CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE numeric PRIMARY KEY, SEQUENCIAL_NOTA_ENTRADA numeric,
        SITUACAO varchar(1), TIPO_NOTA varchar(1), NUMERO_NOTA_ENTRADA numeric, OBSERVACAO varchar(2000));
      CREATE TABLE TALVO.PARAMETRO_LOG (NOME_TABELA varchar(60), NOME_CAMPO varchar(60), CHAVE_TABELA numeric,
        DATA_ALTERACAO timestamp(0), USUARIO varchar(30), VALOR_ANTERIOR varchar(400), VALOR_ATUAL varchar(400));
    )sql";
    PGresult* r = PQexec(setup->Native(), tables);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) throw std::runtime_error("the test tables could not be made");
  }
  ~ServerDb() {
    try {
      Admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (...) {
    }
  }

  // The test run's server: "host=SOCKET port=5432 user=postgres dbname=postgres".
  static QString ServerConninfo() {
    QFile file(QStringLiteral(TALVO_PG_FOLDER "/conninfo"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no test server: " TALVO_PG_FOLDER "/conninfo");
    return QString::fromUtf8(file.readAll()).trimmed();
  }
  // This database's connection string (a later dbname takes the place of the server's).
  QString Conninfo() const { return ServerConninfo() + QStringLiteral(" dbname=") + name_; }
  std::unique_ptr<db::PgConnection> Connect(const QString& user = QStringLiteral("talvo_user")) const {
    return db::PgConnection::Open(Conninfo(), user);
  }

  // A statement on the server's own maintenance database, outside this one.
  static void Admin(const QString& sql) {
    PGconn* admin = PQconnectdb(ServerConninfo().toUtf8().constData());
    PGresult* r = PQexec(admin, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string why = PQerrorMessage(admin);
    PQclear(r);
    PQfinish(admin);
    if (!ok) throw std::runtime_error(why);
  }

 private:
  QString name_;
};
