#pragma once
// The test build's statement counter: a program preloaded into a process (LD_PRELOAD) defines this function,
// which the server driver then calls before each statement it sends. In every other process it is not defined
// and nothing is called.

extern "C" [[gnu::weak]] void talvo_before_statement();

namespace db::postgres {

inline void BeforeStatement() {
  if (talvo_before_statement) talvo_before_statement();
}

}  // namespace db::postgres
