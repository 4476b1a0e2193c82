#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DbFixture.h"

namespace {

// The default file system of SQLite, noting the super-journals it opens.
class SuperJournals {
 public:
  SuperJournals() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "talvo_super_journals";
    vfs_.pAppData = this;
    vfs_.xOpen = [](sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
      auto* self = static_cast<SuperJournals*>(vfs->pAppData);
      if (flags & SQLITE_OPEN_SUPER_JOURNAL) self->opened << QString::fromUtf8(name);
      return self->real_->xOpen(self->real_, name, file, flags, out);
    };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SuperJournals() { sqlite3_vfs_unregister(&vfs_); }

  QStringList opened;

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

}  // namespace

// A transaction that writes several schemas commits them at one moment, the removal of a super-journal
// named after the main file: after a crash at any point before it every schema rolls back, after it none.
TEST(Commit, ATransactionOverSeveralSchemasCommitsThroughOneSuperJournal) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SuperJournals journals;
  {
    DbFixture f(dir.path());
    standin::CreateSchema(f.connection->Native());
    f.Script("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);");
    journals.opened.clear();
    f.database.StartTransaction();
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6 WHERE CODIGO_EMPRESA = 1");
    f.Exec("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (1, 'A')");
    f.database.Commit();
    ASSERT_EQ(journals.opened.size(), 1);
    EXPECT_TRUE(journals.opened[0].startsWith(QDir(dir.path()).filePath("MAIN.db-mj")))
        << journals.opened[0].toStdString();
    EXPECT_FALSE(QFile::exists(journals.opened[0]));
    EXPECT_EQ(f.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "6");
  }
}
