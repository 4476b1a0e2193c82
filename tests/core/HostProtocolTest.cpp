/*
 * Tests the library's host protocol inside the test process. Loading creates the error form and
 * the data module, both owned by the application. DBSync adopts the host's open connection, turns
 * its session rows into database parameters and a language, and installs the exception handler.
 * LibExit frees the globals. The fixture loads the library before each test and exits and unloads
 * it afterwards, while the Unload tests do this by hand to check that registries, components and
 * the date format return to their earlier state.
 */
#include "tests/core/HostConnection.h"
#include "tests/core/LoadedLibrary.h"

#include "core/DataModule.h"
#include "core/ErrorForm.h"
#include "core/HostProtocol.h"
#include "core/SharedDb.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

QString S(const char* s) { return QString::fromUtf8(s); }

// Members are built in declaration order, so the host connection exists before the library loads,
// and the library is unloaded before the connection closes.
class HostProtocol : public ::testing::Test {
 protected:
  HostConnection host;
  LoadedLibrary library;

  db::TDatabase& Database1() { return *DataModule_Library->Database1; }
  int Language() { return DataModule_Library->siLangDispatcher_Main->ActiveLanguage(); }
};

TEST_F(HostProtocol, LoadCreatesTheGlobalsUnconnectedInPortuguese) {
  ASSERT_NE(F_Erro, nullptr);
  ASSERT_NE(DataModule_Library, nullptr);
  EXPECT_EQ(F_Erro->Owner(), &ui::Application());
  EXPECT_EQ(DataModule_Library->Owner(), &ui::Application());
  EXPECT_FALSE(F_Erro->isVisible());
  EXPECT_FALSE(Database1().Connected());
  EXPECT_EQ(Database1().DatabaseName(), S("Data_Base"));
  EXPECT_EQ(Language(), 1);
  EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, S("dd/mm/yyyy"));
}

TEST_F(HostProtocol, SessionRowsBecomeTheParametersInTheirOrderAndAreConsumed) {
  host.AddSessionRow(S("*BDE*USER NAME"), S("talvo"), 3);
  host.AddSessionRow(S("*BDE*SERVER NAME"), S("prod"), 1);
  host.AddSessionRow(S("*BDE*"), S("sozinho"), 2);
  host.AddSessionRow(S("*BDE*A*BDE*B"), S("duas"), 4);
  host.AddSessionRow(S("OUTRO"), S("fica"), 0);

  DBSync(host.connection.get());

  // Rows named with the *BDE* prefix are read in ascending n_value order. The prefix is removed
  // wherever it occurs, so *BDE*A*BDE*B gives AB, and *BDE* alone gives an empty name. Each line
  // ends with CR LF, and OUTRO, which has no prefix, is ignored.
  EXPECT_EQ(Database1().Params().Text(), S("SERVER NAME=prod\r\n=sozinho\r\nUSER NAME=talvo\r\nAB=duas\r\n"));
  // Only the prefixed rows are deleted once they are read.
  EXPECT_EQ(host.Count(S("talvo.talvo_session where name like '*BDE*%'")), 0);
  EXPECT_EQ(host.Value(S("select c_value from talvo.talvo_session where name = 'OUTRO'")).AsString(), S("fica"));
  EXPECT_EQ(Database1().Handle(), host.connection.get());
}

TEST_F(HostProtocol, LeParametrosSessaoEndsEveryLineWithCrLf) {
  DBSync(host.connection.get());
  host.AddSessionRow(S("*BDE*X"), QString(), 1);
  QString parametros = S("antes");
  LeParametrosSessao(parametros);
  // The out parameter is overwritten rather than appended to, and a null value leaves nothing
  // after the equals sign.
  EXPECT_EQ(parametros, S("X=\r\n"));
  LeParametrosSessao(parametros);
  // The second read finds no rows left and clears the text.
  EXPECT_EQ(parametros, S(""));
}

TEST_F(HostProtocol, LanguageComesFromTheSessionParameters) {
  struct {
    const char* value;
    int language;
  } cases[] = {{"2", 2}, {"3", 3}, {"x", 1}, {nullptr, 1}, {"", 1}};
  for (const auto& c : cases) {
    // The language is set to 3 before each DBSync, so a missing, empty or non-numeric value is
    // seen falling back to 1 rather than keeping the last setting.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    if (c.value) host.AddSessionRow(S("*BDE*LANGUAGE"), S(c.value), 1);
    DBSync(host.connection.get());
    EXPECT_EQ(Language(), c.language) << (c.value ? c.value : "missing");
  }
}

