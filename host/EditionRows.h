#pragma once
// What the library declares of each export (core/ExportTable.h), read from the library file: its ordinal
// and, for an export of a family, the host form it takes, the document it prints and its traits.

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace host {

// What a preview asked for does in an export.
enum class PreviewDone {
  WritesNothing,
  None,          // the export sends a plain-text file straight to the printer
  MarksPrinted,  // it marks (and may number) its documents after a preview as after a print
  NumbersSlips,  // it numbers its slips after a preview as after a print
};

struct EditionRow {
  QString name;
  int ordinal = 0;
  QString form{};   // the host form class
  QString kind{};   // the document, in words
  QString table{};  // where the document's key is
  QString column{};
  int keySet = 0;  // the CHAVE the keys go under
  PreviewDone preview = PreviewDone::WritesNothing;
  bool variantItems = false;  // the certificate form's variant item query is the one to open
};

// The declaration of an export of a family, from its text; rtl::Exception naming the library when the
// text is malformed or lacks a trait. std::nullopt for the declaration of an export of no family.
std::optional<EditionRow> ParseDeclaration(const QString& text, const QString& libraryPath);
// Every export of a family in the library, in no particular order; rtl::Exception when a row is malformed.
std::vector<EditionRow> EditionRows(const QString& libraryPath);
std::optional<EditionRow> EditionRowFor(const QString& libraryPath, const QString& exportName);
// The ordinal of every export the library declares, by its name; rtl::Exception when a row is malformed.
QMap<QString, int> ExportOrdinals(const QString& libraryPath);

}  // namespace host
