#pragma once
#include "platform/db/dialect/Catalog.h"
#include "platform/db/dialect/Tree.h"

namespace db::dialect {

// One table of a FROM list, as written.
struct FromItem {
  Seq source;      // the table name or the parenthesised subquery
  QString schema;  // of a named table ("" when unqualified or a subquery)
  QString table;   // of a named table ("" for a subquery)
  QString alias;   // "" when none
  bool Matches(const QString& qualifier) const { return alias.isEmpty() ? table == qualifier : alias == qualifier; }
};

// Clause boundaries of one simple SELECT (no compound operator at its top level).
struct SelectShape {
  int from = -1;    // index of FROM
  int where = -1;   // index of WHERE
  int end = 0;      // index just past the WHERE clause (or the FROM list when no WHERE)
  int fromEnd = 0;  // index just past the FROM list
};

SelectShape ShapeOf(const Seq& select);
// Parses the FROM list; `ansi` is set when it uses JOIN syntax.
QVector<FromItem> ParseFromList(const Seq& fromList, bool* ansi);

// The FROM lists of the SELECTs that enclose the expression being rewritten, innermost last.
class Scope {
 public:
  explicit Scope(const Catalog* catalog) : catalog_(catalog) {}
  void Push(QVector<FromItem> items) { levels_.push_back(std::move(items)); }
  void Pop() { levels_.pop_back(); }
  // Declared type of a column reference (one or two parts), "" when unknown.
  QString TypeOf(const Node& name) const;
  // The FROM item of the current level that a column reference belongs to, -1 when unknown;
  // sets *ambiguous when an unqualified column belongs to several.
  int ItemOf(const Node& name, bool* ambiguous) const;
  const QVector<FromItem>& Current() const { return levels_.back(); }
  const Catalog* catalog() const { return catalog_; }

 private:
  QHash<QString, QString> ColumnsOf(const FromItem& item) const;
  const Catalog* catalog_;
  QVector<QVector<FromItem>> levels_;
};

}  // namespace db::dialect
