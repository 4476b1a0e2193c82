#include "HostRun.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Process {
    int status;
    QString err;
};

// The built host in a process of its own: the library loads once per process, as in the application.
Process RunTalvoprint(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TALVO_BINARY_DIR "/host/talvoprint"), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The maintenance form through the built library, on the demo database; without a display the form
// closes as soon as it is shown.
TEST(FormCommand, OpensTheMaintenanceModallyOrModeless)
{
    for (const QStringList& args : {QStringList{QStringLiteral("form")},
                                    QStringList{QStringLiteral("form"), QStringLiteral("--modeless")}}) {
        const Process r = RunTalvoprint(args);
        EXPECT_EQ(r.status, host::ExitDone) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("talvoprint:"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("ERROR:"))) << r.err.toStdString();
    }
}

// Under a display the modal form runs until the person closes it: the host is still there while its
// window is up, and never answers the form itself. The VNC platform is a display that nobody watches;
// the test ends the host.
TEST(FormCommand, UnderADisplayTheModalFormRunsUntilItIsClosed)
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1024x768:port=0"));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(TALVO_BINARY_DIR "/host/talvoprint"), {QStringLiteral("form")});
    ASSERT_TRUE(p.waitForStarted());
    const bool ended = p.waitForFinished(5000);
    EXPECT_FALSE(ended) << "exit " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
}

TEST(FormCommand, HelpNamesTheExport)
{
    const HostResult r = RunHost({QStringLiteral("form"), QStringLiteral("--help")});
    EXPECT_EQ(r.status, host::ExitDone);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ex_F_ManutencaoEspecieCobrancaPedidos")));
    EXPECT_TRUE(RunHost({QStringLiteral("--help")}).out.contains(QStringLiteral("form")));
}

}  // namespace
