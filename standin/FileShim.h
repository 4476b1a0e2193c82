#pragma once
// SQLite's default file system with a shim under it that counts what the database's files cost: every
// sync, and every memory barrier over a write-ahead log's index (the index is written through shared
// memory, and SQLite orders those writes with the barrier). For the tests and benches that measure or
// interrupt a commit; plain C++, so that a library preloaded into a process can hold it.

namespace standin {

struct FileCounts {
  long syncs;     // every file's, the database's and its log's
  long barriers;  // over the log's index
};

// Registers the shim as the default file system of every connection opened after it (once; later calls
// only set the hook). `beforeBarrier`, when set, runs before each barrier.
void InstallFileShim(void (*beforeBarrier)() = nullptr);

// `beforeSync`, when set, runs before each sync of the database's files; a sync it returns false for fails
// as the disk's would (an I/O error). For the shim installed.
void OnSync(bool (*beforeSync)());

// What was counted since the shim was installed.
FileCounts CountedFiles();

}  // namespace standin
