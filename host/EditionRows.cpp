#include "host/EditionRows.h"

#include "host/Library.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

namespace host {

namespace {

// The table and column are spliced into the host's key check: only plain identifiers pass.
bool Identifier(const QString& text) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
  return identifier.match(text).hasMatch();
}

EditionRow ParseRow(const QString& text, const QString& libraryPath) {
  const QStringList fields = text.split(u'\t');
  bool ordinalOk = false, keySetOk = false;
  EditionRow row;
  if (fields.size() == 7) {
    row = {fields[0], fields[1].toInt(&ordinalOk), fields[2], fields[3], fields[4],
           fields[5], fields[6].toInt(&keySetOk)};
  }
  if (!ordinalOk || !keySetOk || !Identifier(row.name) || !Identifier(row.form) || !Identifier(row.table) ||
      !Identifier(row.column))
    throw rtl::Exception(QStringLiteral("%1 holds a malformed edition row: \"%2\"").arg(libraryPath, text));
  return row;
}

// The rows of a section are NUL-terminated texts; the compiler may pad between them with NULs.
QStringList SectionRows(const QString& libraryPath, const QString& section) {
  QStringList rows;
  for (const QByteArray& text : SectionContents(libraryPath, section).split('\0'))
    if (!text.isEmpty()) rows << QString::fromUtf8(text);
  return rows;
}

}  // namespace

std::vector<EditionRow> EditionRows(const QString& libraryPath) {
  std::vector<EditionRow> rows;
  for (const QString& text : SectionRows(libraryPath, QStringLiteral("talvo_editions")))
    rows.push_back(ParseRow(text, libraryPath));
  return rows;
}

QMap<QString, int> ExportOrdinals(const QString& libraryPath) {
  QMap<QString, int> ordinals;
  for (const EditionRow& row : EditionRows(libraryPath)) ordinals.insert(row.name, row.ordinal);
  // The exports that are no edition's.
  for (const QString& text : SectionRows(libraryPath, QStringLiteral("talvo_ordinals"))) {
    const QStringList fields = text.split(u'\t');
    bool ok = false;
    const int ordinal = fields.size() == 2 ? fields[1].toInt(&ok) : 0;
    if (!ok || !Identifier(fields[0]))
      throw rtl::Exception(QStringLiteral("%1 holds a malformed export row: \"%2\"").arg(libraryPath, text));
    ordinals.insert(fields[0], ordinal);
  }
  return ordinals;
}

std::optional<EditionRow> EditionRowFor(const QString& libraryPath, const QString& exportName) {
  for (EditionRow& row : EditionRows(libraryPath))
    if (row.name == exportName) return std::move(row);
  return std::nullopt;
}

}  // namespace host
