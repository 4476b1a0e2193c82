/*
 * Rewrites the token tree of one Oracle statement into SQLite's or the server's form. Statement
 * makes the DML target table the outer scope. Sequence splits a compound SELECT into branches, and
 * Select pushes each branch's FROM list, applies outer joins and records date columns and server
 * types. Elements walks the nodes, sending names to Name and calls to Call, and sending nested
 * groups back to Sequence. Finish then runs concatenation and, on the server, the date and
 * text-number passes. ColumnTypes reads scope_ only when the passes call it, so every level pushes
 * its FROM list before rewriting and pops it only afterwards.
 */
#include "platform/db/dialect/Rewriter.h"

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Operators.h"
#include "platform/db/dialect/OuterJoin.h"
#include "platform/db/dialect/PostgresForms.h"
#include "platform/db/dialect/SchemaNames.h"

namespace db::dialect {
namespace {

// Oracle functions whose SQLite namesakes differ (empty results, 0 or negative positions,
// padding, rounding): they run as our own functions, on either engine, with the counts of arguments
// that our own take.
struct OwnFunction {
  // Bounds that Call checks before renaming the function, so an out-of-range count fails the same
  // way on both engines.
  QString name;
  int minArgs;
  int maxArgs;
};

// Keyed by the upper-case Oracle name. A function outside the map keeps its own name and gets no
// count check.
const QHash<QString, OwnFunction>& OwnFunctions() {
  static const QHash<QString, OwnFunction> kMap = {
      {"SUBSTR", {"ORA_SUBSTR", 2, 3}},       {"INSTR", {"ORA_INSTR", 2, 4}},
      {"REPLACE", {"ORA_REPLACE", 2, 3}},     {"CHR", {"ORA_CHR", 1, 1}},
      {"RTRIM", {"ORA_RTRIM", 1, 2}},         {"LTRIM", {"ORA_LTRIM", 1, 2}},
      {"TRIM", {"ORA_TRIM", 1, 1}},           {"LPAD", {"ORA_LPAD", 2, 3}},
      {"RPAD", {"ORA_RPAD", 2, 3}},           {"UPPER", {"ORA_UPPER", 1, 1}},
      {"LOWER", {"ORA_LOWER", 1, 1}},         {"LENGTH", {"ORA_LENGTH", 1, 1}},
      {"GREATEST", {"ORA_GREATEST", 1, 127}}, {"LEAST", {"ORA_LEAST", 1, 127}},
      {"TRANSLATE", {"ORA_TRANSLATE", 3, 3}}, {"TO_DATE", {"ORA_TO_DATE", 1, 2}},
      {"TO_NUMBER", {"ORA_TO_NUMBER", 1, 1}}, {"TRUNC", {"ORA_TRUNC", 1, 2}},
      {"ROUND", {"ORA_ROUND", 1, 2}},
  };
  return kMap;
}

// Builds `name(a, b)` from a name node and a group of the arguments joined by commas. With no
// arguments the group is empty, giving `name()`, as for ORA_SYSDATE.
Seq CallOf(const QString& name, const QVector<Seq>& args) {
  return {Node::MakeName({name}), Node::MakeGroup(JoinSeqs(args, ","))};
}

Node Group(const Seq& s) { return Node::MakeGroup(s); }

// A model with a 9 or 0 digit placeholder is a number's: 'FM999.00' is numeric, while 'DD/MM/YYYY'
// is not.
bool IsNumberModel(const QString& fmt) { return fmt.contains(u'9') || fmt.contains(u'0'); }

DialectError Unsupported(const QString& construct, int line) {
  return DialectError(QStringLiteral("unsupported construct at line %1: %2").arg(line).arg(construct));
}

// Descends into parentheses and CASE bodies but not into subqueries, so a ROWNUM inside a nested
// SELECT of the WHERE clause is not taken as the outer query's.
bool Contains(const Seq& seq, bool (*pred)(const Node&)) {
  for (const Node& n : seq) {
    if (pred(n)) return true;
    if ((n.kind == Node::Group && !n.IsSubquery()) || n.kind == Node::Case) {
      if (Contains(n.kids, pred)) return true;
    }
  }
  return false;
}

// SQLite takes an UPDATE alias only after AS and its SET targets only as bare column names:
// `UPDATE t tr SET tr.x = tr.x + 1` becomes `UPDATE t AS tr SET x = tr.x + 1`. The alias stays, so that
// the values and the WHERE clause (correlated subqueries too) keep naming the row being updated.
Seq UnqualifyUpdate(Seq s) {
  // Only a one-part name right after the table and right before SET is an alias: `UPDATE t tr SET`
  // gains AS, while `UPDATE s.t SET` is left alone.
  if (s.size() > 3 && s[1].IsName() && s[2].IsName(1) && s[3].IsWord("SET"))
    s.insert(2, Node::Word(QStringLiteral("AS")));
  // With no SET, `set` ends at s.size() and the loop below does nothing.
  int set = 0;
  while (set < s.size() && !s[set].IsWord("SET")) ++set;
  auto bare = [](Node& n) {
    if (n.IsName() && n.parts.size() > 1) {
      n.parts = QStringList{n.parts.last()};
      n.quoted = QVector<bool>{n.quoted.last()};
    }
  };
  // Only the first node after SET and after each top-level comma is a target. In `SET tr.a = tr.b,
  // tr.c = 1`, tr.a and tr.c lose their qualifier, and tr.b keeps it.
  bool target = true;
  for (int i = set + 1; i < s.size() && !s[i].IsWord("WHERE"); ++i) {
    if (target) {
      bare(s[i]);
      if (s[i].kind == Node::Group && !s[i].IsSubquery()) {
        for (Node& column : s[i].kids) bare(column);  // SET (a, b) = (SELECT ...)
      }
    }
    target = s[i].IsSymbol(",");
  }
  return s;
}

}  // namespace

Rewriter::Rewriter(const Catalog* catalog, Engine engine, QSet<QString> loopVars)
    : scope_(catalog), engine_(engine), loopVars_(std::move(loopVars)) {}

// Clearing here makes DateColumns() describe only this statement, even when it is not a SELECT.
Seq Rewriter::Statement(const Seq& s) {
  dateColumns_.clear();
  if (s.isEmpty()) return s;
  // The target table of a DML statement is the scope of its unqualified columns.
  QVector<FromItem> target;
  // k indexes the target name in the original text: UPDATE t gives 1, DELETE FROM t gives 2,
  // DELETE t gives 1, and INSERT INTO t gives 2.
  int k = -1;
  if (s[0].IsWord("UPDATE")) k = 1;
  if (s[0].IsWord("DELETE")) k = (s.size() > 1 && s[1].IsWord("FROM")) ? 2 : 1;
  if (s[0].IsWord("INSERT") && s.size() > 1 && s[1].IsWord("INTO")) k = 2;
  Seq body = s;
  // The inserted FROM and the AS that UnqualifyUpdate adds change only `body`, so `k` still points
  // into `s`.
  if (s[0].IsWord("DELETE") && k == 1) body.insert(1, Node::Word(QStringLiteral("FROM")));  // DELETE table
  if (s[0].IsWord("UPDATE")) body = UnqualifyUpdate(body);
  if (k >= 0 && k < s.size() && s[k].IsName()) {
    bool ansi = false;
    // INSERT takes just the name, because its next node is the column list; UPDATE and DELETE take
    // two nodes, so a following alias such as `tr` is read as the target's alias.
    target = ParseFromList(s.mid(k, s[0].IsWord("INSERT") ? 1 : 2), &ansi);
  }
  scope_.Push(target);
  Seq out = Sequence(body, true);
  scope_.Pop();
  return out;
}

// A text with no SELECT, such as an UPDATE or a VALUES list, is rewritten whole. Otherwise the
// part before SELECT, like `INSERT INTO t (a, b)`, becomes a prefix, and the rest is cut at set
// operators. Operators inside parentheses sit in group nodes and are not seen here.
Seq Rewriter::Sequence(const Seq& s, bool topLevel) {
  int select = -1;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i].IsWord("SELECT")) {
      select = i;
      break;
    }
  }
  if (select < 0) return RewriteNullOrdering(Finish(Elements(s)));

  Seq out = select > 0 ? Finish(Elements(s.mid(0, select))) : Seq{};
  // Compound SELECT: each part has its own FROM list.
  QVector<Seq> branches, operators;
  QVector<QStringList> branchTypes;
  Seq part;
  // selectTypes_ is copied right after each Select, so branchTypes[i] describes branches[i]. Only
  // the first branch of a top-level statement records date columns.
  auto flush = [&]() {
    branches.push_back(Select(part, topLevel && branches.isEmpty()));
    branchTypes.push_back(selectTypes_);
    part.clear();
  };
  for (int i = select; i < s.size(); ++i) {
    const Node& n = s[i];
    if (n.IsWord("UNION") || n.IsWord("MINUS") || n.IsWord("INTERSECT") || n.IsWord("EXCEPT")) {
      flush();
      // SQLite and the server both spell Oracle's MINUS as EXCEPT, and a following ALL stays
      // attached to its operator.
      operators.push_back({n.IsWord("MINUS") ? Node::Word(QStringLiteral("EXCEPT")) : n});
      if (i + 1 < s.size() && s[i + 1].IsWord("ALL")) operators.back().push_back(s[++i]);
      continue;
    }
    part.push_back(n);
  }
  flush();
  // NULL typing is needed only on the server, and only when there are at least two branches to
  // take a type from.
  if (engine_ == Engine::Postgres && branches.size() > 1) TypeNullsOfBranches(&branches, branchTypes);
  for (int b = 0; b < branches.size(); ++b) {
    if (b > 0) out += operators[b - 1];
    out += branches[b];
  }
  return RewriteNullOrdering(out);
}

