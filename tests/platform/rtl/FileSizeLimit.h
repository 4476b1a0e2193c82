#pragma once
// A limit on the size of every file the test's process writes, while it lives: a write past it fails
// with EFBIG ("File too large"), as a full disk fails one, without a disk of the test's own. The signal
// the limit sends is ignored meanwhile, so that the write fails instead of ending the process.
#include <signal.h>
#include <sys/resource.h>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = before_;
    limit.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Set() const { return set_; }

 private:
  struct rlimit before_ {};
  sighandler_t previous_ = SIG_DFL;
  bool set_ = false;
};
