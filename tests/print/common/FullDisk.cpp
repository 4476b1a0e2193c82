// Loaded first into the host (LD_PRELOAD) by the tests that show a print to a full disk: every write to
// a file in the folder TALVO_FULL_FOLDER names fails with ENOSPC, as on a disk with no room left, while
// files are still made there. Nothing else changes.
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// A regular file directly in the full folder.
bool InFullFolder(int fd) {
  const char* folder = getenv("TALVO_FULL_FOLDER");
  if (!folder || !*folder) return false;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const size_t length = strlen(folder);
  return strncmp(path, folder, length) == 0 && path[length] == '/' && !strchr(path + length + 1, '/');
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t n) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (n > 0 && InFullFolder(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, bytes, n);
}

extern "C" ssize_t pwrite64(int fd, const void* bytes, size_t n, off64_t at) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (n > 0 && InFullFolder(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, bytes, n, at);
}

extern "C" ssize_t writev(int fd, const struct iovec* pieces, int count) {
  static const auto real = Real<ssize_t (*)(int, const struct iovec*, int)>("writev");
  if (count > 0 && InFullFolder(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, pieces, count);
}