// Subqueries are named first, so ShapeOf and ParseFromList see every FROM subquery with an alias.
Seq Rewriter::Select(const Seq& written, bool topLevel) {
  const Seq part = engine_ == Engine::Postgres ? NameSubqueriesInFrom(written) : written;
  const SelectShape shape = ShapeOf(part);
  QVector<FromItem> items;
  if (shape.from >= 0) {
    bool ansi = false;
    items = ParseFromList(part.mid(shape.from + 1, shape.fromEnd - shape.from - 1), &ansi);
    if (shape.where >= 0 &&
        Contains(part.mid(shape.where, shape.end - shape.where), [](const Node& n) { return n.IsNamed("ROWNUM"); }))
      throw Unsupported(QStringLiteral("ROWNUM in a WHERE clause"), part[shape.where].tok.line);
  }
  // The branch's FROM list must be on the stack before ApplyOuterJoins and Elements, and it must
  // stay there until selectTypes_ is computed below.
  scope_.Push(items);
  const Seq joined = ApplyOuterJoins(part, scope_, engine_);
  // Date columns are noted on the Oracle names, before Elements turns SYSDATE or TO_DATE into
  // ORA_* calls that IsDate no longer knows.
  if (topLevel) NoteDateColumns(joined);
  Seq out = Finish(Elements(joined));
  selectTypes_.clear();
  if (engine_ == Engine::Postgres) {
    // Types are taken from the rewritten output, because ServerTypeOf expects calls already
    // renamed to ORA_*.
    for (const Seq& item : SelectItems(out)) selectTypes_.push_back(ServerTypeOf(ItemExpression(item), ColumnTypes()));
  }
  scope_.Pop();
  return out;
}

