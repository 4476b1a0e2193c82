/*
 * Finds the clause boundaries of one SELECT, splits its FROM list into items, and resolves column
 * references against a stack of FROM lists. TypeOf searches from the innermost level outward, so a
 * correlated subquery's reference to an outer alias finds the outer table's type. ItemOf looks
 * only at the innermost level. Column types come from the catalog by schema and table, so a
 * subquery item adds none.
 */
#include "platform/db/dialect/Scope.h"

namespace db::dialect {

namespace {
// Keywords inside parenthesised subqueries are in group nodes, so only this level's clauses end
// the FROM list.
bool EndsFrom(const Node& n) {
  for (const char* w :
       {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "MINUS", "INTERSECT", "EXCEPT", "CONNECT", "FOR"}) {
    if (n.IsWord(w)) return true;
  }
  return false;
}
// A WHERE clause ends at the same words as a FROM list, except WHERE itself.
bool EndsWhere(const Node& n) { return !n.IsWord("WHERE") && EndsFrom(n); }
}  // namespace

// For `SELECT a FROM t x WHERE a = 1 ORDER BY a`, from=2, fromEnd=5, where=5 and end=9, at ORDER.
// With no FROM, only `end` is set, to the full size.
SelectShape ShapeOf(const Seq& s) {
  SelectShape shape;
  shape.end = s.size();
  for (int i = 0; i < s.size(); ++i) {
    if (s[i].IsWord("FROM")) {
      shape.from = i;
      break;
    }
  }
  if (shape.from < 0) return shape;
  int i = shape.from + 1;
  while (i < s.size() && !EndsFrom(s[i])) ++i;
  shape.fromEnd = i;
  shape.end = i;
  if (i < s.size() && s[i].IsWord("WHERE")) {
    shape.where = i;
    ++i;
    while (i < s.size() && !EndsWhere(s[i])) ++i;
    shape.end = i;
  }
  return shape;
}

QVector<FromItem> ParseFromList(const Seq& list, bool* ansi) {
  *ansi = false;
  QVector<FromItem> items;
  for (const Node& n : list) {
    // A JOIN or ON anywhere marks the list as ANSI, and only then are the items after each JOIN
    // read.
    if (n.IsWord("JOIN") || n.IsWord("ON")) *ansi = true;
  }
  // An item starts the list, follows a comma or, in JOIN syntax, its JOIN: its source, then its alias.
  const auto itemAt = [&](const Seq& part, int start) {
    FromItem item;
    item.source = {part[start]};
    if (part[start].IsName()) {
      item.table = part[start].parts.last();
      if (part[start].parts.size() > 1) item.schema = part[start].parts[part[start].parts.size() - 2];
    }
    int k = start + 1;
    if (k < part.size() && part[k].IsWord("AS")) ++k;
    // Only a one-part name after the source, or after AS, is taken as the alias.
    if (k < part.size() && part[k].IsName(1)) item.alias = part[k].parts[0];
    items.push_back(item);
  };
  for (const Seq& part : SplitTopLevel(list, ",")) {
    if (part.isEmpty()) continue;
    itemAt(part, 0);
    if (!*ansi) continue;
    for (int i = 1; i + 1 < part.size(); ++i)
      if (part[i].IsWord("JOIN")) itemAt(part, i + 1);
  }
  return items;
}

QHash<QString, QString> Scope::ColumnsOf(const FromItem& item) const {
  if (!catalog_ || item.table.isEmpty()) return {};
  return catalog_->Columns(item.schema, item.table);
}

// A qualified reference matches the first item whose alias equals the qualifier, or whose table
// does when the item has no alias. An unqualified one takes the last item whose catalog columns
// contain it.
int Scope::ItemOf(const Node& name, bool* ambiguous) const {
  *ambiguous = false;
  if (levels_.isEmpty() || !name.IsName()) return -1;
  const QVector<FromItem>& items = levels_.back();
  if (name.parts.size() >= 2) {
    const QString& qual = name.parts[name.parts.size() - 2];
    for (int i = 0; i < items.size(); ++i) {
      if (items[i].Matches(qual)) return i;
    }
    return -1;
  }
  int found = -1;
  for (int i = 0; i < items.size(); ++i) {
    if (ColumnsOf(items[i]).contains(name.parts[0])) {
      if (found >= 0) *ambiguous = true;
      found = i;
    }
  }
  return found;
}

QString Scope::TypeOf(const Node& name) const {
  // Names of three or more parts get no type.
  if (!name.IsName() || name.parts.size() > 2) return {};
  const QString& column = name.parts.last();
  for (int level = levels_.size() - 1; level >= 0; --level) {
    for (const FromItem& item : levels_[level]) {
      if (name.parts.size() == 2 && !item.Matches(name.parts[0])) continue;
      const QHash<QString, QString> cols = ColumnsOf(item);
      auto it = cols.find(column);
      if (it != cols.end()) return it.value();
    }
  }
  return {};
}

}  // namespace db::dialect
