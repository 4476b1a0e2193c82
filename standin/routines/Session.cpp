// The session's package state: the current company of TALVO.PKG_TALVO, one per connection, kept outside
// any table so that a rollback does not undo it (a package variable is not transactional).

#include "standin/routines/Routines.h"

#include "standin/Sqlite.h"

#include <memory>

namespace standin {
namespace {

struct Session {
  sqlite3_value* empresa = nullptr;  // NULL until SET_EMPRESA
  ~Session() { sqlite3_value_free(empresa); }
};

using SharedSession = std::shared_ptr<Session>;

Session& SessionOf(sqlite3_context* context) { return **static_cast<SharedSession*>(sqlite3_user_data(context)); }

void GetEmpresa(sqlite3_context* context, int, sqlite3_value**) {
  const Session& session = SessionOf(context);
  if (session.empresa)
    sqlite3_result_value(context, session.empresa);
  else
    sqlite3_result_null(context);
}

void SetEmpresa(sqlite3_context* context, int, sqlite3_value** argv) {
  Session& session = SessionOf(context);
  sqlite3_value* copy = sqlite3_value_dup(argv[0]);
  if (!copy) {
    sqlite3_result_error_nomem(context);
    return;
  }
  sqlite3_value_free(session.empresa);
  session.empresa = copy;
  sqlite3_result_null(context);
}

// The translation layer already gives every statement the date and number formats the library expects,
// so there is nothing left for the session to set; the call itself must succeed.
void SetNlsParameters(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }

void FreeShared(void* p) { delete static_cast<SharedSession*>(p); }

void Register(sqlite3* db, const char* name, int arguments, const SharedSession& session,
              void (*function)(sqlite3_context*, int, sqlite3_value**)) {
  const int rc = sqlite3_create_function_v2(db, name, arguments, SQLITE_UTF8, new SharedSession(session), function,
                                            nullptr, nullptr, FreeShared);
  Check(db, rc, std::string("registering ") + name);
}

}  // namespace

void RegisterSessionRoutines(sqlite3* db) {
  const auto session = std::make_shared<Session>();
  Register(db, "TALVO__PKG_TALVO__GET_EMPRESA", 0, session, GetEmpresa);
  Register(db, "TALVO__PKG_TALVO__SET_EMPRESA", 1, session, SetEmpresa);
  const int rc = sqlite3_create_function_v2(db, "TALVO__SET_NLS_PARAMETERS", 0, SQLITE_UTF8, nullptr, SetNlsParameters,
                                            nullptr, nullptr, nullptr);
  Check(db, rc, "registering TALVO__SET_NLS_PARAMETERS");
}

}  // namespace standin
