#include "host/DemoData.h"

#include <QDir>
#include <QFile>

namespace host {

QList<Script> DemoScripts() {
  QList<Script> scripts;
  const QDir dir(QStringLiteral(":/standin/demo"));
  for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly)) scripts.append({name, QString::fromUtf8(file.readAll())});
  }
  return scripts;
}

}  // namespace host
