// How a database is named to the layer: a folder or a server's connection string, a password never taken from
// it, and the server's values in the embedded engine's forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/db/postgres/PgValues.h"
#include "platform/rtl/DateTime.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

QString Refusal(const std::function<void()>& run) {
  try {
    run();
  } catch (const db::EDatabaseError& e) {
    return e.Message();
  }
  return {};
}

TEST(ServerNames, AConnectionStringNamesAServerAndAnythingElseAFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"postgresql://talvo@db.plant/talvoprint", true},
      {"postgres:///talvoprint?host=/run/postgresql", true},
      {"host=/tmp dbname=talvoprint", true},
      {"  dbname=talvoprint", true},
      {"/var/lib/talvoprint", false},
      {"", false},
      {"relative/folder", false},
  };
  for (const auto& [name, server] : cases) EXPECT_EQ(db::IsServerName(QString::fromUtf8(name)), server) << name;
}

TEST(ServerNames, APasswordInTheConnectionStringIsRefusedAndNeverEchoed) {
  const char* const cases[] = {
      "host=/tmp dbname=talvo password=s3cr3t-word", "postgresql://talvo:s3cr3t-word@localhost/talvo",
      "host=/tmp password='s3cr3t-word' dbname=talvo",
      "host=/tmp password s3cr3t-word",  // not a connection string: libpq's reason would quote it
  };
  for (const char* conninfo : cases) {
    SCOPED_TRACE(conninfo);
    const QString message = Refusal([&] { db::PgConnection::Open(QString::fromUtf8(conninfo), "talvo"); });
    EXPECT_FALSE(message.isEmpty());
    EXPECT_THAT(message.toStdString(), Not(HasSubstr("s3cr3t")));
  }
  EXPECT_THAT(Refusal([] { db::PgConnection::Open("host=/tmp dbname=talvo password=x", "talvo"); }).toStdString(),
              HasSubstr("password file"));
}

// No server listens in an empty folder: the log-on says so, by TDatabase's own log-on too.
TEST(ServerNames, AServerThatIsDownIsNamedAtConnect) {
  QTemporaryDir sockets;
  const QString conninfo = QStringLiteral("host=%1 dbname=talvo user=talvo").arg(sockets.path());
  const QString direct = Refusal([&] { db::OpenConnection(conninfo, "talvo"); });
  EXPECT_THAT(direct.toStdString(), HasSubstr("down or unreachable"));
  EXPECT_THAT(direct.toStdString(), HasSubstr(sockets.path().toStdString()));

  db::TDatabase database;
  database.Params().Add(QStringLiteral("SERVER NAME=") + conninfo);
  database.Params().Add(QStringLiteral("USER NAME=talvo"));
  EXPECT_EQ(Refusal([&] { database.Open(); }), direct);
  EXPECT_FALSE(database.Connected());
}

TEST(ServerValues, ParametersGoAsTheServerReadsThemUntyped) {
  bool null = false;
  const auto text = [&](const QVariant& v) { return db::postgres::ParameterText(v, null); };
  EXPECT_EQ(text(QVariant(0.1)), "0.1");
  EXPECT_EQ(text(QVariant(1001.0)), "1001");
  EXPECT_EQ(text(QVariant(-7568.8)), "-7568.8");
  EXPECT_EQ(text(QVariant(qint64(1) << 40)), "1099511627776");
  EXPECT_FALSE(null);
  const double endOfDay = rtl::EncodeDate(2023, 12, 31) + rtl::EncodeTime(23, 59, 59, 600);
  EXPECT_EQ(text(QVariant::fromValue(db::DriverDate{endOfDay})), "2024-01-01 00:00:00") << "rounded to the second";
  EXPECT_EQ(text(QVariant::fromValue(db::DriverDate{rtl::EncodeDate(1899, 12, 30)})), "1899-12-30 00:00:00");
  for (const QVariant& none : {QVariant(), QVariant(QString()), QVariant(QStringLiteral(""))}) {
    text(none);
    EXPECT_TRUE(null) << "'' is bound as NULL, as Oracle stores it";
  }
}

TEST(ServerValues, ServerTypesHaveTheirOracleNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"numeric", "NUMBER"},
      {"numeric(15,2)", "NUMBER(15,2)"},
      {"character varying(10)", "VARCHAR2(10)"},
      {"character varying", "VARCHAR2"},
      {"character(1)", "CHAR(1)"},
      {"timestamp(0) without time zone", "DATE"},
      {"timestamp without time zone", "DATE"},
      {"date", "DATE"},
      {"integer", "INTEGER"},
      {"text", "VARCHAR2"},
  };
  for (const auto& [server, oracle] : cases)
    EXPECT_EQ(db::postgres::OracleTypeName(QString::fromUtf8(server)), QString::fromUtf8(oracle)) << server;
}

TEST(ServerValues, DecimalsAndTimestampsReadAsTheEmbeddedEngineKeepsThem) {
  using db::postgres::CellValue;
  using db::postgres::ColumnKind;
  const auto cell = [](ColumnKind kind, const char* text) { return CellValue(kind, text, int(qstrlen(text))); };
  EXPECT_EQ(cell(ColumnKind::Decimal, "7568.80").typeId(), QMetaType::Double);
  EXPECT_EQ(cell(ColumnKind::Decimal, "7568.80").toDouble(), 7568.8);
  EXPECT_EQ(cell(ColumnKind::Decimal, "100.00").typeId(), QMetaType::LongLong) << "a whole decimal is an integer";
  EXPECT_EQ(cell(ColumnKind::Decimal, "-42").toLongLong(), -42);
  EXPECT_EQ(cell(ColumnKind::Decimal, "123456789012345678901").typeId(), QMetaType::Double) << "past 64 bits";
  EXPECT_EQ(cell(ColumnKind::Date, "2024-02-29 13:45:10").toDouble(),
            rtl::EncodeDate(2024, 2, 29) + rtl::EncodeTime(13, 45, 10, 0));
  EXPECT_EQ(cell(ColumnKind::Date, "2024-02-29").toDouble(), rtl::EncodeDate(2024, 2, 29));
  EXPECT_EQ(cell(ColumnKind::Text, "0012").toString(), "0012");
}

}  // namespace
