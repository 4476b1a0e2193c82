#include "bench/outgoing_invoice/RoundTrips.h"

#include <dlfcn.h>
#include <libpq-fe.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

RoundTrips sent;
// libpq's PQexecPrepared and PQexecParams send through its own PQsendQueryPrepared and PQsendQueryParams,
// which this program's definitions reach too: that call is the same round trip.
thread_local bool insideExec = false;

// libpq's own definition of `name`, the next one after this program's.
template <typename Function>
Function Next(Function, const char* name) {
  void* next = dlsym(RTLD_NEXT, name);
  if (!next) {
    std::fprintf(stderr, "libpq's %s was not found: %s\n", name, dlerror());
    std::abort();
  }
  return reinterpret_cast<Function>(next);
}

void CountedCommit(const char* sql) {
  if (std::strncmp(sql, "COMMIT", 6) == 0) ++sent.commits;
}

void Counted(const char* sql) {
  ++sent.roundTrips;
  CountedCommit(sql);
}

}  // namespace

const RoundTrips& SentToServer() { return sent; }

}  // namespace bench

extern "C" {

PGresult* PQexec(PGconn* conn, const char* query) {
  static const auto next = bench::Next(&PQexec, "PQexec");
  bench::Counted(query);
  return next(conn, query);
}

PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat) {
  static const auto next = bench::Next(&PQexecParams, "PQexecParams");
  bench::Counted(command);
  bench::insideExec = true;
  PGresult* result = next(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
  bench::insideExec = false;
  return result;
}

// The driver's own statements in a pipeline (BEGIN, COMMIT), which go out at its sync.
int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                      int resultFormat) {
  static const auto next = bench::Next(&PQsendQueryParams, "PQsendQueryParams");
  if (!bench::insideExec) {
    if (PQpipelineStatus(conn) == PQ_PIPELINE_OFF) ++bench::sent.roundTrips;
    bench::CountedCommit(command);
  }
  return next(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}

PGresult* PQprepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes) {
  static const auto next = bench::Next(&PQprepare, "PQprepare");
  ++bench::sent.roundTrips;
  ++bench::sent.prepares;
  return next(conn, stmtName, query, nParams, paramTypes);
}

PGresult* PQexecPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                         const int* paramLengths, const int* paramFormats, int resultFormat) {
  static const auto next = bench::Next(&PQexecPrepared, "PQexecPrepared");
  ++bench::sent.roundTrips;
  ++bench::sent.statements;
  bench::insideExec = true;
  PGresult* result = next(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
  bench::insideExec = false;
  return result;
}

// A statement read a row at a time: one round trip, its rows streamed back.
int PQsendQueryPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat) {
  static const auto next = bench::Next(&PQsendQueryPrepared, "PQsendQueryPrepared");
  // In pipeline mode the statements sent go out together at the pipeline's sync, one round trip.
  if (!bench::insideExec) {
    if (PQpipelineStatus(conn) == PQ_PIPELINE_OFF) ++bench::sent.roundTrips;
    ++bench::sent.statements;
  }
  return next(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}

int PQpipelineSync(PGconn* conn) {
  static const auto next = bench::Next(&PQpipelineSync, "PQpipelineSync");
  ++bench::sent.roundTrips;
  return next(conn);
}

}  // extern "C"
