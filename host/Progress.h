#pragma once
// How far a long print is, for the person at a terminal: "N of TOTAL documents" on one line of the
// standard error, rewritten as each document is done, and nothing at all when that is no terminal (a
// script's log gets no progress lines).
#include <QTextStream>

namespace host {

class Progress {
 public:
  // Shows nothing unless `terminal`.
  Progress(QTextStream& err, bool terminal, int total);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // `done` documents are done.
  void Show(int done);

 private:
  QTextStream& err_;
  bool terminal_;
  int total_;
  int shown_ = -1;
};

}  // namespace host
