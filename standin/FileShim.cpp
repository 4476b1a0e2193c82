/*
 * Registers a VFS as the default that wraps the system's default VFS. Each opened file gets a File
 * struct, with the real file placed right after it in the same block. Every method forwards to the
 * real file, except Sync and ShmBarrier, which count in process-wide atomics read by CountedFiles
 * and run the hooks set by OnSync and InstallFileShim.
 */
#include "standin/FileShim.h"

#include <sqlite3.h>

#include <atomic>

namespace standin {
namespace {

// Set once, on the first InstallFileShim, to the default VFS found then.
sqlite3_vfs* system = nullptr;
std::atomic<long> syncs{0};
std::atomic<long> barriers{0};
std::atomic<void (*)()> hook{nullptr};
std::atomic<bool (*)()> syncHook{nullptr};

// `base` comes first, so the sqlite3_file pointer SQLite passes is also a File pointer.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // right after this struct, in the space SQLite gives the file
};

sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) { return R(f)->pMethods->xWrite(R(f), p, n, o); }
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); }
int Sync(sqlite3_file* f, int flags) {
  ++syncs;
  // A sync hook that returns false fails the sync with SQLITE_IOERR_FSYNC and never reaches the
  // real file. The sync is still counted.
  if (bool (*before)() = syncHook.load(); before && !before()) return SQLITE_IOERR_FSYNC;
  return R(f)->pMethods->xSync(R(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int Device(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int extend, void volatile** p) {
  return R(f)->pMethods->xShmMap(R(f), i, n, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) {
  // The barrier hook runs before the barrier is counted and performed.
  if (void (*before)() = hook.load()) before();
  ++barriers;
  R(f)->pMethods->xShmBarrier(R(f));
}
int ShmUnmap(sqlite3_file* f, int remove) { return R(f)->pMethods->xShmUnmap(R(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); }

// Version 3 includes the shared-memory and memory-map methods, all of which are forwarded.
const sqlite3_io_methods kMethods = {3,       Close,      Read,          Write,       Truncate,   Sync,   FileSize,
                                     Lock,    Unlock,     CheckReserved, FileControl, SectorSize, Device, ShmMap,
                                     ShmLock, ShmBarrier, ShmUnmap,      Fetch,       Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
  auto* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // If the real open fails and leaves pMethods null, the wrapper's pMethods is also null, and
  // SQLite then does not call its close.
  file->base.pMethods = nullptr;
  const int rc = system->xOpen(system, name, file->real, flags, out);
  if (file->real->pMethods) file->base.pMethods = &kMethods;
  return rc;
}

}  // namespace

void InstallFileShim(void (*beforeBarrier)()) {
  hook = beforeBarrier;
  // The registration runs only once. Later calls only replace the barrier hook. The shim copies
  // the system VFS, with a file size large enough for both structs, and is registered as the
  // default. If there is no default VFS, nothing is installed.
  static const bool installed = [] {
    system = sqlite3_vfs_find(nullptr);
    if (!system) return false;
    static sqlite3_vfs shim = *system;
    shim.zName = "talvo-file-shim";
    shim.szOsFile = int(sizeof(File)) + system->szOsFile;
    shim.xOpen = Open;
    return sqlite3_vfs_register(&shim, 1) == SQLITE_OK;
  }();
  (void)installed;
}

// This may be called at any time, and a null pointer removes the hook.
void OnSync(bool (*beforeSync)()) { syncHook = beforeSync; }

FileCounts CountedFiles() { return {syncs.load(), barriers.load()}; }

}  // namespace standin
