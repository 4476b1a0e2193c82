#pragma once
// The stand-in on the database layer's own connection, where the library's Oracle SQL runs.

#include "platform/db/sqlite/Connection.h"

#include <memory>

namespace standin {

// Makes every connection the database layer opens from now on install the stand-in's routines.
void InstallOnEveryConnection();

// Opens the stand-in kept in `folder` (one file per schema; an empty folder name: in memory) as `user`,
// creating its tables when the folder holds none yet.
std::unique_ptr<db::Connection> OpenStandin(const QString& folder, const QString& user);

// A stand-in for tests: in memory, routines installed, tables created; a test fills the rows it needs
// with small scripts in SQLite's own dialect and runs the library's statements on Connection().
class DbFixture {
public:
    explicit DbFixture(const QString& user = "TALVO");

    db::Connection& Connection() { return *connection_; }
    // What a host hands the library as its connection handle.
    db::Connection* Handle() { return connection_.get(); }

    // Throws std::runtime_error on a failure.
    void RunScript(const QString& sql);

private:
    std::unique_ptr<db::Connection> connection_;
};

} // namespace standin
