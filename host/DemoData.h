#pragma once
// The demo data scripts (standin/demo), compiled into the host.

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

namespace host {

struct Script {
  QString name;
  QString text;
  // In SQLite's own dialect (a `.sqlite` file: what each engine writes in its own language, a trigger);
  // the rest is in the application's dialect.
  bool sqlite = false;
};

// In the order they run: by file name.
QList<Script> DemoScripts();

// Runs the demo scripts on a connection whose tables are made and empty: the application's statements
// through its translator, in the connection's transaction when it has one. rtl::Exception naming the
// script that failed.
void LoadDemo(db::Connection& connection);

}  // namespace host
