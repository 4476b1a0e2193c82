/*
 * Rewrites the Oracle (+) marks of one SELECT into LEFT JOINs. The WHERE clause is split into
 * top-level conjuncts. For each marked conjunct, the scope finds the single table whose column
 * carries the mark. That conjunct, with its marks stripped, becomes the table's ON condition, and
 * the other tables it names become that table's dependencies. The FROM list is rebuilt with the
 * unmarked tables first, and each marked table is joined once all of its dependencies are placed.
 * Walk and StripMarks descend into parenthesised groups and CASE nodes, but never into subqueries.
 */
#include "platform/db/dialect/OuterJoin.h"

#include <QSet>

#include "platform/db/dialect/DialectError.h"

namespace db::dialect {
namespace {

DialectError Refuse(const QString& why) { return DialectError(QStringLiteral("outer join (+): ") + why); }

template <typename F>
void Walk(const Seq& seq, F&& f) {
  for (int i = 0; i < seq.size(); ++i) {
    f(seq, i);
    const Node& n = seq[i];
    if ((n.kind == Node::Group && !n.IsSubquery()) || n.kind == Node::Case) Walk(n.kids, f);
  }
}

Seq StripMarks(const Seq& seq) {
  Seq out;
  for (const Node& n : seq) {
    if (n.IsOuterMark()) continue;
    Node copy = n;
    if ((n.kind == Node::Group && !n.IsSubquery()) || n.kind == Node::Case) copy.kids = StripMarks(n.kids);
    out.push_back(copy);
  }
  return out;
}

bool HasWord(const Seq& seq, const char* w) {
  bool found = false;
  Walk(seq, [&](const Seq& s, int i) { found = found || s[i].IsWord(w); });
  return found;
}

// Splits a condition at its top-level ANDs (the AND of a BETWEEN belongs to it).
QVector<Seq> Conjuncts(const Seq& cond) {
  // Starts with one part, so a condition without AND yields a single conjunct.
  QVector<Seq> parts(1);
  bool between = false;
  for (const Node& n : cond) {
    // BETWEEN consumes one AND: in "x BETWEEN 1 AND 2 AND y = z" the first AND stays in the
    // conjunct and the second splits.
    if (n.IsWord("BETWEEN")) between = true;
    if (n.IsWord("AND")) {
      if (between) {
        between = false;
      } else {
        parts.push_back({});
        continue;
      }
    }
    parts.back().push_back(n);
  }
  return parts;
}

QString Describe(const Node& name) { return name.parts.join(u'.'); }

}  // namespace

bool HasOuterMark(const Seq& seq) {
  bool found = false;
  Walk(seq, [&](const Seq& s, int i) { found = found || s[i].IsOuterMark(); });
  return found;
}

Seq ApplyOuterJoins(const Seq& select, const Scope& scope, Engine engine) {
  const SelectShape shape = ShapeOf(select);
  if (shape.where < 0) {
    // A mark with no WHERE clause has no condition to become an ON clause, so it is refused rather
    // than left in the text.
    if (HasOuterMark(select)) throw Refuse(QStringLiteral("mark outside a WHERE clause"));
    return select;
  }
  const Seq where = select.mid(shape.where + 1, shape.end - shape.where - 1);
  if (!HasOuterMark(where)) return select;

  bool ansi = false;
  const QVector<FromItem> items = ParseFromList(select.mid(shape.from + 1, shape.fromEnd - shape.from - 1), &ansi);
  if (ansi) throw Refuse(QStringLiteral("mark mixed with JOIN syntax"));
  // This sees only top-level nodes, so any top-level OR refuses the statement, even one between
  // unmarked conditions.
  for (const Node& n : where) {
    if (n.IsWord("OR")) throw Refuse(QStringLiteral("mark in a condition joined by OR"));
  }

  QVector<Seq> joinConds(items.size());
  QVector<QSet<int>> deps(items.size());
  QVector<bool> optional(items.size(), false);
  Seq rest;

  for (const Seq& conj : Conjuncts(where)) {
    if (!HasOuterMark(conj)) {
      if (!rest.isEmpty()) rest.push_back(Node::Word(QStringLiteral("AND")));
      rest += conj;
      continue;
    }
    // Catches an OR nested in the parentheses of a marked conjunct, which the top-level scan above
    // does not see.
    if (HasWord(conj, "OR")) throw Refuse(QStringLiteral("mark in a condition joined by OR"));
    int inner = -1;
    QSet<int> refs;
    Walk(conj, [&](const Seq& s, int i) {
      const Node& n = s[i];
      if (n.IsOuterMark()) {
        if (i == 0 || !s[i - 1].IsName() || IsCallAt(s, i - 1)) throw Refuse(QStringLiteral("mark not after a column"));
        bool ambiguous = false;
        const int item = scope.ItemOf(s[i - 1], &ambiguous);
        if (item < 0 || ambiguous)
          throw Refuse(QStringLiteral("cannot tell the table of column ") + Describe(s[i - 1]));
        // "a.x(+) = b.y(+)" is refused, while two marks on the same table are allowed.
        if (inner >= 0 && inner != item) throw Refuse(QStringLiteral("marks on two tables in one condition"));
        inner = item;
        return;
      }
      // An unknown unqualified name is skipped (it may be a keyword or an outer column), while an
      // unknown qualified one is refused.
      if (!n.IsName() || IsCallAt(s, i) || n.parts.size() > 2) return;
      bool ambiguous = false;
      const int item = scope.ItemOf(n, &ambiguous);
      if (ambiguous) throw Refuse(QStringLiteral("ambiguous column ") + Describe(n));
      if (item >= 0) {
        refs.insert(item);
      } else if (n.parts.size() == 2) {
        throw Refuse(QStringLiteral("unknown table of column ") + Describe(n));
      }
    });
    // HasOuterMark walked the same nodes, so a mark was met and inner is set here.
    optional[inner] = true;
    refs.remove(inner);
    deps[inner] |= refs;
    if (!joinConds[inner].isEmpty()) joinConds[inner].push_back(Node::Word(QStringLiteral("AND")));
    // Each condition is parenthesised so that several conditions on one table, joined by AND, keep
    // their own precedence.
    joinConds[inner].push_back(Node::MakeGroup(StripMarks(conj)));
  }

  Seq from;
  QSet<int> placed;
  for (int i = 0; i < items.size(); ++i) {
    if (optional[i]) continue;
    if (!from.isEmpty() && engine == Engine::Sqlite) from.push_back(Node::Sym(QStringLiteral(",")));
    if (!from.isEmpty() && engine == Engine::Postgres)
      from << Node::Word(QStringLiteral("CROSS")) << Node::Word(QStringLiteral("JOIN"));
    from += items[i].source;
    if (!items[i].alias.isEmpty()) from.push_back(Node::MakeName({items[i].alias}));
    placed.insert(i);
  }
  if (placed.isEmpty()) throw Refuse(QStringLiteral("every table is outer-joined"));
  // Repeats until a pass places nothing. Example: with A plain, C(+) depending on B, and B(+) on
  // A, listed as A, C, B: the first pass places B, and the second places C.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < items.size(); ++i) {
      if (!optional[i] || placed.contains(i) || !placed.contains(deps[i])) continue;
      from << Node::Word(QStringLiteral("LEFT")) << Node::Word(QStringLiteral("JOIN"));
      from += items[i].source;
      if (!items[i].alias.isEmpty()) from.push_back(Node::MakeName({items[i].alias}));
      from.push_back(Node::Word(QStringLiteral("ON")));
      from += joinConds[i];
      placed.insert(i);
      progress = true;
    }
  }
  // Tables left unplaced depend on each other, for example B(+) on C and C(+) on B.
  if (placed.size() != items.size()) throw Refuse(QStringLiteral("circular outer joins"));

  Seq out = select.mid(0, shape.from + 1);
  out += from;
  if (!rest.isEmpty()) {
    out.push_back(Node::Word(QStringLiteral("WHERE")));
    out += rest;
  }
  // Keeps everything after the WHERE clause, such as ORDER BY, unchanged.
  out += select.mid(shape.end);
  return out;
}

}  // namespace db::dialect
