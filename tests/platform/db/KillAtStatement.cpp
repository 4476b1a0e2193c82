// Loaded first into a process (LD_PRELOAD) by the tests that kill a client at each statement it sends to the
// database server: the server driver calls talvo_before_statement before each one. The one numbered
// TALVO_KILL_AT_STATEMENT is never sent: the process ends with SIGKILL just before it, as a crash would end it. A
// process that ends by itself writes how many it sent to the file TALVO_STATEMENT_COUNT names.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <atomic>

namespace {

std::atomic<long> sent{0};

__attribute__((destructor)) void Report() {
  const char* file = getenv("TALVO_STATEMENT_COUNT");
  if (!file) return;
  if (FILE* f = fopen(file, "w")) {
    fprintf(f, "%ld\n", sent.load());
    fclose(f);
  }
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void talvo_before_statement() {
  static const long target = [] {
    const char* value = getenv("TALVO_KILL_AT_STATEMENT");
    return value ? atol(value) : 0L;
  }();
  if (++sent == target) raise(SIGKILL);
}
