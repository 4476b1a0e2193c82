/*
 * Tests how host::ExportedFunctions reads export names from a shared library file and how
 * host::Library loads a library and resolves names. Every check runs against the test plug-in,
 * except the refusals, which use a plain text file, a truncated copy of the plug-in and a missing
 * path. Resolve is expected to accept only names that ExportedFunctions lists, and every failure
 * must arrive as an rtl::Exception.
 */
#include "host/Library.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <QTemporaryFile>

namespace {

const QString Plugin = QStringLiteral(TEST_PLUGIN_PATH);

TEST(ExportedFunctions, OnlyDefinedCFunctionsOfDefaultVisibility) {
  // The whole list is compared, so the order of the names and the absence of any other symbol both
  // count, and test_weak is expected alongside the strong exports.
  EXPECT_EQ(host::ExportedFunctions(Plugin),
            (QStringList{QStringLiteral("DBSync"), QStringLiteral("LibExit"),
                         QStringLiteral("ex_impressao_nota_avulsa_teste"), QStringLiteral("ex_test_print"),
                         QStringLiteral("test_weak")}));
}

TEST(ExportedFunctions, RefusesWhatIsNotASharedLibrary) {
  QTemporaryFile text;
  ASSERT_TRUE(text.open());
  // The text is longer than an ELF header, so the refusal must come from what the bytes say rather
  // than from a short read.
  text.write("not a library at all, but long enough to hold an ELF header........");
  text.flush();
  EXPECT_THROW(host::ExportedFunctions(text.fileName()), rtl::Exception);

  // a true header whose section table lies past the end
  QFile real(Plugin);
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  QTemporaryFile cut;
  ASSERT_TRUE(cut.open());
  // Only the first 200 bytes are copied, so the header points past the end of the file and the
  // section table has to be bounds-checked.
  cut.write(real.read(200));
  cut.flush();
  EXPECT_THROW(host::ExportedFunctions(cut.fileName()), rtl::Exception);
  EXPECT_THROW(host::ExportedFunctions(QStringLiteral("/nonexistent/lib.so")), rtl::Exception);
}

TEST(Library, ResolvesAndCallsAnExportByName) {
  host::Library lib(Plugin);
  int counter = 0;
  // Function casts the resolved address to the given signature, and a single call raises the
  // counter from 0 to 1.
  lib.Function<void(int*)>(QStringLiteral("ex_test_print"))(&counter);
  EXPECT_EQ(counter, 1);
}

TEST(Library, NamesOutsideItsExportsAreRefused) {
  host::Library lib(Plugin);
  // None of these names is in the plug-in's export list. malloc is a symbol the process itself
  // has, and ex_TEST_PRINT differs from a real export only in case, so a match must be exact and
  // against the list.
  for (const char* name : {"ex_missing", "test_plugin_calls", "test_hidden", "malloc", "ex_TEST_PRINT"}) {
    try {
      lib.Resolve(QString::fromLatin1(name));
      ADD_FAILURE() << "resolved " << name;
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("has no export named \"%1\"").arg(name)))
          << e.Message().toStdString();
    }
  }
}

TEST(Library, ALoadFailureSaysWhy) {
  try {
    host::Library lib(QStringLiteral("/nonexistent/libtalvoprint.so"));
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("cannot"))) << e.Message().toStdString();
  }
}

}  // namespace