Seq Rewriter::Finish(const Seq& s) {
  const Seq joined = RewriteConcatenation(s, engine_);
  if (engine_ != Engine::Postgres) return joined;
  // Date arithmetic runs before the text-number casts, and both run after concatenation has been
  // rewritten.
  return CastTextComparedWithNumber(DateArithmetic(joined, ColumnTypes()), ColumnTypes());
}

ColumnType Rewriter::ColumnTypes() const {
  return [this](const Node& name) { return ServerType(scope_.TypeOf(name)); };
}

Seq Rewriter::Elements(const Seq& s) {
  Seq out;
  for (int i = 0; i < s.size(); ++i) {
    const Node& n = s[i];
    // After INTO or TABLE, a name followed by a group is a table with its column list, as in
    // `INSERT INTO t (a, b)`, not a call.
    const bool tableContext = i > 0 && (s[i - 1].IsWord("INTO") || s[i - 1].IsWord("TABLE"));
    if (IsCallAt(s, i) && !tableContext) {
      out += Call(n, s[i + 1]);
      // Skips the argument group, which Call has already consumed.
      ++i;
    } else if (n.kind == Node::Name) {
      out += Name(n);
    } else if (n.kind == Node::Group || n.kind == Node::Case) {
      Node copy = n;
      // A parenthesised subquery goes through Sequence, so it gets its own SELECT handling and
      // scope level.
      copy.kids = Sequence(n.kids);
      out.push_back(copy);
    } else if (n.IsSymbol("/")) {
      // Oracle divides decimals: 7/2 is 3.5, not SQLite's integer 3.
      out << Node::Sym(QStringLiteral("*")) << Node::MakeLeaf(TokenKind::Number, QStringLiteral("1.0"))
          << Node::Sym(QStringLiteral("/"));
    } else if (n.IsOuterMark()) {
      throw Unsupported(QStringLiteral("outer join (+) outside a WHERE condition"), n.tok.line);
    } else {
      out.push_back(n);
    }
  }
  return out;
}

