#pragma once
// What the host does around every call into the library: the database it lends (a folder given, or a
// temporary demo database), and the session rows it writes before DBSync.

#include "host/HostDatabase.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <optional>

namespace host {

// The database of one command: the folder given, or a demo database made in a temporary folder that
// goes with the object.
class SessionDatabase {
public:
    explicit SessionDatabase(const QString& folder);
    const QString& Folder() const { return m_folder; }
    db::Connection& Connection() { return *m_connection; }

private:
    QTemporaryDir m_scratch;
    QString m_folder;
    std::unique_ptr<db::Connection> m_connection;
};

// The connection parameters the application hands over, as "*BDE*" rows in N_VALUE order.
void WriteSessionRows(HostDatabase& database, const QString& folder, const std::optional<int>& language);

// Runs a call into the library: ExitDone; ExitRefused after the silent abort of a refusal; ExitFailed
// after any other failure, its message on `err`.
int CallLibrary(QTextStream& err, const std::function<void()>& call);

}  // namespace host
