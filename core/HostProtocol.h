#pragma once
// The host's side of the library's life that the base holds: DBSync lends the library its connection and
// session parameters.

#include <QString>

namespace db {
class Connection;
}

namespace talvo {

// Adopts Handle (the host's open connection) for "Data_Base", replaces Database1's parameters with the
// session parameters and sets the language. Failures reach the host; what was done before stays done.
void DBSync(db::Connection* Handle);
// Reads and deletes the "*BDE*" rows of TALVO.TALVO_SESSION, in N_VALUE order, as NAME=VALUE lines each
// ended by CR LF. Issues no commit.
void LeParametrosSessao(QString& Parametros);

}  // namespace talvo
