// A second session for the lock test, in a process of its own:
//   db_lock_session DATABASE TIMEOUT_MS [block]
// (DATABASE: a folder or a server's conninfo)
// locks the invoice sequence table inside a transaction, then commits; with "block", runs instead a
// block of its own that writes a return and then the sequence, as a print's state write does.
// Exit code 0: locked (or written); 2: gave up with the lock message; 1: any other failure.
#include <cstdio>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "standin/EngineFixture.h"

namespace {

void Exec(const char* sql) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText(sql);
  q.ExecSQL();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 1;
  try {
    const auto connection = standin::EngineFixture::Open(QString::fromLocal8Bit(argv[1]), QStringLiteral("talvo_user"));
    connection->SetLockTimeout(QByteArray(argv[2]).toInt());
    db::TDatabase database;
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection.get());
    if (argc == 4) {
      Exec(
          "BEGIN\r\n UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 2;\r\n"
          " UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7 WHERE CODIGO_EMPRESA = 1;\r\n"
          " COMMIT;\r\nEND;\r\n");
      return 0;
    }
    database.StartTransaction();
    Exec("Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n");
    database.Commit();
    return 0;
  } catch (const db::EDatabaseError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return e.Message().contains("locked by another session") ? 2 : 1;
  }
}
