#pragma once
// Runs the host's command line in the test's process and keeps what it wrote.

#include "host/Commands.h"

struct HostResult {
  int status;
  QString out, err;
};

inline HostResult RunHost(const QStringList& args) {
  HostResult r;
  QTextStream out(&r.out), err(&r.err);
  r.status = host::Run(args, {out, err});
  return r;
}
