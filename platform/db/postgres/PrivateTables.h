#pragma once

namespace db::postgres {

// The session's temporary tables, as the embedded engine's private ones: DUAL and the selection and session
// tables, which Oracle would hold as global temporary tables. A text written into CLAUSULA_IN.NUMERO or DATA is
// read by the server as the column's type.
extern const char* const kPrivateTables;

}  // namespace db::postgres
