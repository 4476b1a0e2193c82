// The built libtalvoprint.so as the host uses it: loaded, synchronised, exited, unloaded.

#include "tests/core/HostConnection.h"

#include "host/Library.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(SharedLibrary, ExportsTheHostProtocolByName)
{
    const QStringList exports = host::ExportedFunctions(host::DefaultLibraryPath());
    EXPECT_TRUE(exports.contains(S("DBSync")));
    EXPECT_TRUE(exports.contains(S("LibExit")));
}

TEST(SharedLibrary, LoadDBSyncLibExitConsumesTheSessionRows)
{
    HostConnection host;
    host.AddSessionRow(S("*BDE*LANGUAGE"), S("2"), 1);
    host.AddSessionRow(S("*BDE*USER NAME"), S("talvo"), 2);
    {
        host::Library library(host::DefaultLibraryPath());
        library.Function<void(void*, db::Connection*, void*)>(S("DBSync"))(nullptr, host.connection.get(), nullptr);
        EXPECT_EQ(host.Count(S("talvo.talvo_session")), 0);
        library.Function<void()>(S("LibExit"))();
        library.Function<void()>(S("LibExit"))();
    }
    EXPECT_EQ(host.Value(S("select 1 from dual")).AsInt(), 1);
}

}  // namespace
