#include "host/Commands.h"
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
void WaitForTheFormsToClose()
{
    if (!ui::HasDisplay())
        return;
    auto anyVisible = [] {
        for (const QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible())
                return true;
        return false;
    };
    while (anyVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int RunForm(const Arguments& args, Streams io)
{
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
    {
        HostResponder responder(io.err, {}, false);
        responder.LetThePersonAnswer();
        status = CallLibrary(io.err, responder, [&] {
            open(nullptr, modal);
            if (!modal)
                WaitForTheFormsToClose();
        });
        libExit.Call();
    }
    return status;
}

}  // namespace host
