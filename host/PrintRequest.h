#pragma once
// What a print asks for, read from the command line and checked before anything is loaded or written.

#include "host/CommandLine.h"
#include "host/Outputs.h"

#include <QList>
#include <QPair>
#include <optional>

namespace host {

struct PrintRequest {
  QString exportName;
  QString database;  // empty: a temporary demo database
  QList<qint64> keys;
  int keySet = 0;
  QList<QPair<QString, QString>> formMembers;  // in the order given
  OutputFiles files;
  bool preview = false;
  QStringList answers;
  std::optional<int> language;
};

// UsageError naming the fault.
PrintRequest ReadPrintRequest(const Arguments& args);
// Integers separated by commas; UsageError for anything else, so no text reaches a statement.
QList<qint64> ParseKeys(const QString& text);

}  // namespace host