Seq Rewriter::Name(const Node& n) {
  if (n.parts.size() == 1 && !n.quoted[0]) {
    const QString& w = n.parts[0];
    if (w == QLatin1String("SYSDATE")) return CallOf(QStringLiteral("ORA_SYSDATE"), {});
    if (w == QLatin1String("USER")) return CallOf(QStringLiteral("ORA_USER"), {});
    if (w == QLatin1String("ROWNUM")) {
      if (engine_ == Engine::Sqlite) return CallOf(QStringLiteral("ORA_ROWNUM"), {});
      // On the server ROWNUM becomes `(ROW_NUMBER() OVER ())`, parenthesised so that it stays one
      // operand.
      return {Group(
          {Node::MakeName({QStringLiteral("ROW_NUMBER")}), Group({}), Node::Word(QStringLiteral("OVER")), Group({})})};
    }
    return {n};
  }
  if (n.parts.size() == 2 && loopVars_.contains(n.parts[0])) {
    // `reg.col` of a loop variable becomes the parameter named "REG.COL", its parts joined by a
    // dot.
    return {Node::MakeLeaf(TokenKind::Param, n.parts.join(u'.'), n.tok.line)};
  }
  Node mapped = n;
  if (n.parts.size() == 3) {
    const Catalog* catalog = scope_.catalog();
    // A three-part name is schema.table.column only when the table is private or the catalog lists
    // columns for schema.table. Otherwise it is schema.package.routine, called with no arguments.
    const bool column =
        IsPrivateTable(n.parts[0], n.parts[1]) || (catalog && !catalog->Columns(n.parts[0], n.parts[1]).isEmpty());
    if (!column) return RoutineCall(n.parts, {});
  }
  // On the server only a private table's schema changes, to pg_temp, unquoted. In SQLite MapSchema
  // drops an application schema, gives "temp" for a private table and keeps any other schema.
  if (n.parts.size() >= 2 && engine_ == Engine::Postgres) {
    if (IsPrivateTable(n.parts[0], n.parts[1])) {
      mapped.parts[0] = ServerSchema(n.parts[0], n.parts[1]);
      mapped.quoted[0] = false;
    }
  } else if (n.parts.size() >= 2) {
    const QString schema = MapSchema(n.parts[0], n.parts[1]);
    if (schema.isEmpty()) {
      mapped.parts.removeFirst();
      mapped.quoted.removeFirst();
    } else {
      mapped.parts[0] = schema;
    }
  }
  return {mapped};
}

