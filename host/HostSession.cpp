/*
 * Sets up what each library call needs and maps how it ends to an exit status.
 */
#include "host/HostSession.h"

#include "host/Commands.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"

namespace host {

SessionDatabase::SessionDatabase(const QString& folder) : folder_(folder) {
  // An empty folder means a throwaway demo database. scratch_ is declared before connection_, so
  // the connection closes before the temporary folder is removed.
  if (folder_.isEmpty()) {
    if (!scratch_.isValid())
      throw rtl::Exception(QStringLiteral("cannot make a temporary folder for the demo database"));
    folder_ = scratch_.filePath(QStringLiteral("demo"));
    connection_ = CreateDemoDatabase(folder_);
  } else {
    connection_ = OpenDatabase(folder_);
  }
}

void WriteSessionRows(HostDatabase& database, const QString& folder, const std::optional<int>& language) {
  QList<QPair<QString, QString>> rows = {{QStringLiteral("SERVER NAME"), folder},
                                         {QStringLiteral("USER NAME"), HostUser()}};
  if (language) rows.append({QStringLiteral("LANGUAGE"), QString::number(*language)});
  // N_VALUE numbers the rows from 1: SERVER NAME 1, USER NAME 2, LANGUAGE 3 when a language is
  // given.
  for (int i = 0; i < rows.size(); ++i) {
    // Each row gets its own query on the host's database name.
    db::TQuery q;
    q.SetDatabaseName(database.Name());
    q.SQL().SetText(
        QStringLiteral("INSERT INTO TALVO.TALVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)"));
    q.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("*BDE*") + rows[i].first);
    q.ParamByName(QStringLiteral("C_VALUE")).SetAsString(rows[i].second);
    q.ParamByName(QStringLiteral("N_VALUE")).SetAsInteger(i + 1);
    q.ExecSQL();
  }
}

int CallLibrary(QTextStream& err, const HostResponder& responder, const std::function<void()>& call) {
  try {
    call();
  } catch (const rtl::EAbort&) {
    // The abort counts as a refusal only when a message box came first.
    if (responder.MessagesShown() > 0) return ExitRefused;
    // With no message the call ends as ExitDone, so this note is the only trace of it.
    err << "talvoprint: the library ended the call with the silent abort; nothing more was printed after "
           "that point\n";
  } catch (const rtl::Exception& e) {
    err << "talvoprint: " << e.Message() << '\n';
    // Exceptions of any other type are not caught here and leave the caller.
    return ExitFailed;
  }
  return ExitDone;
}

}  // namespace host
