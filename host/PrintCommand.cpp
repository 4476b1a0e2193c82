#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostForms.h"
#include "host/HostResponder.h"
#include "host/Library.h"
#include "host/PrintRequest.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"

#include <QTemporaryDir>

namespace host {

namespace {

using DBSyncEntry = void(void*, db::Connection*, void*);
using LibExitEntry = void();

void Exec(HostDatabase& database, const QString& sql, const std::function<void(db::TQuery&)>& bind)
{
    db::TQuery q;
    q.SetDatabaseName(database.Name());
    q.SQL().SetText(sql);
    bind(q);
    q.ExecSQL();
}

// The connection parameters the application hands over, as "*BDE*" rows in N_VALUE order.
void WriteSessionRows(HostDatabase& database, const QString& folder, const std::optional<int>& language)
{
    QList<QPair<QString, QString>> rows = {{QStringLiteral("SERVER NAME"), folder},
                                           {QStringLiteral("USER NAME"), HostUser()}};
    if (language)
        rows.append({QStringLiteral("LANGUAGE"), QString::number(*language)});
    for (int i = 0; i < rows.size(); ++i)
        Exec(database,
             QStringLiteral("INSERT INTO TALVO.TALVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)"),
             [&](db::TQuery& q) {
                 q.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("*BDE*") + rows[i].first);
                 q.ParamByName(QStringLiteral("C_VALUE")).SetAsString(rows[i].second);
                 q.ParamByName(QStringLiteral("N_VALUE")).SetAsInteger(i + 1);
             });
}

// The documents to print replace whatever the key set held.
void WriteKeys(HostDatabase& database, int keySet, const QList<qint64>& keys)
{
    Exec(database, QStringLiteral("DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE"),
         [&](db::TQuery& q) { q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(keySet); });
    for (qint64 key : keys)
        Exec(database, QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"),
             [&](db::TQuery& q) {
                 q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(keySet);
                 q.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(double(key));
             });
}

// A key that no document of the export's kind has prints nothing: say so before the call.
void WarnOfUnknownKeys(HostDatabase& database, const EditionRow& row, const PrintRequest& request, Streams io)
{
    if (request.keySet != row.keySet)
        io.err << QStringLiteral("talvoprint: warning: %1 reads its keys under key set %2 (--set %2)\n")
                      .arg(request.exportName)
                      .arg(row.keySet);
    // Table and column are identifiers checked when the row was read; the key is bound.
    for (qint64 key : request.keys) {
        db::TQuery q;
        q.SetDatabaseName(database.Name());
        q.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM %1 WHERE %2 = :CHAVE").arg(row.table, row.column));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(double(key));
        q.Open();
        if (q.FieldByName(QStringLiteral("N")).AsInteger() == 0)
            io.err << QStringLiteral("talvoprint: warning: no %1 has the key %2 (%3.%4)\n")
                          .arg(row.kind)
                          .arg(key)
                          .arg(row.table, row.column);
    }
    io.err.flush();
}

}  // namespace

int RunPrint(const Arguments& args, Streams io)
{
    return RunPrintWith(DefaultLibraryPath(), args, io);
}

int RunPrintWith(const QString& libraryPath, const Arguments& args, Streams io)
{
    const PrintRequest request = ReadPrintRequest(args);

    // Everything the call needs is resolved before the database is touched.
    Library library(libraryPath);
    void* entry = library.Resolve(request.exportName);
    const auto dbSync = library.Function<DBSyncEntry>(QStringLiteral("DBSync"));
    const auto libExit = library.Function<LibExitEntry>(QStringLiteral("LibExit"));
    const std::optional<EditionRow> row = EditionRowFor(libraryPath, request.exportName);
    const HostFormKind& kind = FormKindFor(request.exportName, row);

    QTemporaryDir scratch;
    QString folder = request.database;
    std::unique_ptr<db::Connection> connection;
    if (folder.isEmpty()) {
        if (!scratch.isValid())
            throw rtl::Exception(QStringLiteral("cannot make a temporary folder for the demo database"));
        folder = scratch.filePath(QStringLiteral("demo"));
        connection = CreateDemoDatabase(folder);
    } else {
        connection = OpenDatabase(folder);
    }
    HostDatabase database(*connection);

    WriteSessionRows(database, folder, request.language);
    dbSync(nullptr, connection.get(), nullptr);
    WriteKeys(database, request.keySet, request.keys);
    WarnOfUnknownKeys(database, *row, request, io);
    // Without a deployment's own file, the editions print the demo's sample customer texts.
    if (qEnvironmentVariableIsEmpty("TALVO_EDITION_SETTINGS"))
        qputenv("TALVO_EDITION_SETTINGS", ":/standin/demo/edition_settings.ini");

    int status = ExitDone;
    {
        HostResponder responder(io.err, request.answers, request.preview);
        std::optional<Outputs> outputs;
        if (request.files.Any())
            outputs.emplace(request.files);
        try {
            kind.call(entry, request, database);
        } catch (const rtl::EAbort&) {
            status = ExitRefused;
        } catch (const rtl::Exception& e) {
            io.err << "talvoprint: " << e.Message() << '\n';
            status = ExitFailed;
        }
        libExit();
        if (outputs)
            outputs->Write();
    }
    return status;
}

}  // namespace host