// Parts are upper-cased. For S.P.R the server gets `S.P__R(args)` and SQLite gets `S__P__R(args)`;
// for S.R SQLite gets `S__R`.
Seq Rewriter::RoutineCall(const QStringList& parts, const Seq& args) {
  QStringList upper;
  for (const QString& p : parts) upper << p.toUpper();
  // SQLite has no schemas of routines: every part goes into the one name. A server's routine names have
  // two parts at most: a package's routine is SCHEMA.PACKAGE__ROUTINE.
  if (engine_ == Engine::Postgres && upper.size() > 2) upper = QStringList{upper[0], upper.mid(1).join(u"__")};
  if (engine_ == Engine::Sqlite) upper = QStringList{upper.join(u"__")};
  return {Node::MakeName(upper), Group(args)};
}

Seq Rewriter::Call(const Node& name, const Node& group) {
  // Arguments are split at top-level commas and rewritten first, so nested calls are already
  // translated. `raw` keeps the Oracle form for the checks below.
  QVector<Seq> raw = group.kids.isEmpty() ? QVector<Seq>{} : SplitTopLevel(group.kids, ",");
  QVector<Seq> args;
  for (const Seq& a : raw) args.push_back(Sequence(a));
  if (name.parts.size() > 1) return RoutineCall(name.parts, JoinSeqs(args, ","));

  const QString& f = name.parts[0];
  const int line = name.tok.line;
  auto need = [&](int min, int max) {
    if (args.size() < min || args.size() > max)
      throw Unsupported(QStringLiteral("%1 with %2 arguments").arg(f).arg(args.size()), line);
  };
  if (f == QLatin1String("NVL")) {
    need(2, 2);
    return CallOf(engine_ == Engine::Sqlite ? QStringLiteral("IFNULL") : QStringLiteral("COALESCE"), args);
  }
  // Each argument is parenthesised so that its operators bind inside the CASE.
  if (f == QLatin1String("NVL2")) {
    need(3, 3);
    Node c;
    c.kind = Node::Case;
    c.kids << Node::Word(QStringLiteral("WHEN")) << Group(args[0]) << Node::Word(QStringLiteral("IS"))
           << Node::Word(QStringLiteral("NOT")) << Node::Word(QStringLiteral("NULL"))
           << Node::Word(QStringLiteral("THEN")) << Group(args[1]) << Node::Word(QStringLiteral("ELSE"))
           << Group(args[2]);
    return {c};
  }
  if (f == QLatin1String("DECODE")) {
    // Fewer than three arguments always throw here; any larger count is accepted.
    if (args.size() < 3) need(3, 255);
    // DECODE matches NULL with NULL, as SQLite's IS and the server's IS NOT DISTINCT FROM do.
    Node c;
    c.kind = Node::Case;
    // On the server the expression is cast by the type of the first search value only.
    const Seq expr = engine_ == Engine::Postgres ? DecodedAsSearched(args[0], args[1], ColumnTypes()) : args[0];
    // DECODE(x, 1, 'a', 2, 'b', 'z') has six arguments: k=1 gives the pair (1, 'a'), k=3 gives (2,
    // 'b'), and at k=5 the loop stops, leaving 'z' as ELSE. With five arguments there is no ELSE,
    // so the CASE yields NULL.
    int k = 1;
    for (; k + 1 < args.size(); k += 2) {
      c.kids << Node::Word(QStringLiteral("WHEN")) << Group(expr) << Node::Word(QStringLiteral("IS"));
      if (engine_ == Engine::Postgres)
        c.kids << Node::Word(QStringLiteral("NOT")) << Node::Word(QStringLiteral("DISTINCT"))
               << Node::Word(QStringLiteral("FROM"));
      c.kids << Group(args[k]) << Node::Word(QStringLiteral("THEN")) << Group(args[k + 1]);
    }
    if (k < args.size()) c.kids << Node::Word(QStringLiteral("ELSE")) << Group(args[k]);
    return {c};
  }
  if (f == QLatin1String("TO_CHAR")) {
    need(1, 3);
    // IsDate reads the raw argument, because its rewritten form no longer names SYSDATE or
    // TO_DATE.
    bool date = IsDate(raw[0]);
    // A number written as such stays one, whatever its model: a model of no digits is refused as a number's.
    const bool number = raw[0].size() == 1 && raw[0][0].tok.kind == TokenKind::Number;
    // A string model decides: TO_CHAR(d, 'DD/MM') formats a date and TO_CHAR(d, '999') a number,
    // while TO_CHAR(5, 'DD') stays a number's.
    if (args.size() >= 2 && raw[1].size() == 1 && raw[1][0].tok.kind == TokenKind::String && !number)
      date = !IsNumberModel(raw[1][0].tok.text);
    // Of the NLS parameters only the numeric characters of a number are known.
    if (args.size() == 3 && date) throw Unsupported(QStringLiteral("TO_CHAR of a date with NLS parameters"), line);
    return CallOf(date ? QStringLiteral("ORA_TO_CHAR_DATE") : QStringLiteral("ORA_TO_CHAR"), args);
  }
  // Only the `TRIM ... FROM` form is refused; a one-argument TRIM goes on to ORA_TRIM.
  if (f == QLatin1String("TRIM")) {
    for (const Seq& a : raw) {
      for (const Node& n : a) {
        if (n.IsWord("FROM")) throw Unsupported(QStringLiteral("TRIM ... FROM"), line);
      }
    }
  }
  auto own = OwnFunctions().find(f);
  if (own == OwnFunctions().end()) return CallOf(f, args);
  // Refused here, so that both engines say it as Oracle does.
  if (args.size() < own->minArgs || args.size() > own->maxArgs)
    throw DialectError(QStringLiteral("invalid number of arguments to %1: %2").arg(f).arg(args.size()));
  return CallOf(own->name, args);
}

