/*
 * Reads the export declarations the library keeps in its talvo_declarations section and turns them
 * into rows. Each declaration is one tab-separated text: two fields, name and ordinal, for an
 * export of no family, or nine for an export of a family. ParseDeclaration checks every field and
 * throws, naming the library, on any fault. EditionRows, ExportOrdinals and EditionRowFor each
 * reread the section and parse every declaration, so one malformed declaration makes all three
 * fail.
 */
#include "host/EditionRows.h"

#include "host/Library.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

namespace host {

namespace {

// The table and column are spliced into the host's key check: only plain identifiers pass.
bool Identifier(const QString& text) {
  // One identifier, or two joined by a single dot: "PEDIDO" and "TALVO_VEN.PEDIDO" pass, while
  // "a.b.c" and "1x" do not.
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
  return identifier.match(text).hasMatch();
}

std::optional<PreviewDone> PreviewOf(const QString& word) {
  if (word == u"preview") return PreviewDone::WritesNothing;
  if (word == u"no-preview") return PreviewDone::None;
  if (word == u"marks-printed") return PreviewDone::MarksPrinted;
  if (word == u"numbers-slips") return PreviewDone::NumbersSlips;
  return std::nullopt;
}

// The traits, each at most once; false on a word the host does not know.
bool ReadTraits(const QString& text, EditionRow& row) {
  if (text.isEmpty()) return true;
  for (const QString& trait : text.split(u',')) {
    // variant-items is the only word known; any other word, or variant-items a second time, fails.
    if (trait != u"variant-items" || row.variantItems) return false;
    row.variantItems = true;
  }
  return true;
}

// The declarations are NUL-terminated texts; the compiler may pad between them with NULs.
QStringList Declarations(const QString& libraryPath) {
  QStringList rows;
  for (const QByteArray& text : SectionContents(libraryPath, QStringLiteral("talvo_declarations")).split('\0'))
    if (!text.isEmpty()) rows << QString::fromUtf8(text);
  return rows;
}

[[noreturn]] void Malformed(const QString& text, const QString& libraryPath) {
  throw rtl::Exception(QStringLiteral("%1 holds a malformed export declaration: \"%2\"").arg(libraryPath, text));
}

// Name and ordinal, which every declaration begins with.
std::pair<QString, int> NameAndOrdinal(const QStringList& fields, const QString& text, const QString& libraryPath) {
  bool ok = false;
  // With fewer than two fields, ok stays false, so a name alone is malformed. fields[0] always
  // exists because split keeps empty parts and returns at least one element.
  const int ordinal = fields.size() >= 2 ? fields[1].toInt(&ok) : 0;
  if (!ok || !Identifier(fields[0])) Malformed(text, libraryPath);
  return {fields[0], ordinal};
}

}  // namespace

std::optional<EditionRow> ParseDeclaration(const QString& text, const QString& libraryPath) {
  const QStringList fields = text.split(u'\t');
  const auto [name, ordinal] = NameAndOrdinal(fields, text, libraryPath);
  if (fields.size() == 2) return std::nullopt;
  if (fields.size() != 9) Malformed(text, libraryPath);
  bool keySetOk = false;
  // Fields 2 to 6 are form, kind, table, column and key set, in that order. Field 7 is the preview
  // word and field 8 the traits, which may be empty.
  EditionRow row{name, ordinal, fields[2], fields[3], fields[4], fields[5], fields[6].toInt(&keySetOk)};
  const std::optional<PreviewDone> preview = PreviewOf(fields[7]);
  if (!keySetOk || !preview || !ReadTraits(fields[8], row) || !Identifier(row.form) || !Identifier(row.table) ||
      !Identifier(row.column))
    Malformed(text, libraryPath);
  row.preview = *preview;
  return row;
}

std::vector<EditionRow> EditionRows(const QString& libraryPath) {
  std::vector<EditionRow> rows;
  for (const QString& text : Declarations(libraryPath))
    if (std::optional<EditionRow> row = ParseDeclaration(text, libraryPath)) rows.push_back(std::move(*row));
  return rows;
}

QMap<QString, int> ExportOrdinals(const QString& libraryPath) {
  QMap<QString, int> ordinals;
  for (const QString& text : Declarations(libraryPath)) {
    // The result is discarded; the call is there only to throw on a nine-field declaration with a
    // bad field, which reading the name and ordinal alone would let through.
    ParseDeclaration(text, libraryPath);  // a malformed declaration is refused wherever it is read
    const auto [name, ordinal] = NameAndOrdinal(text.split(u'\t'), text, libraryPath);
    ordinals.insert(name, ordinal);
  }
  return ordinals;
}

std::optional<EditionRow> EditionRowFor(const QString& libraryPath, const QString& exportName) {
  for (EditionRow& row : EditionRows(libraryPath))
    if (row.name == exportName) return std::move(row);
  return std::nullopt;
}

}  // namespace host
