#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostForms.h"
#include "host/HostResponder.h"
#include "host/HostSession.h"
#include "host/Library.h"
#include "host/PreviewRefusals.h"
#include "host/PrintRequest.h"
#include "host/Progress.h"

#include "platform/db/Query.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rtl/Exceptions.h"

namespace host {

namespace {

using DBSyncEntry = void(void*, db::Connection*, void*);

void Exec(HostDatabase& database, const QString& sql, const std::function<void(db::TQuery&)>& bind) {
  db::TQuery q;
  q.SetDatabaseName(database.Name());
  q.SQL().SetText(sql);
  bind(q);
  q.ExecSQL();
}

// The documents to print replace whatever the key set held.
void WriteKeys(HostDatabase& database, int keySet, const QList<qint64>& keys) {
  Exec(database, QStringLiteral("DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE"),
       [&](db::TQuery& q) { q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(keySet); });
  for (qint64 key : keys)
    Exec(database, QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"),
         [&](db::TQuery& q) {
           q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(keySet);
           q.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(double(key));
         });
}

const char* const NoPrinterHint =
    "talvoprint: no printer is installed; write the pages with --pdf, --text, --cells or "
    "--escp, or name a printer with --printer\n";

// A key that no document of the export's kind has prints nothing: say so before the call. The count of
// keys that have a document.
int WarnOfUnknownKeys(HostDatabase& database, const EditionRow& row, const PrintRequest& request, Streams io) {
  if (request.keySet != row.keySet)
    io.err << QStringLiteral("talvoprint: warning: %1 reads its keys under key set %2 (--set %2)\n")
                  .arg(request.exportName)
                  .arg(row.keySet);
  // Table and column are identifiers checked when the row was read; the key is bound.
  QStringList unknown;
  for (qint64 key : request.keys) {
    db::TQuery q;
    q.SetDatabaseName(database.Name());
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM %1 WHERE %2 = :CHAVE").arg(row.table, row.column));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(double(key));
    q.Open();
    if (q.FieldByName(QStringLiteral("N")).AsInteger() == 0) unknown << QString::number(key);
  }
  const int known = int(request.keys.size() - unknown.size());
  if (known == 0)
    io.err << QStringLiteral("talvoprint: no %1 has the keys %2 (%3.%4)\n")
                  .arg(row.kind, unknown.join(QStringLiteral(", ")), row.table, row.column);
  else
    for (const QString& key : unknown)
      io.err << QStringLiteral("talvoprint: warning: no %1 has the key %2 (%3.%4)\n")
                    .arg(row.kind, key, row.table, row.column);
  io.err.flush();
  return known;
}

// The files hold what a failed call had output before it failed; a file that cannot be written says so beside the
// failure.
void FinishAfterFailure(std::optional<Outputs>& outputs, rtl::Exception& failure) {
  if (!outputs) return;
  try {
    outputs->Finish();
  } catch (const rtl::Exception& e) {
    if (dynamic_cast<const rtl::EAbort*>(&failure)) throw;  // a silent end must not hide a file not written
    failure.SetMessage(failure.Message() + u' ' + e.Message());
  }
}

}  // namespace

int RunPrint(const Arguments& args, Streams io) { return RunPrintWith(DefaultLibraryPath(), args, io); }

int RunPrintWith(const QString& libraryPath, const Arguments& args, Streams io) {
  const PrintRequest request = ReadPrintRequest(args);

  // Everything the call needs is resolved before the database is touched.
  Library library(libraryPath);
  LibExitOnLeaving libExit(library.Function<LibExitEntry>(QStringLiteral("LibExit")));
  void* entry = library.Resolve(request.exportName);
  const auto dbSync = library.Function<DBSyncEntry>(QStringLiteral("DBSync"));
  const std::optional<EditionRow> row = EditionRowFor(libraryPath, request.exportName);
  const HostFormKind& kind = FormKindFor(request.exportName, row);
  RefusePreview(request, *row);

  SessionDatabase session(request.database);
  HostDatabase database(session.Connection());

  WriteSessionRows(database, session.Folder(), request.language);
  dbSync(nullptr, &session.Connection(), nullptr);
  WriteKeys(database, request.keySet, request.keys);
  const int documents = WarnOfUnknownKeys(database, *row, request, io);
  // Without a deployment's own file, the editions print the demo's sample customer texts.
  if (qEnvironmentVariableIsEmpty("TALVO_EDITION_SETTINGS"))
    qputenv("TALVO_EDITION_SETTINGS", ":/standin/demo/edition_settings.ini");

  int status = ExitDone;
  {
    HostResponder responder(io.err, request.answers, request.preview);
    // Most exports close a report or send a job per document: the count of those accepted is the count
    // of documents done.
    Progress progress(io.err, io.errIsTerminal && request.files.Any(), documents);
    std::optional<Outputs> outputs;
    if (request.files.Any()) outputs.emplace(request.files, [&](int done) { progress.Show(done); });
    WrittenMembers written;
    bool noPrinter = false;
    status = CallLibrary(io.err, responder, [&] {
      try {
        written = kind.call(entry, request, *row, database);
      } catch (rtl::Exception& e) {
        noPrinter = dynamic_cast<const rdprint::ENoPrinter*>(&e) != nullptr;
        FinishAfterFailure(outputs, e);
        throw;
      }
      if (outputs) outputs->Finish();
    });
    for (const auto& [name, value] : written) io.out << name << '=' << value << '\n';
    io.out.flush();
    if (noPrinter) io.err << NoPrinterHint;
    libExit.Call();
  }
  // Nothing asked for exists: a script must not take the missing output for a print.
  if (status == ExitDone && documents == 0) return ExitFailed;
  return status;
}

}  // namespace host
