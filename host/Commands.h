#pragma once
// One function per subcommand; each returns the process's exit status.

#include "host/CommandLine.h"

#include <QTextStream>

namespace host {

// A usage error (a mistyped command, option or value) exits with its own status, so that a script tells
// it from a print that failed.
enum ExitStatus { ExitDone = 0, ExitFailed = 1, ExitUsage = 2, ExitRefused = 3 };

struct Streams {
  QTextStream& out;
  QTextStream& err;
  bool errIsTerminal = false;  // a person watches err: a long print shows its progress there
};

int RunDemoDb(const Arguments& args, Streams io);
int RunSql(const Arguments& args, Streams io);
int RunExports(const Arguments& args, Streams io);
int RunPrint(const Arguments& args, Streams io);
int RunSlip(const Arguments& args, Streams io);
int RunForm(const Arguments& args, Streams io);
// The print with another build of the library.
int RunPrintWith(const QString& libraryPath, const Arguments& args, Streams io);

// Parses the arguments and runs the command; usage errors end with ExitUsage, failures with ExitFailed.
int Run(const QStringList& args, Streams io);

}  // namespace host
