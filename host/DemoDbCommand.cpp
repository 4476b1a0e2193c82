/*
 * Creates the demo database at the first positional path and reports that path on out.
 */
#include "host/Commands.h"
#include "host/HostDatabase.h"

namespace host {

int RunDemoDb(const Arguments& args, Streams io) {
  CreateDemoDatabase(args.positionals[0]);
  io.out << "Demo database: " << args.positionals[0] << '\n';
  return ExitDone;
}

}  // namespace host
