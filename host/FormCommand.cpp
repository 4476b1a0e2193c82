/*
 * Runs the library's billing-type maintenance form against a session database. RunForm loads the
 * library, binds LibExit, the form export and DBSync, writes the session rows and passes the
 * connection to DBSync before it opens the form. With --order, a FormWalk drives the form through
 * the change, and WalkStatus turns what the walk did into an exit status. Without it, a
 * HostResponder lets the person answer, and for a modeless form the host waits until no window is
 * left visible.
 */
#include "host/Commands.h"
#include "host/FormWalk.h"
#include "host/HostResponder.h"
#include "host/HostSession.h"
#include "host/Library.h"

#include "platform/ui/Application.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QWindow>

namespace host {

namespace {

using DBSyncEntry = void(void*, db::Connection*, void*);
using FormEntry = void(void*, bool);

const QString kFormExport = QStringLiteral("Ex_F_ManutencaoEspecieCobrancaPedidos");

// A modeless form lives on after the export returns: the host stays until the user has closed it.
void WaitForTheFormsToClose() {
  if (!ui::HasDisplay()) return;
  auto anyVisible = [] {
    for (const QWindow* w : QGuiApplication::topLevelWindows())
      if (w->isVisible()) return true;
    return false;
  };
  while (anyVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

BillingTypeChange ChangeAsked(const Arguments& args) {
  BillingTypeChange change;
  bool whole = false;
  // "12a", "0" and "-5" all end in the usage error below, because only a whole number above zero
  // is an order's key.
  change.order = args.Value(QStringLiteral("--order")).toLongLong(&whole);
  if (!whole || change.order <= 0)
    throw UsageError(
        QStringLiteral("form: --order takes an order's key, not \"%1\"").arg(args.Value(QStringLiteral("--order"))));
  change.billingType = args.Value(QStringLiteral("--billing-type"));
  if (change.billingType.isEmpty()) throw UsageError(QStringLiteral("form: --order needs --billing-type"));
  change.reportPdf = args.Value(QStringLiteral("--report"));
  return change;
}

// A walk that could not do what it was asked is a failure, not a quiet success.
int WalkStatus(const FormWalk& walk, const Arguments& args, QTextStream& err) {
  // A walk that never reached the change form has no failure text and no confirmation, and it is
  // still reported as failed.
  if (!walk.Failure().isEmpty() || !walk.ChangeConfirmed()) {
    err << "form: " << (walk.Failure().isEmpty() ? QStringLiteral("the change form was not shown") : walk.Failure())
        << '\n';
    return ExitFailed;
  }
  if (args.Has(QStringLiteral("--report")) && !walk.ReportWritten()) {
    err << "form: "
        << (walk.Listed() ? "the report of the inconsistencies was not written to "
                          : "the change showed no list of inconsistencies; nothing was written to ")
        << args.Value(QStringLiteral("--report")) << '\n';
    return ExitFailed;
  }
  return ExitDone;
}

}  // namespace

int RunForm(const Arguments& args, Streams io) {
  const bool modal = !args.Has(QStringLiteral("--modeless"));
  Library library(DefaultLibraryPath());
  LibExitOnLeaving libExit(library.Function<LibExitEntry>(QStringLiteral("LibExit")));
  const auto open = library.Function<FormEntry>(kFormExport);
  const auto dbSync = library.Function<DBSyncEntry>(QStringLiteral("DBSync"));

  SessionDatabase session(args.Value(QStringLiteral("--db")));
  HostDatabase database(session.Connection());
  WriteSessionRows(database, session.Folder(), std::nullopt);
  dbSync(nullptr, &session.Connection(), nullptr);

  int status = ExitDone;
  if (args.Has(QStringLiteral("--order"))) {
    FormWalk walk(io.out, io.err, database, ChangeAsked(args));
    status = CallLibrary(io.err, walk, [&] { open(nullptr, true); });
    libExit.Call();
    // A failure reported by CallLibrary itself wins over anything the walk recorded.
    return status == ExitDone ? WalkStatus(walk, args, io.err) : status;
  }
  {
    HostResponder responder(io.err, {}, false);
    responder.LetThePersonAnswer();
    status = CallLibrary(io.err, responder, [&] {
      open(nullptr, modal);
      if (!modal) WaitForTheFormsToClose();
    });
    libExit.Call();
  }
  return status;
}

}  // namespace host
