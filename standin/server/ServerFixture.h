#pragma once
// A stand-in on the test run's PostgreSQL server: each fixture is a database of its own, copied from a
// template that holds the schema (made once per server, the first time a test asks for it), and dropped
// when the fixture ends. A test runs its statements on Session(), or hands Conninfo() to what it tests.

#include "standin/server/ServerSession.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace standin {

class ServerFixture {
 public:
  enum class Content {
    Standin,  // the schema and the routines, no rows
    Empty,    // nothing: a database as CREATE DATABASE makes it
  };
  // `conninfoFile`: the file in which the test run's server gives its conninfo (TALVO_PG_FOLDER
  // "/conninfo"). Throws std::runtime_error when there is no server.
  explicit ServerFixture(const QString& conninfoFile, Content content = Content::Standin);
  // A stand-in copied from a template of the test's own, `templateName`, made the first time a test asks for
  // it by `fill`, given the conninfo of the empty database to fill (the name must change with what `fill`
  // puts in it, as the stand-in's own template's does).
  using Fill = std::function<void(const QString& conninfo)>;
  ServerFixture(const QString& conninfoFile, const QString& templateName, const Fill& fill);
  ~ServerFixture();
  ServerFixture(const ServerFixture&) = delete;
  ServerFixture& operator=(const ServerFixture&) = delete;

  // The conninfo of this fixture's database (key=value pairs, as the server's file gives them).
  const QString& Conninfo() const { return conninfo_; }
  const QString& DatabaseName() const { return name_; }
  // A session on it, its search path that of the stand-in.
  ServerSession& Session() { return *session_; }

  void RunScript(const QString& sql) { session_->Run(sql, QStringLiteral("fixture script")); }
  QVariant Value(const QString& sql) { return session_->Value(sql); }

 private:
  QString server_;  // the server's own conninfo, as its file gives it
  QString name_;
  QString conninfo_;
  std::unique_ptr<ServerSession> session_;

  void CopyOf(const QString& source, bool standin);
};

// Makes the template `name` on the server at `conninfo` unless it is there, by `fill`: once, under a lock
// that the test programs running at once share, built under a name of its own and renamed when whole.
void EnsureTemplate(const QString& conninfo, const QString& name, const ServerFixture::Fill& fill);

}  // namespace standin
