// Loaded first into a process (LD_PRELOAD) by the tests that stop a client at a statement it sends to the
// database server: the server driver calls talvo_before_statement before each one. The one numbered
// TALVO_KILL_AT_STATEMENT is never sent: the process ends with SIGKILL just before it, as a crash would end it.
// Before the one numbered TALVO_PAUSE_AT_STATEMENT the process makes the file TALVO_PAUSE_FILE names with ".paused"
// appended and waits until the test makes the one with ".go": the test cuts the connection or stops the server
// meanwhile, and the statement then meets what it left. A process that ends by itself writes how many it sent to
// the file TALVO_STATEMENT_COUNT names.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <string>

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

long Numbered(const char* variable) {
  const char* value = getenv(variable);
  return value ? atol(value) : 0L;
}

// Says the process waits, then waits for the test to let it go on.
void Pause() {
  const char* file = getenv("TALVO_PAUSE_FILE");
  if (!file) return;
  const std::string paused = std::string(file) + ".paused", go = std::string(file) + ".go";
  if (FILE* f = fopen(paused.c_str(), "w")) fclose(f);
  while (access(go.c_str(), F_OK) != 0) usleep(10000);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void talvo_before_statement() {
  static const long kill = Numbered("TALVO_KILL_AT_STATEMENT");
  static const long pause = Numbered("TALVO_PAUSE_AT_STATEMENT");
  const long n = ++sent;
  if (n == kill) raise(SIGKILL);
  if (n == pause) Pause();
}
