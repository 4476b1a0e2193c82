#pragma once
#include <QHash>
#include <QString>

namespace db::dialect {

// What the translator may ask of the database's schema: the declared column types of a
// table under its Oracle name (schema empty when the statement does not qualify it).
// Used to resolve unqualified columns and to tell dates from numbers (both are stored as numbers).
class Catalog {
 public:
  virtual ~Catalog() = default;
  // Column name (upper-case) -> declared type (upper-case); empty when there is no such table.
  virtual QHash<QString, QString> Columns(const QString& schema, const QString& table) const = 0;
};

}  // namespace db::dialect
