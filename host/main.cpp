#include "host/Commands.h"

#include <unistd.h>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  // Qt wants a private runtime folder and warns on every print where the session gives none.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();  // made readable by its owner only
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
  }
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QTextStream out(stdout), err(stderr);
  const int status = host::Run(args, {out, err, ::isatty(STDERR_FILENO) == 1});
  out.flush();
  err.flush();
  return status;
}
