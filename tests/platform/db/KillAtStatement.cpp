// Loaded first into a process (LD_PRELOAD) by the tests that stop a client at a statement it sends to the
// database server: the server driver calls talvo_before_statement before each one. The one numbered
// TALVO_KILL_AT_STATEMENT is never sent: the process ends with SIGKILL just before it, as a crash would end it.
// Before the one numbered TALVO_PAUSE_AT_STATEMENT the process makes the file TALVO_PAUSE_FILE names with ".paused"
// appended and waits until the test makes the one with ".go": the test cuts the connection or stops the server
// meanwhile, and the statement then meets what it left. A process that ends by itself writes how many it sent to
// the file TALVO_STATEMENT_COUNT names, and to the one TALVO_STATEMENT_LOG names a line for each statement:
// 1 or 0 (sent inside a transaction or not), a space and the statement's first 60 characters, its white
// space made single spaces.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <string>

namespace {

std::atomic<long> sent{0};
std::mutex logged;
std::string log;

void Write(const char* variable, const std::string& text) {
  const char* file = getenv(variable);
  if (!file) return;
  if (FILE* f = fopen(file, "w")) {
    fputs(text.c_str(), f);
    fclose(f);
  }
}

__attribute__((destructor)) void Report() {
  Write("TALVO_STATEMENT_COUNT", std::to_string(sent.load()) + "\n");
  const std::lock_guard<std::mutex> hold(logged);
  Write("TALVO_STATEMENT_LOG", log);
}

void Log(const char* sql, int in_transaction) {
  static const bool wanted = getenv("TALVO_STATEMENT_LOG") != nullptr;
  if (!wanted) return;
  std::string line = in_transaction ? "1 " : "0 ";
  while (isspace(static_cast<unsigned char>(*sql))) ++sql;
  for (std::size_t kept = 0; *sql && kept < 60; ++sql) {
    const bool space = isspace(static_cast<unsigned char>(*sql));
    if (space && line.back() == ' ') continue;
    line += space ? ' ' : *sql;
    ++kept;
  }
  const std::lock_guard<std::mutex> hold(logged);
  log += line + "\n";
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

extern "C" [[gnu::visibility("default")]] void talvo_before_statement(const char* sql, int in_transaction) {
  static const long kill = Numbered("TALVO_KILL_AT_STATEMENT");
  static const long pause = Numbered("TALVO_PAUSE_AT_STATEMENT");
  const long n = ++sent;
  Log(sql, in_transaction);
  if (n == kill) raise(SIGKILL);
  if (n == pause) Pause();
}
