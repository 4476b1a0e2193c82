// The built libtalvoprint.so as the host uses it: loaded, synchronised, exited, unloaded.

#include "tests/core/ExportOrdinals.h"
#include "tests/core/HostConnection.h"

#include "host/Library.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TEST(SharedLibrary, ExportsTheHostProtocolByName) {
  // Every name the built library exports must appear in the reference map of ordinals, and the two
  // host-protocol names must be among them.
  const QStringList exports = host::ExportedFunctions(host::DefaultLibraryPath());
  EXPECT_TRUE(exports.contains(S("DBSync")));
  EXPECT_TRUE(exports.contains(S("LibExit")));
  for (const QString& name : exports) EXPECT_TRUE(ExportOrdinals().count(name.toStdString())) << name.toStdString();
}

TEST(SharedLibrary, LoadDBSyncLibExitConsumesTheSessionRows) {
  HostConnection host;
  host.AddSessionRow(S("*BDE*LANGUAGE"), S("2"), 1);
  host.AddSessionRow(S("*BDE*USER NAME"), S("talvo"), 2);
  {
    host::Library library(host::DefaultLibraryPath());
    // DBSync is called through its exported address with the host's connection as the second
    // argument and null for the other two.
    library.Function<void(void*, db::Connection*, void*)>(S("DBSync"))(nullptr, host.connection.get(), nullptr);
    EXPECT_EQ(host.Count(S("talvo.talvo_session")), 0);
    library.Function<void()>(S("LibExit"))();
    // LibExit is called twice to show that a repeated exit does not fail. The host connection
    // still answers afterwards.
    library.Function<void()>(S("LibExit"))();
  }
  EXPECT_EQ(host.Value(S("select 1 from dual")).AsInt(), 1);
}

TEST(SharedLibrary, AHostThatUnloadsItLoadsItAgainCleanly) {
  HostConnection host;
  for (int load = 1; load <= 2; ++load) {
    host.AddSessionRow(S("*BDE*USER NAME"), S("talvo"), 1);
    ::testing::internal::CaptureStderr();
    {
      host::Library library(host::DefaultLibraryPath());
      EXPECT_NO_THROW(
          library.Function<void(void*, db::Connection*, void*)>(S("DBSync"))(nullptr, host.connection.get(), nullptr))
          << load;
      EXPECT_EQ(host.Count(S("talvo.talvo_session")), 0) << load;
      library.Function<void()>(S("LibExit"))();
    }
    // Stderr from each load is searched for the library's own messages, including the warning
    // printed on an unload without LibExit.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("libtalvoprint:"), std::string::npos) << load << err;
    EXPECT_EQ(err.find("dxFinalize"), std::string::npos) << load << err;
  }
}

}  // namespace
