// A second session for the lock test, in a process of its own:
//   db_lock_session FOLDER TIMEOUT_MS
// locks the invoice sequence table inside a transaction, then commits.
// Exit code 0: locked; 2: gave up with the lock message; 1: any other failure.
#include <cstdio>

#include "DbFixture.h"
#include "platform/db/DatabaseError.h"

int main(int argc, char** argv) {
  if (argc != 3) return 1;
  try {
    DbFixture f(QString::fromLocal8Bit(argv[1]));
    f.connection->SetLockTimeout(QByteArray(argv[2]).toInt());
    f.database.StartTransaction();
    f.Exec("Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n");
    f.database.Commit();
    return 0;
  } catch (const db::EDatabaseError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return e.Message().contains("locked by another session") ? 2 : 1;
  }
}
