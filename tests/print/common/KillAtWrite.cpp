// Loaded first into the host (LD_PRELOAD) by the test that kills a print at each of its writes. Every
// change the process makes to a database file, its write-ahead log or the log's index (a write, a
// truncation, a removal) is counted; the one numbered TALVO_KILL_AT_WRITE is not made: the process ends
// with SIGKILL just before it, as a crash would end it. The index is written through shared memory, not
// through a call to the system: SQLite orders those writes with a memory barrier, which the file system
// shim under SQLite (standin/FileShim) counts as a write. A process that ends by itself writes how many
// it made to the file TALVO_WRITE_COUNT names.
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>

#include "standin/FileShim.h"

namespace {

std::atomic<long> feitas{0};

bool Termina(const char* nome, const char* fim) {
  const size_t n = strlen(nome), f = strlen(fim);
  return n >= f && strcmp(nome + n - f, fim) == 0;
}

// A database's own files: NAME.db, NAME.db-wal and NAME.db-shm (and a rollback journal's, should one
// be written).
bool DoBanco(const char* caminho) {
  const char* barra = strrchr(caminho, '/');
  const char* nome = barra ? barra + 1 : caminho;
  return Termina(nome, ".db") || Termina(nome, ".db-journal") || Termina(nome, ".db-wal") || Termina(nome, ".db-shm") ||
         strstr(nome, ".db-mj");
}

bool DoBanco(int fd) {
  char link[64], caminho[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, caminho, sizeof caminho - 1);
  if (n <= 0) return false;
  caminho[n] = '\0';
  return DoBanco(caminho);
}

// Counts one change; the one the test names is never made.
void Conta() {
  const long esta = ++feitas;
  static const long alvo = [] {
    const char* valor = getenv("TALVO_KILL_AT_WRITE");
    return valor ? atol(valor) : 0L;
  }();
  if (esta == alvo) raise(SIGKILL);
}

template <typename F>
F Real(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

__attribute__((constructor)) void Instala() { standin::InstallFileShim(Conta); }

__attribute__((destructor)) void Relata() {
  const char* arquivo = getenv("TALVO_WRITE_COUNT");
  if (!arquivo) return;
  if (FILE* f = fopen(arquivo, "w")) {
    fprintf(f, "%ld\n", feitas.load());
    fclose(f);
  }
}

}  // namespace

extern "C" ssize_t write(int fd, const void* dados, size_t n) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (DoBanco(fd)) Conta();
  return real(fd, dados, n);
}

extern "C" ssize_t pwrite64(int fd, const void* dados, size_t n, off64_t onde) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (DoBanco(fd)) Conta();
  return real(fd, dados, n, onde);
}

extern "C" int ftruncate64(int fd, off64_t tamanho) {
  static const auto real = Real<int (*)(int, off64_t)>("ftruncate64");
  if (DoBanco(fd)) Conta();
  return real(fd, tamanho);
}

extern "C" int unlink(const char* caminho) {
  static const auto real = Real<int (*)(const char*)>("unlink");
  if (DoBanco(caminho)) Conta();
  return real(caminho);
}
