/*
 * Runs one command line: it parses it, answers --version and --help itself, hands any other
 * command to its runner, and turns an escaping exception into an exit status and a message on the
 * error stream.
 */
#include "host/Commands.h"
#include "host/Help.h"
#include "host/Library.h"

#include "platform/rtl/Exceptions.h"
#include "talvo/Version.h"

namespace host {

namespace {

using Command = int (*)(const Arguments&, Streams);

// The host's version, then the library's with the file it loads.
int PrintVersion(Streams io) {
  // The library version comes from the same default path that RunPrint loads.
  io.out << "talvoprint " << TALVO_VERSION << '\n';
  const QString library = DefaultLibraryPath();
  io.out << "libtalvoprint " << LibraryVersion(library) << " (" << library << ")\n";
  return ExitDone;
}

Command CommandFor(const QString& name) {
  if (name == u"demo-db") return RunDemoDb;
  if (name == u"sql") return RunSql;
  if (name == u"exports") return RunExports;
  if (name == u"print") return RunPrint;
  if (name == u"slip") return RunSlip;
  if (name == u"form") return RunForm;
  return nullptr;
}

}  // namespace

int Run(const QStringList& argv, Streams io) {
  try {
    const Arguments args = Parse(argv);
    // --version wins over --help, and help without a command prints the general text.
    if (args.version) return PrintVersion(io);
    if (args.help) {
      io.out << (args.command.isEmpty() ? GeneralHelp() : CommandHelp(*FindCommand(args.command)));
      return ExitDone;
    }
    const Command command = CommandFor(args.command);
    // A name that CommandFor does not list ends here with ExitFailed.
    if (!command) {
      io.err << "talvoprint: " << args.command << " is not available in this build\n";
      return ExitFailed;
    }
    return command(args, io);
  } catch (const UsageError& e) {
    // A usage fault exits with ExitUsage; an rtl::Exception or std::exception falls through to
    // ExitFailed after its message.
    io.err << "talvoprint: " << e.Message() << '\n';
    return ExitUsage;
  } catch (const rtl::Exception& e) {
    io.err << "talvoprint: " << e.Message() << '\n';
  } catch (const std::exception& e) {
    io.err << "talvoprint: " << QString::fromLocal8Bit(e.what()) << '\n';
  }
  return ExitFailed;
}

}  // namespace host
