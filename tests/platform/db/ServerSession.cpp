// A client of the server for the tests that kill one at each statement it sends:
//   db_server_session CONNINFO
// writes sequence 1 and return 2 in one transaction. Exit code 0 when it committed, 1 on any failure.
#include <cstdio>

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PgConnection.h"

int main(int argc, char** argv) {
  if (argc != 2) return 1;
  try {
    const auto c = db::PgConnection::Open(QString::fromLocal8Bit(argv[1]), QStringLiteral("talvo_user"));
    const db::Binder none = [](const QString&) { return QVariant(); };
    c->StartTransaction();
    c->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 5)", none);
    c->Run("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (2, 'I')", none);
    c->Commit();
    return 0;
  } catch (const db::EDatabaseError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