TEST_F(HostProtocol, ASecondDBSyncWithoutRowsEmptiesTheParameters) {
  host.AddSessionRow(S("*BDE*LANGUAGE"), S("2"), 1);
  DBSync(host.connection.get());
  ASSERT_EQ(Language(), 2);
  DBSync(host.connection.get());
  EXPECT_EQ(Database1().Params().Count(), 0);
  // With no rows, the parameters are emptied and the language returns to 1 instead of keeping 2.
  EXPECT_EQ(Language(), 1);
  EXPECT_EQ(Database1().Handle(), host.connection.get());
}

TEST_F(HostProtocol, TheHostConnectionRunsNoLogOnOfTheLibrary) {
  DBSync(host.connection.get());
  // A log-on of the library's own would have set the company from "DEFAULT COMPANY".
  EXPECT_EQ(EmpresaCorrente().AsInt(), 0);
  // The user name is reported in upper case, although the connection was opened as talvo_user.
  EXPECT_EQ(UsuarioConectado(), S("TALVO_USER"));
}

TEST_F(HostProtocol, DBSyncRoutesFormExceptionsToTheErrorFormButNotTheSilentAbort) {
  ui::ScriptedResponder responder;
  EXPECT_FALSE(ui::Application().OnException);
  DBSync(host.connection.get());
  ASSERT_TRUE(ui::Application().OnException);
  EXPECT_TRUE(ui::Application().HandleAllocated());

  // EAbort is handled silently and shows no dialog.
  ui::Application().HandleException(rtl::EAbort());
  EXPECT_TRUE(responder.Shown().empty());

  ui::Application().HandleException(rtl::Exception(S("ORA-00001: chave duplicada")));
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::Form);
  // The exception text is kept on the error form as its technical message.
  EXPECT_EQ(F_Erro->sMensagemTecnica, S("ORA-00001: chave duplicada"));
}

TEST_F(HostProtocol, LibExitFreesTheGlobalsOnceAndLeavesTheHostConnectionOpen) {
  DBSync(host.connection.get());
  LibExit();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_FALSE(ui::Application().OnException);
  // A second LibExit does not fail and leaves the host connection usable. A later DBSync throws
  // because the globals are gone.
  LibExit();
  EXPECT_EQ(host.Value(S("select 7 from dual")).AsInt(), 7);
  EXPECT_THROW(DBSync(host.connection.get()), rtl::Exception);
}

TEST(Unload, WithoutLibExitSaysSo) {
  CarregaBiblioteca();
  ::testing::internal::CaptureStderr();
  DescarregaBiblioteca();
  // Unloading without LibExit prints this warning to stderr.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Need call dxFinalize before free library!\n");
  LibExit();
}

// How full the platform's process-wide registries are.
struct Registries {
  std::size_t interfaces = soap::InvocationRegistry().Interfaces().size();
  std::size_t classes = soap::RemotableTypeRegistry().Classes().size();
  std::size_t types = soap::RemotableTypeRegistry().Infos().size();
  std::size_t itemNames = soap::RemotableTypeRegistry().ExternalProps().size();
  int components = ui::Application().ComponentCount();
  bool operator==(const Registries&) const = default;
};

TEST(Unload, PutsThePlatformBackAsItWasBeforeTheLoadSoThatTheNextLoadIsClean) {
  const Registries before;
  const QString dateFormat = rtl::FormatSettings().ShortDateFormat;
  // A non-default date format shows the load forcing dd/mm/yyyy and the unload putting the earlier
  // value back.
  rtl::FormatSettings().ShortDateFormat = S("yyyy-mm-dd");
  for (int load = 1; load <= 3; ++load) {
    ASSERT_NO_THROW(CarregaBiblioteca()) << load;
    const Registries loaded;
    // Each load registers exactly 14 more invokable interfaces.
    EXPECT_EQ(loaded.interfaces, before.interfaces + 14) << load;
    EXPECT_GT(loaded.classes, before.classes) << load;
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, S("dd/mm/yyyy"));
    LibExit();
    // One component added by the load survives LibExit and is removed only by the unload.
    EXPECT_EQ(Registries().components, before.components + 1);  // the report search dialog stays
    DescarregaBiblioteca();
    EXPECT_TRUE(Registries() == before) << load;
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, S("yyyy-mm-dd"));
  }
  // Unloaded without LibExit, it still frees what LibExit frees.
  CarregaBiblioteca();
  ::testing::internal::CaptureStderr();
  DescarregaBiblioteca();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  // Even without LibExit, the unload frees the globals and restores every registry count.
  EXPECT_TRUE(Registries() == before);
  rtl::FormatSettings().ShortDateFormat = dateFormat;
}

TEST(Unload, AfterLibExitIsSilent) {
  CarregaBiblioteca();
  LibExit();
  ::testing::internal::CaptureStderr();
  DescarregaBiblioteca();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
