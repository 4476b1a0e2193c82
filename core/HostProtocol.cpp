/*
 * Takes over the host's connection. DBSync needs the data module, installs the application's
 * exception handler, closes Database1 and points it at the host's handle, reads and deletes the
 * session rows through it, then loads them as Database1's parameters and sets the language.
 */
#include "core/HostProtocol.h"

#include "core/DataModule.h"
#include "core/ErrorForm.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace talvo {

namespace {

// The application object's handler: the silent abort shows nothing; a failure inside the error form
// itself (database gone) still shows the original message rather than escaping into the event loop.
void TrataExcecao(const std::exception& e) {
  // An abort, or no error form to show it in, leaves the exception unreported.
  if (dynamic_cast<const rtl::EAbort*>(&e) || !F_Erro) return;
  try {
    F_Erro->Translate(nullptr, e);
  } catch (const std::exception&) {
    ui::MessageDlg(MensagemDe(e), ui::mtError, ui::mbOK);
  }
}

}  // namespace

void LeParametrosSessao(QString& Parametros) {
  db::TQuery q;
  q.SetDatabaseName(QStringLiteral("data_base"));
  q.SQL().Add(QStringLiteral("select * from talvo.talvo_session where name like '*BDE*%' order by n_value"));
  q.Open();
  QString linhas;
  // A row NAME "*BDE*LANGUAGE", C_VALUE "2" becomes the line "LANGUAGE=2" followed by CR LF.
  for (q.First(); !q.Eof(); q.Next())
    linhas += q.FieldByName(QStringLiteral("NAME")).AsString().remove(QStringLiteral("*BDE*")) + u'=' +
              q.FieldByName(QStringLiteral("C_VALUE")).AsString() + QStringLiteral("\r\n");
  q.Close();
  q.SQL().Clear();
  q.SQL().Add(QStringLiteral("delete talvo.talvo_session where name like '*BDE*%'"));
  q.ExecSQL();
  Parametros = linhas;
}

void DBSync(db::Connection* Handle) {
  if (!DataModule_Library)
    throw rtl::Exception(QStringLiteral("A biblioteca não foi carregada ou já foi finalizada (LibExit)."));
  ui::Application().CreateHandle();
  ui::Application().OnException = TrataExcecao;
  db::TDatabase& database = *DataModule_Library->Database1;
  // Open datasets are closed before the connection under them is swapped.
  database.CloseDataSets();
  database.Close();
  database.SetHandle(Handle);
  QString parametros;
  LeParametrosSessao(parametros);
  database.SetHandle(nullptr);
  database.Params().SetText(parametros);
  database.SetHandle(Handle);
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(
      rtl::StrToIntDef(database.Params().Values(QStringLiteral("LANGUAGE")), 1));
}

}  // namespace talvo
