/*
 * Reads the demo scripts compiled into the resources and runs them on a connection in file-name
 * order, each by the route its dialect needs. Any failure, whether an rtl::Exception or another
 * std::exception, is rethrown as rtl::Exception with the failing script's name in front.
 */
#include "host/DemoData.h"

#include "platform/db/Script.h"
#include "platform/rtl/Exceptions.h"
#include "standin/EngineScript.h"

#include <QDir>
#include <QFile>

namespace host {

QList<Script> DemoScripts() {
  QList<Script> scripts;
  const QDir dir(QStringLiteral(":/standin/demo"));
  // Only .sql and .sqlite files are listed, sorted by name; a file that does not open is skipped
  // without a word.
  for (const QString& name :
       dir.entryList({QStringLiteral("*.sql"), QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly))
      scripts.append({name, QString::fromUtf8(file.readAll()), name.endsWith(QLatin1String(".sqlite"))});
  }
  return scripts;
}

void LoadDemo(db::Connection& connection) {
  for (const Script& s : DemoScripts()) {
    try {
      if (s.sqlite) {
        standin::RunSqliteDialectScript(connection, s.text, s.name);
      } else {
        db::RunScript(connection, s.text);
      }
    } catch (const rtl::Exception& e) {
      throw rtl::Exception(QStringLiteral("demo data %1: %2").arg(s.name, e.Message()));
    } catch (const std::exception& e) {
      throw rtl::Exception(QStringLiteral("demo data %1: %2").arg(s.name, QString::fromUtf8(e.what())));
    }
  }
}

}  // namespace host
