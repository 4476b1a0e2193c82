#pragma once
#include <QStringList>

namespace db::dialect {

// The schemas of the application's database, as its SQL names them.
const QStringList& Schemas();

// The tables private to each connection: TALVO.CLAUSULA_IN and TALVO.TALVO_SESSION.
bool IsPrivateTable(const QString& schema, const QString& table);

// Where an Oracle table lives on the server: the connection's temporary schema for a private table, else
// the schema as the SQL names it.
QString ServerSchema(const QString& schema, const QString& table);

// Where an Oracle table lives in SQLite: "temp" for the connection-private tables (TALVO.CLAUSULA_IN,
// TALVO.TALVO_SESSION); empty for a table of one of the Schemas(), which the one database file holds
// under its bare name (table names are unique across the schemas; one name under several schemas is
// one table); any other schema unchanged, for SQLite to refuse.
QString MapSchema(const QString& schema, const QString& table);

// A text in SQLite's own dialect (the stand-in's DDL, its routines, fixture scripts) with every
// `SCHEMA.NAME` mapped as MapSchema says; strings, comments and everything else are left as they stand.
QString MapNames(const QString& sqliteText);

}  // namespace db::dialect
