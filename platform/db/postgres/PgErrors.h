#pragma once
#include <libpq-fe.h>

#include <QByteArray>

#include "platform/db/DatabaseError.h"

namespace db::postgres {

// A statement the server refused, with its SQLSTATE, so that the driver can tell a deadlock from the rest.
class EServerError : public EDatabaseError {
 public:
  EServerError(const QString& message, const QByteArray& state) : EDatabaseError(message), state_(state) {}
  const QByteArray& State() const { return state_; }

 private:
  QByteArray state_;
};

inline constexpr char kDeadlock[] = "40P01";
inline constexpr char kLockTimeout[] = "55P03";
inline constexpr char kTooLong[] = "22001";
inline constexpr char kAborted[] = "25P02";
inline constexpr char kUndefinedFunction[] = "42883";

// EDatabaseError when `conninfo` is not a connection string, or holds a password (which is never echoed).
void RefusePassword(const QString& conninfo);

// Why a connection attempt failed, in words that name the cause: the server down or unreachable, a password
// it asks for, a log-on it refuses. Names the server and the database, never a password.
QString ConnectFailure(PGconn* conn);

// A call of a function the database lacks (with these types of arguments), named as the embedded engine
// names it: "no such function: NAME", the server's reason after it.
QString NoSuchFunction(const QString& reason);

// True when the failure means that the session is gone: the server closed it, was stopped, or cannot be
// reached any more.
bool SessionLost(PGconn* conn, const QByteArray& state);

}  // namespace db::postgres
