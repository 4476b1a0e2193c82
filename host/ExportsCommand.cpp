#include "host/Commands.h"
#include "host/EditionRows.h"
#include "host/Library.h"

namespace host {

int RunExports(const Arguments&, Streams io) {
  const QString library = DefaultLibraryPath();
  const std::vector<EditionRow> rows = EditionRows(library);
  const QMap<QString, int> ordinals = ExportOrdinals(library);
  // A comment line first: the library listed, which a reader of the export lines skips.
  io.out << "# libtalvoprint " << LibraryVersion(library) << " (" << library << ")\n";
  for (const QString& name : ExportedFunctions(library)) {
    io.out << name;
    if (ordinals.contains(name)) io.out << '\t' << ordinals.value(name);
    for (const EditionRow& row : rows)
      if (row.name == name)
        io.out << '\t' << row.form << '\t' << row.kind << '\t' << row.table << '.' << row.column << '\t' << row.keySet;
    io.out << '\n';
  }
  return ExitDone;
}

}  // namespace host
