#pragma once
// Where a test program registered with SERVER finds the test run's PostgreSQL server.

#include <QString>

inline QString TestServerConninfoFile() { return QStringLiteral(TALVO_PG_FOLDER "/conninfo"); }
