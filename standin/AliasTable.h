#pragma once
// The module STANDIN_ALIAS: a table of one schema shown under the name of another, for a table that the
// statements name under several schemas while its data is one. SQLite views cannot reach into another
// attached database, so the alias is a read-only virtual table:
//   CREATE VIRTUAL TABLE TALVO_PEC.PROPRIEDADE_RURAL USING STANDIN_ALIAS(TALVO_COOP, PROPRIEDADE_RURAL)

struct sqlite3;

namespace standin {

void RegisterAliasModule(sqlite3* db);

}  // namespace standin
