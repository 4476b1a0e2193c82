/*
 * Builds the library's data module. It creates the database component, gives it the connection
 * name that every query here uses and its parameters from the deployment settings, and hooks the
 * after-connect step. When the component connects, Database1AfterConnect enables the role, sets
 * the session's NLS parameters and then selects the company, each through a fresh query on the
 * same connection name.
 */
#include "core/DataModule.h"

#include "core/DeploymentSettings.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace talvo {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

const QString kDatabaseName = QStringLiteral("Data_Base");

// Each query is bound to the connection by its name, not to Database1 itself, so it runs on
// whichever database holds that name.
std::unique_ptr<db::TQuery> Query() {
  auto q = std::make_unique<db::TQuery>();
  q->SetDatabaseName(kDatabaseName);
  return q;
}

void Run(const QString& sql) {
  auto q = Query();
  q->SQL().Add(sql);
  q->ExecSQL();
}

// Oracle takes no bind variable in SET ROLE, so the password is checked to be the plain word it is
// before it becomes part of the statement.
QString SetRoleStatement(const QString& rolePassword) {
  // Only uppercase letters and digits pass; an empty or unset password fails the match and throws
  // before anything reaches the database.
  static const QRegularExpression word(QStringLiteral("^[A-Z0-9]+$"));
  if (!word.match(rolePassword).hasMatch())
    throw rtl::Exception(
        QStringLiteral("Senha do papel TALVO_USER ausente ou inválida na configuração (TALVO_ROLE_PASSWORD)."));
  return QStringLiteral("SET ROLE TALVO_USER IDENTIFIED BY ") + rolePassword;
}

void SetParams(db::TDatabase& database, const DeploymentSettings& s) {
  const std::pair<const char*, QString> params[] = {
      {"SERVER NAME", s.serverName},
      {"NET PROTOCOL", QStringLiteral("TNS")},
      {"OPEN MODE", QStringLiteral("READ/WRITE")},
      {"SCHEMA CACHE SIZE", QStringLiteral("8")},
      {"LANGDRIVER", QStringLiteral("BLLT1PT0")},
      {"SQLQRYMODE", QStringLiteral("SERVER")},
      {"SQLPASSTHRU MODE", QStringLiteral("SHARED AUTOCOMMIT")},
      {"SCHEMA CACHE TIME", QStringLiteral("-1")},
      {"MAX ROWS", QStringLiteral("-1")},
      {"BATCH COUNT", QStringLiteral("200")},
      {"ENABLE SCHEMA CACHE", QStringLiteral("FALSE")},
      {"SCHEMA CACHE DIR", QString()},
      {"ENABLE BCD", QStringLiteral("FALSE")},
      {"ENABLE INTEGERS", QStringLiteral("FALSE")},
      {"LIST SYNONYMS", QStringLiteral("NONE")},
      {"ROWSET SIZE", QStringLiteral("20")},
      {"BLOBS TO CACHE", QStringLiteral("6144")},
      {"BLOB SIZE", QStringLiteral("8192")},
      {"USER NAME", s.userName},
      {"PASSWORD", s.password},
      {"DEFAULT COMPANY", QStringLiteral("1")},
  };
  // The list is cleared first so that a second call replaces the parameters instead of appending
  // duplicate names.
  database.Params().Clear();
  for (const auto& [name, value] : params) database.Params().Add(QString::fromLatin1(name) + u'=' + value);
}

}  // namespace

TDataModule_Library::TDataModule_Library(rtl::TComponent* owner)
    : rtl::TComponent(owner), siLangDispatcher_Main(new TLangDispatcher(this)), Database1(new db::TDatabase(this)),
      cxLocalizer(new TLocalizer(this)) {
  siLangDispatcher_Main->SetName(QStringLiteral("siLangDispatcher_Main"));
  Database1->SetName(QStringLiteral("Database1"));
  cxLocalizer->SetName(QStringLiteral("cxLocalizer"));
  Database1->SetDatabaseName(kDatabaseName);
  SetParams(*Database1, ReadDeploymentSettings());
  Database1->AfterConnect = [this](db::TDatabase& sender) { Database1AfterConnect(sender); };
  DataModuleCreate();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  auto q = Query();
  q->SQL().Add(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;"));
  // The company code is sent as a bound float parameter, unlike the role password, which has to be
  // placed in the statement text.
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo_empresa);
  q->ExecSQL();
}

void TDataModule_Library::Database1AfterConnect(db::TDatabase& Sender) {
  const QString rolePassword = ReadDeploymentSettings().rolePassword;
  // The statement is built outside the try, so a malformed password throws its own message, which
  // does not contain the password.
  const QString setRole = SetRoleStatement(rolePassword);
  try {
    Run(setRole);
  } catch (rtl::Exception& e) {
    // The database's message repeats the statement: the password must not reach the screen.
    e.SetMessage(QString(e.Message()).replace(rolePassword, QStringLiteral("****")));
    // A bare throw rethrows the same exception object, now carrying the masked message and keeping
    // its type.
    throw;
  }
  Run(QStringLiteral("BEGIN TALVO.SET_NLS_PARAMETERS; END;"));
  // SetParams writes "DEFAULT COMPANY=1", so this reads 1; a value that is not a number also falls
  // back to 1.
  SetEmpresa(rtl::StrToFloatDef(Sender.Params().Values(QStringLiteral("DEFAULT COMPANY")), 1));
}

void TDataModule_Library::DataModuleCreate() {
  // Beside the running program, the host; a link counts as the file it points to.
  const QString path =
      QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/traducaodevexpress.ini");
  // /proc/self/exe names the running executable on Linux; canonicalPath resolves the links and
  // drops the file name, which gives the executable's folder. If the file is absent, nothing is
  // loaded and the defaults stay.
  if (QFileInfo::exists(path)) cxLocalizer->LoadFromFile(path);
}

}  // namespace talvo
