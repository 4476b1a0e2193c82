// The module's own log-on to a database server that the deployment's settings name by its connection string.
#include "core/DataModule.h"
#include "core/SharedDb.h"

#include "platform/db/Database.h"
#include "platform/db/postgres/PgConnection.h"
#include "standin/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

TEST(ServerLogOn, AQueryBeforeDBSyncLogsOnToTheServerAndSetsTheDefaultCompany) {
  standin::ServerFixture server(QStringLiteral(TALVO_PG_FOLDER "/conninfo"));
  // The server name, user and role password are read from the environment when the data module is
  // built. They must be set before it is created and are cleared at the end.
  qputenv("TALVO_SERVER_NAME", server.Conninfo().toUtf8());
  qputenv("TALVO_USER_NAME", "talvo_print");
  qputenv("TALVO_ROLE_PASSWORD", "R0LE2PASSWORD");
  {
    TDataModule_Library module;
    db::TStrings& params = module.Database1->Params();
    EXPECT_EQ(params.Values(QStringLiteral("SERVER NAME")), server.Conninfo());
    params.SetText(params.Text().replace(QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=7")));
    // This query is the database's first use, so it performs the log-on, which sets the company
    // from the edited DEFAULT COMPANY parameter.
    EXPECT_EQ(EmpresaCorrente().AsInt(), 7);
    ASSERT_TRUE(module.Database1->Connected());
    EXPECT_NE(dynamic_cast<db::PgConnection*>(module.Database1->Handle()), nullptr) << "the server's driver";
    // The user name comes back upper-cased.
    EXPECT_EQ(module.Database1->Handle()->User(), QStringLiteral("TALVO_PRINT"));
  }
  for (const char* name : {"TALVO_SERVER_NAME", "TALVO_USER_NAME", "TALVO_ROLE_PASSWORD"}) qunsetenv(name);
}

}  // namespace
