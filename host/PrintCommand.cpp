#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostForms.h"
#include "host/HostResponder.h"
#include "host/Library.h"
#include "host/PrintRequest.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"

#include <QPrinterInfo>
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

// Calls LibExit once, at the latest when it goes out of scope, so that no path unloads the library
// without it.
class LibExitOnLeaving {
public:
    explicit LibExitOnLeaving(LibExitEntry* libExit) : m_libExit(libExit) {}
    ~LibExitOnLeaving() { Call(); }
    LibExitOnLeaving(const LibExitOnLeaving&) = delete;
    LibExitOnLeaving& operator=(const LibExitOnLeaving&) = delete;
    void Call()
    {
        if (m_libExit)
            std::exchange(m_libExit, nullptr)();
    }

private:
    LibExitEntry* m_libExit;
};

// A report that goes to the default printer of a machine that has none cannot print.
QString FailureHint(const PrintRequest& request)
{
    if (request.files.Any() || !QPrinterInfo::availablePrinterNames().isEmpty())
        return {};
    return QStringLiteral("talvoprint: no printer is installed; write the pages with --pdf, --text, --cells or "
                          "--escp, or name a printer with --printer\n");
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
    LibExitOnLeaving libExit(library.Function<LibExitEntry>(QStringLiteral("LibExit")));
    void* entry = library.Resolve(request.exportName);
    const auto dbSync = library.Function<DBSyncEntry>(QStringLiteral("DBSync"));
    const HostFormKind& kind = FormKindFor(request.exportName);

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
            // A refusal shows its message first; without one the library just ended the call here,
            // as an edition does after handing its selection to another.
            if (responder.MessagesShown() > 0) {
                status = ExitRefused;
            } else {
                io.err << "talvoprint: the library ended the call with the silent abort; nothing more was "
                          "printed after that point\n";
            }
        } catch (const rtl::Exception& e) {
            io.err << "talvoprint: " << e.Message() << '\n' << FailureHint(request);
            status = ExitFailed;
        }
        libExit.Call();
        if (outputs)
            outputs->Write();
    }
    return status;
}

}  // namespace host
