#pragma once
// The rows the library's editions declare with their exports (core/ExportTable.h): the host form each
// export takes and the document it prints, read from the library file.

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace host {

struct EditionRow {
  QString name;
  int ordinal = 0;
  QString form{};   // the host form class
  QString kind{};   // the document, in words
  QString table{};  // where the document's key is
  QString column{};
  int keySet = 0;  // the CHAVE the keys go under
};

// Every row of the library, in no particular order; rtl::Exception when a row is malformed.
std::vector<EditionRow> EditionRows(const QString& libraryPath);
std::optional<EditionRow> EditionRowFor(const QString& libraryPath, const QString& exportName);
// The ordinal of every export of the library by its name, an edition's from its row, any other's from
// its ordinal row (core/OrdinalRow.h); rtl::Exception when a row is malformed.
QMap<QString, int> ExportOrdinals(const QString& libraryPath);

}  // namespace host
