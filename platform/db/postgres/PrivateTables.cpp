/*
 * Holds the SQL script that creates the session's temporary tables, with one row 'X' in DUAL and
 * an index on CLAUSULA_IN's key and number.
 */
#include "platform/db/postgres/PrivateTables.h"

namespace db::postgres {

const char* const kPrivateTables = R"sql(
CREATE TEMP TABLE DUAL (DUMMY varchar(1));
INSERT INTO pg_temp.DUAL VALUES ('X');
CREATE TEMP TABLE CLAUSULA_IN (CHAVE integer, NUMERO numeric, DATA timestamp(0), CARACTER varchar(4000));
CREATE INDEX CLAUSULA_IN_CHAVE ON pg_temp.CLAUSULA_IN (CHAVE, NUMERO);
CREATE TEMP TABLE TALVO_SESSION (NAME varchar(100), C_VALUE varchar(4000), N_VALUE numeric);
)sql";

}  // namespace db::postgres
