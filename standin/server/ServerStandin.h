#pragma once
// The stand-in on a PostgreSQL server database: made on an empty database, recognised on a filled one.

#include <QString>

namespace standin {

class ServerSession;

// Whether the session's database holds the stand-in's schemas.
bool HoldsStandin(ServerSession& session);

// Whether the session's database holds no table, view or routine of its own (a database fresh from
// CREATE DATABASE), the dialect's runtime aside (a server connection installs it when it opens).
bool IsEmptyDatabase(ServerSession& session);

// What makes the stand-in on an empty database: the dialect's runtime, the schemas, tables, views and
// stored routines, and the database's search path.
QString ServerStandinSql();

// Runs ServerStandinSql() in one transaction: a failure leaves the database as it was.
void CreateServerStandin(ServerSession& session);

// Gives the session's database the search path of the stand-in for every session that logs on to it
// later (a database copied from a template does not take its template's).
void SetStandinSearchPath(ServerSession& session);

// Opens the stand-in on the server database `conninfo` names: as it is when it holds one, filled when it
// is empty; std::runtime_error, leaving it as it is, when it holds something else.
void OpenServerStandin(const QString& conninfo);

}  // namespace standin
