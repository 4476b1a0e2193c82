#pragma once
// The stand-in database behind the shared connection "Data_Base", as the host lends it: in memory, or
// in a folder that several processes open at once.
#include "platform/db/Database.h"

#include <QString>
#include <QVariant>
#include <memory>

class StandinDatabase {
 public:
  explicit StandinDatabase(const QString& folder = {}, bool createSchema = true);
  ~StandinDatabase();

  // Statements in SQLite's own dialect; throws on a failure.
  void Run(const QString& sql);
  void RunFile(const QString& path);
  // The first column of the first row; an invalid QVariant when there is none.
  QVariant Value(const QString& sql);

  db::Connection& Connection() { return *connection_; }

 private:
  std::unique_ptr<db::Connection> connection_;
  std::unique_ptr<db::TDatabase> database_;
};
