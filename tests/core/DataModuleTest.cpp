/*
 * Tests the data module: its connection parameters, drawn from the module itself and from
 * environment variables; logging on when the current company is first read; refusing a role
 * password that is not a plain word; setting the company directly; and the localizer reading a
 * language file. The OwnLogOn fixture sets the variables and an open hook that installs the schema
 * into each new SQLite connection. It removes both afterwards, so other tests start without them.
 */
#include "tests/core/HostConnection.h"

#include "core/DataModule.h"
#include "core/SharedDb.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace talvo;

// Converts a UTF-8 literal, so accented expectations compare correctly.
QString S(const char* s) { return QString::fromUtf8(s); }

// The module's own log-on reaches a stand-in in memory, as the deployment's settings would name one.
class OwnLogOn : public ::testing::Test {
 protected:
  OwnLogOn() {
    qputenv("TALVO_SERVER_NAME", "");
    qputenv("TALVO_USER_NAME", "talvo_print");
    qputenv("TALVO_PASSWORD", "segredo");
    qputenv("TALVO_ROLE_PASSWORD", "R0LE2PASSWORD");
    // The hook runs on each native connection opened while the fixture lives.
    db::SqliteConnection::SetOpenHook([](sqlite3* native) {
      standin::Install(native);
      standin::CreateSchema(native);
    });
  }
  ~OwnLogOn() override {
    // The hook is cleared before the variables, so later connections open without the schema.
    db::SqliteConnection::SetOpenHook(nullptr);
    for (const char* name : {"TALVO_SERVER_NAME", "TALVO_USER_NAME", "TALVO_PASSWORD", "TALVO_ROLE_PASSWORD"})
      qunsetenv(name);
  }
};

TEST_F(OwnLogOn, ParametersComeFromTheModuleAndTheDeployment) {
  TDataModule_Library module;
  const db::TStrings& params = module.Database1->Params();
  struct {
    const char* name;
    const char* value;
  } cases[] = {
      {"USER NAME", "talvo_print"}, {"PASSWORD", "segredo"},
      {"DEFAULT COMPANY", "1"},     {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
      {"LANGDRIVER", "BLLT1PT0"},   {"BLOB SIZE", "8192"},
  };
  // Six parameters are checked by value; the count of 21 catches any added or lost entry.
  for (const auto& c : cases) EXPECT_EQ(params.Values(S(c.name)), S(c.value)) << c.name;
  EXPECT_EQ(params.Count(), 21);
  // Building the module does not connect.
  EXPECT_FALSE(module.Database1->Connected());
  EXPECT_EQ(module.siLangDispatcher_Main->ActiveLanguage(), 1);
  EXPECT_EQ(module.siLangDispatcher_Main->Language(), S("Portuguese"));
  EXPECT_EQ(module.siLangDispatcher_Main->LangNames(), (QStringList{S("Portuguese"), S("Spanish"), S("English")}));
  EXPECT_FALSE(module.cxLocalizer->Active());
}

TEST_F(OwnLogOn, AQueryBeforeDBSyncLogsOnAndSetsTheDefaultCompany) {
  struct {
    const char* company;
    int expected;
  } cases[] = {{"7", 7}, {"x", 1}, {nullptr, 1}};
  for (const auto& c : cases) {
    TDataModule_Library module;
    // Replaces the whole parameter text with the company line alone, or with nothing; "x" is not a
    // number and falls back to 1, as does a missing line.
    module.Database1->Params().SetText(c.company ? S("DEFAULT COMPANY=") + S(c.company) : QString());
    // Reading the current company logs on as a side effect, which the next check confirms.
    EXPECT_EQ(EmpresaCorrente().AsInt(), c.expected) << (c.company ? c.company : "missing");
    EXPECT_TRUE(module.Database1->Connected());
  }
}

TEST_F(OwnLogOn, ARolePasswordThatIsNotAPlainWordIsRefusedWithoutShowingIt) {
  // Overrides the fixture's value for this test; the error must name the variable but not repeat
  // its value.
  qputenv("TALVO_ROLE_PASSWORD", "X; DROP TABLE Y");
  TDataModule_Library module;
  try {
    EmpresaCorrente();
    ADD_FAILURE() << "logged on";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().contains(S("TALVO_ROLE_PASSWORD")));
    EXPECT_FALSE(e.Message().contains(S("DROP")));
  }
  EXPECT_FALSE(module.Database1->Connected());
}

TEST(DataModule, SetEmpresaMakesTheCompanyCurrent) {
  TDataModule_Library module;
  HostConnection host;
  // The module gets the host's connection directly, so setting the company needs no log-on of its
  // own.
  module.Database1->SetHandle(host.connection.get());
  module.SetEmpresa(12);
  EXPECT_EQ(EmpresaCorrente().AsInt(), 12);
}

TEST(Localizer, SelectsTheSecondLanguageOfTheFile) {
  QTemporaryDir dir;
  struct {
    const char* ini;
    int index;
    const char* translated;
  } cases[] = {
      {"[English]\nsOk=OK\n[Portugues]\nsOk=Confirmar\n", 1, "Confirmar"},
      {"[Portugues]\nsOk=Confirmar\n", 0, "Confirmar"},
      {"", -1, "builtin"},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(S("traducaodevexpress.ini"));
    QFile file(path);
    // Truncate rewrites the same file for each case.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.ini);
    file.close();
    TLocalizer localizer;
    localizer.LoadFromFile(path);
    EXPECT_TRUE(localizer.Active()) << c.ini;
    EXPECT_EQ(localizer.LanguageIndex(), c.index) << c.ini;
    EXPECT_EQ(localizer.Translate(S("sOk"), S("builtin")), S(c.translated)) << c.ini;
  }
}

TEST(Localizer, IsOffUntilAFileIsLoaded) {
  TLocalizer localizer;
  EXPECT_FALSE(localizer.Active());
  // An inactive localizer returns the default it is given.
  EXPECT_EQ(localizer.Translate(S("sOk"), S("OK")), S("OK"));
}

}  // namespace
