#include "host/Commands.h"
#include "host/Library.h"

namespace host {

int RunExports(const Arguments&, Streams io)
{
    for (const QString& name : ExportedFunctions(DefaultLibraryPath()))
        io.out << name << '\n';
    return ExitDone;
}

}  // namespace host
