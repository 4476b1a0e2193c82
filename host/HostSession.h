#pragma once
// What the host does around every call into the library: the database it lends (a folder given, or a
// temporary demo database), and the session rows it writes before DBSync.

#include "host/HostDatabase.h"
#include "host/HostResponder.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <optional>
#include <utility>

namespace host {

// The database of one command: the folder given, or a demo database made in a temporary folder that
// goes with the object.
class SessionDatabase {
 public:
  explicit SessionDatabase(const QString& folder);
  const QString& Folder() const { return folder_; }
  db::Connection& Connection() { return *connection_; }

 private:
  QTemporaryDir scratch_;
  QString folder_;
  std::unique_ptr<db::Connection> connection_;
};

// The connection parameters the application hands over, as "*BDE*" rows in N_VALUE order.
void WriteSessionRows(HostDatabase& database, const QString& folder, const std::optional<int>& language);

// Runs a call into the library: ExitDone; ExitRefused after the silent abort of a refusal (a message
// shown first); ExitFailed after any other failure, its message on `err`. A silent abort without a
// message, as an edition ends the call after handing its documents to another, is ExitDone, and `err`
// says that nothing more was printed after that point.
int CallLibrary(QTextStream& err, const HostResponder& responder, const std::function<void()>& call);

using LibExitEntry = void();

// Calls LibExit once, at the latest when it goes out of scope, so that no path unloads the library
// without it.
class LibExitOnLeaving {
 public:
  explicit LibExitOnLeaving(LibExitEntry* libExit) : libExit_(libExit) {}
  ~LibExitOnLeaving() { Call(); }
  LibExitOnLeaving(const LibExitOnLeaving&) = delete;
  LibExitOnLeaving& operator=(const LibExitOnLeaving&) = delete;
  void Call() {
    if (libExit_) std::exchange(libExit_, nullptr)();
  }

 private:
  LibExitEntry* libExit_;
};

}  // namespace host
