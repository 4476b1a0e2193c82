#pragma once
// The demo on a PostgreSQL server for the tests that run the reference host on it: a model database loaded
// once by the host's demo-db, and a database of its own copied from it for every run, dropped at the end;
// the invariants and the state of a copy read through the application's dialect.
#include "platform/db/postgres/PgConnection.h"
#include "standin/server/ServerSession.h"
#include "tests/print/common/DemoHost.h"
#include "tests/print/common/PrintInvariants.h"

#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <memory>

inline const db::Binder SemParametros = [](const QString&) { return QVariant(); };

// The server's conninfo as tools/pg-server writes it in `pasta`.
inline QString ConninfoDoServidor(const QString& pasta) {
  QFile arquivo(pasta + "/conninfo");
  return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()).trimmed() : QString();
}

class DemoNoServidor {
 public:
  // A model of the test's own copied from the demo's template; `preparo` is run on it.
  DemoNoServidor(const QString& servidor, const QString& nome, const std::function<void(db::Connection&)>& preparo = {})
      : servidor_(servidor), admin_(std::make_unique<standin::ServerSession>(servidor)),
        prefixo_(QStringLiteral("talvo_%1_%2").arg(getpid()).arg(nome)) {
    admin_->Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                    .arg(standin::QuotedName(Modelo()), standin::QuotedName(ModeloDoDemo(servidor))));
    feitos_ << Modelo();
    if (preparo) preparo(*db::PgConnection::Open(Conninfo(Modelo()), "TALVO"));
  }
  ~DemoNoServidor() {
    try {
      Reabre();
      for (const QString& banco : std::as_const(feitos_))
        admin_->Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(standin::QuotedName(banco)));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the copies are left on the server: " << e.what();
    }
  }
  // A session of its own again, once the server was stopped and started.
  void Reabre() { admin_ = std::make_unique<standin::ServerSession>(servidor_); }
  DemoNoServidor(const DemoNoServidor&) = delete;
  DemoNoServidor& operator=(const DemoNoServidor&) = delete;

  QString Banco(const QString& copia) const { return prefixo_ + u'_' + copia; }
  QString Conninfo(const QString& banco) const { return servidor_ + " dbname=" + banco; }
  // The conninfo of the copy named `copia`, made from the loaded model.
  QString Copia(const QString& copia) {
    admin_->Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                    .arg(standin::QuotedName(Banco(copia)), standin::QuotedName(Modelo())));
    feitos_ << Banco(copia);
    return Conninfo(Banco(copia));
  }
  void Apaga(const QString& copia) {
    admin_->Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(standin::QuotedName(Banco(copia))));
    feitos_.removeAll(Banco(copia));
  }
  // The server's process of each session the host has open on the copy.
  QStringList SessoesDoHost(const QString& copia) {
    QStringList pids;
    for (const auto& linha : admin_->Rows(
             "SELECT pid FROM pg_stat_activity WHERE datname = $1 AND application_name = 'talvoprint' ORDER BY pid",
             {Banco(copia)}))
      pids << linha[0].toString();
    return pids;
  }
  // The host's sessions on the copy that wait for a lock.
  int EsperandoLock(const QString& copia) {
    return admin_
        ->Value(
            "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = $1 AND application_name = 'talvoprint'"
            " AND wait_event_type = 'Lock'",
            {Banco(copia)})
        .toInt();
  }
  void CortaSessao(const QString& pid) {
    admin_->Run(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid.toInt()));
  }

  QStringList Falhas(const QString& copia) {
    auto conexao = db::PgConnection::Open(Conninfo(Banco(copia)), "TALVO");
    return FalhasDoEstado([&](const QString& sql) {
      const db::ResultSet r = conexao->Run(sql, SemParametros);
      return r.rows.isEmpty() ? QVariant() : r.rows[0][0];
    });
  }
  // `numerosDoBanco` false: which titles hold a bank number, not which number (a run of slips run again
  // draws numbers of its own).
  QString Estado(const QString& copia, bool numerosDoBanco = true) {
    auto conexao = db::PgConnection::Open(Conninfo(Banco(copia)), "TALVO");
    QString estado = EstadoDosDocumentos([&](const QString& sql) { return Coluna(*conexao, sql); });
    if (!numerosDoBanco) {
      const qsizetype titulos = estado.lastIndexOf(" / ");
      estado = estado.left(titulos) + estado.mid(titulos).replace(QRegularExpression(":\\d+"), ":N");
    }
    return estado;
  }
  static QStringList Coluna(db::Connection& conexao, const QString& sql) {
    QStringList coluna;
    for (const auto& linha : conexao.Run(sql, SemParametros).rows) coluna << linha[0].toString();
    return coluna;
  }

 private:
  QString Modelo() const { return prefixo_ + "_modelo"; }

  QString servidor_;
  std::unique_ptr<standin::ServerSession> admin_;
  QString prefixo_;
  QStringList feitos_;
};
