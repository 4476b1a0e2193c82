// A stand-in for the library: exports of several kinds (only the C functions count as its exports), and a
// standalone-invoice print that prints one page per selected key and refuses key 666 as the real ones
// refuse a document.

#include "core/ExportTable.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

namespace {

db::Connection* connection = nullptr;
QString sessionLines;

void Local() {}

db::ResultSet Query(const QString& sql) {
  return connection->Run(sql, [](const QString& name) -> QVariant {
    throw rtl::Exception(QStringLiteral("unbound parameter %1").arg(name));
  });
}

}  // namespace

void CppFunction() { Local(); }

extern "C" {
int test_plugin_calls = 0;  // a variable, not a function

void ex_test_print(int* counter) {
  ++*counter;
  ++test_plugin_calls;
}

__attribute__((visibility("hidden"))) void test_hidden() {}
__attribute__((weak)) void test_weak() {}

// Takes the session rows as the library does: read in order, then deleted.
void DBSync(void*, db::Connection* handle, void*) {
  connection = handle;
  sessionLines.clear();
  for (const auto& row :
       Query(QStringLiteral("select name, c_value from talvo.talvo_session where name like '*BDE*%' order by n_value"))
           .rows)
    sessionLines += row[0].toString().remove(QStringLiteral("*BDE*")) + u'=' + row[1].toString() + u';';
  Query(QStringLiteral("delete talvo.talvo_session where name like '*BDE*%'"));
}

void LibExit() { connection = nullptr; }

void ex_impressao_nota_avulsa_teste(rtl::TComponent* owner, rdprint::TRDprint* printer) {
  if (!owner || printer->Owner() != owner)
    throw rtl::Exception(QStringLiteral("the print component does not belong to the owner"));
  const auto keys = Query(QStringLiteral("select numero from talvo.clausula_in where chave = 0 order by numero"));
  for (const auto& row : keys.rows) {
    printer->Abrir();
    if (!printer->Setup()) rtl::Abort();
    printer->Imp(1, 1, QStringLiteral("Nota %1").arg(row[0].toLongLong()));
    printer->Imp(2, 1, sessionLines);
    if (row[0].toLongLong() == 666) {
      printer->Fechar();
      ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, ui::mbOK);
      rtl::Abort();
    }
    printer->Fechar();
  }
}
}

// The declaration that makes the host build its standalone-invoice form for the test edition.
TALVO_DECLARE_EXPORT(ex_impressao_nota_avulsa_teste,
                     {.ordinal = 1, .family = &TALVO_FORMA_NOTA_AVULSA, .document = &TALVO_DOCUMENTO_NOTA_AVULSA});
