#pragma once
// The demo data scripts (standin/demo), compiled into the host.

#include <QList>
#include <QString>

namespace host {

struct Script {
  QString name;
  QString text;
};

// In the order they run: by file name.
QList<Script> DemoScripts();

}  // namespace host
