#include "host/EditionRows.h"

#include "host/Library.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

namespace host {

namespace {

// The table and column are spliced into the host's key check: only plain identifiers pass.
bool Identifier(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return identifier.match(text).hasMatch();
}

EditionRow ParseRow(const QString& text, const QString& libraryPath)
{
    const QStringList fields = text.split(u'\t');
    bool ordinalOk = false, keySetOk = false;
    EditionRow row;
    if (fields.size() == 7) {
        row = {fields[0], fields[1].toInt(&ordinalOk), fields[2], fields[3], fields[4], fields[5], fields[6].toInt(&keySetOk)};
    }
    if (!ordinalOk || !keySetOk || !Identifier(row.name) || !Identifier(row.form) || !Identifier(row.table)
        || !Identifier(row.column))
        throw rtl::Exception(QStringLiteral("%1 holds a malformed edition row: \"%2\"").arg(libraryPath, text));
    return row;
}

}  // namespace

std::vector<EditionRow> EditionRows(const QString& libraryPath)
{
    std::vector<EditionRow> rows;
    // The rows are NUL-terminated texts; the compiler may pad between them with NULs.
    for (const QByteArray& text : SectionContents(libraryPath, QStringLiteral("talvo_editions")).split('\0'))
        if (!text.isEmpty())
            rows.push_back(ParseRow(QString::fromUtf8(text), libraryPath));
    return rows;
}

std::optional<EditionRow> EditionRowFor(const QString& libraryPath, const QString& exportName)
{
    for (EditionRow& row : EditionRows(libraryPath))
        if (row.name == exportName)
            return std::move(row);
    return std::nullopt;
}

}  // namespace host