// Parentheses are unwrapped. A column counts as a date when its declared type contains DATE or
// TIME, so TIMESTAMP counts too. TRUNC, ROUND, NVL, GREATEST and LEAST count when their first
// argument is a date. Any other form, such as `d + 1`, counts as not a date.
bool Rewriter::IsDate(const Seq& e) const {
  if (e.size() == 1 && e[0].kind == Node::Group) return IsDate(e[0].kids);
  if (e.size() == 1 && e[0].IsName()) {
    if (e[0].IsNamed("SYSDATE")) return true;
    const QString type = scope_.TypeOf(e[0]);
    return type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME"));
  }
  if (e.size() == 2 && IsCallAt(e, 0) && e[0].IsName(1)) {
    const QString& f = e[0].parts[0];
    if (f == QLatin1String("TO_DATE")) return true;
    if (f == QLatin1String("TRUNC") || f == QLatin1String("ROUND") || f == QLatin1String("NVL") ||
        f == QLatin1String("GREATEST") || f == QLatin1String("LEAST")) {
      const QVector<Seq> args = SplitTopLevel(e[1].kids, ",");
      return !args.isEmpty() && IsDate(args[0]);
    }
  }
  return false;
}

// Positions count from 0 over the select list of the first branch.
void Rewriter::NoteDateColumns(const Seq& select) {
  const QVector<Seq> items = SelectItems(select);
  for (int i = 0; i < items.size(); ++i) {
    if (IsDate(ItemExpression(items[i]))) dateColumns_.push_back(i);
  }
}

}  // namespace db::dialect
