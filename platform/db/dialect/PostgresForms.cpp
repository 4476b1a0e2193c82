/*
 * Infers the server type of an expression (numeric, text, timestamp, or empty when unknown) from
 * literals, the caller's column types, function names and operators. It uses that type to rewrite
 * flat node sequences: text columns compared with numbers are wrapped in ORA_TO_NUMBER, and date
 * plus or minus days becomes ORA_ADD_DAYS or ORA_DAYS_BETWEEN. It also gives unnamed FROM
 * subqueries an alias and casts bare NULL select items of SELECT branches to a type that another
 * branch gives. The rewrites treat an operand as one node, or as a name followed by its argument
 * group.
 */
#include "platform/db/dialect/PostgresForms.h"

#include "platform/db/dialect/Scope.h"

namespace db::dialect {
namespace {

const QString kNumeric = QStringLiteral("numeric");
const QString kText = QStringLiteral("text");
const QString kTimestamp = QStringLiteral("timestamp");

bool IsComparison(const Node& n) {
  for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
    if (n.IsSymbol(op)) return true;
  return false;
}

bool IsArithmetic(const Node& n) {
  return n.IsSymbol("+") || n.IsSymbol("-") || n.IsSymbol("*") || n.IsSymbol("/") || n.IsSymbol("%") ||
         n.IsSymbol("||");
}

bool IsMultiplicative(const Node& n) { return n.IsSymbol("*") || n.IsSymbol("/") || n.IsSymbol("%"); }

bool IsOperand(const Node& n) {
  // Every non-leaf node (name, group, CASE) is an operand, but among leaves only literals,
  // parameters and NULL are, so keywords and symbols bound an operand.
  if (n.kind != Node::Leaf) return true;
  return n.tok.kind == TokenKind::String || n.tok.kind == TokenKind::Number || n.tok.kind == TokenKind::Param ||
         n.tok.IsWord("NULL");
}

// The end (exclusive) of the operand starting at k, -1 when none starts there.
int OperandEnd(const Seq& s, int k) {
  if (k >= s.size() || !IsOperand(s[k])) return -1;
  return IsCallAt(s, k) ? k + 2 : k + 1;
}

// The start of the operand ending at `last` (inclusive), -1 when none ends there.
int OperandStart(const Seq& s, int last) {
  if (last < 0 || !IsOperand(s[last])) return -1;
  // Reading backwards, an argument group preceded by its function name starts at the name, so
  // "F(x)" spans two nodes.
  return (s[last].kind == Node::Group && last > 0 && IsCallAt(s, last - 1)) ? last - 1 : last;
}

Seq CallOf(const QString& name, const QVector<Seq>& args) {
  return {Node::MakeName({name}), Node::MakeGroup(JoinSeqs(args, ","))};
}

QString FunctionType(const QString& f, const QVector<Seq>& args, const ColumnType& columnType) {
  static const QSet<QString> kText = {"ORA_CONCAT",  "ORA_SUBSTR",       "ORA_REPLACE", "ORA_CHR",
                                      "ORA_RTRIM",   "ORA_LTRIM",        "ORA_TRIM",    "ORA_LPAD",
                                      "ORA_RPAD",    "ORA_UPPER",        "ORA_LOWER",   "ORA_TRANSLATE",
                                      "ORA_TO_CHAR", "ORA_TO_CHAR_DATE", "ORA_USER",    "ORA_TEXT"};
  static const QSet<QString> kNumbers = {"ORA_INSTR", "ORA_LENGTH", "ORA_TO_NUMBER",   "COUNT",
                                         "SUM",       "AVG",        "ORA_DAYS_BETWEEN"};
  static const QSet<QString> kDates = {"ORA_SYSDATE", "ORA_TO_DATE", "ORA_ADD_DAYS"};
  static const QSet<QString> kAsFirst = {"COALESCE", "MAX", "MIN", "ORA_GREATEST", "ORA_LEAST", "NULLIF", "ABS"};
  // The local set shadows the file's kText, hence the qualified name.
  if (kText.contains(f)) return ::db::dialect::kText;
  if (kNumbers.contains(f)) return kNumeric;
  if (kDates.contains(f)) return kTimestamp;
  if (args.isEmpty()) return {};
  const QString first = ServerTypeOf(args[0], columnType);
  // COALESCE(col, 0) takes col's type, for example numeric when col is declared NUMBER.
  if (kAsFirst.contains(f)) return first;
  if (f == QLatin1String("ORA_TRUNC") || f == QLatin1String("ORA_ROUND"))
    return first == kTimestamp ? kTimestamp : kNumeric;
  return {};
}

}  // namespace

// Maps a declared type by substring or prefix: "VARCHAR2(30)" gives text, "NUMBER(10,2)" and
// "INTEGER" give numeric, "DATE" gives timestamp, and an unrecognised type gives empty.
QString ServerType(const QString& oracleType) {
  const QString t = oracleType.toUpper();
  if (t.isEmpty()) return {};
  if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return kTimestamp;
  if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")))
    return kText;
  for (const char* n : {"NUMBER", "NUMERIC", "DECIMAL", "INT", "FLOAT", "REAL", "DOUBLE"})
    if (t.startsWith(QLatin1String(n))) return kNumeric;
  return {};
}

QString ServerTypeOf(const Seq& e, const ColumnType& columnType) {
  if (e.isEmpty()) return {};
  if (e.size() == 1) {
    const Node& n = e[0];
    // Parentheses pass the inner type through, while a subquery's type is unknown.
    if (n.kind == Node::Group && !n.IsSubquery()) return ServerTypeOf(n.kids, columnType);
    if (n.kind == Node::Name) return columnType(n);
    if (n.kind == Node::Case) {
      // The type of the first branch that tells one.
      for (int i = 0; i < n.kids.size(); ++i) {
        if (!n.kids[i].IsWord("THEN") && !n.kids[i].IsWord("ELSE")) continue;
        int j = i + 1;
        while (j < n.kids.size() && !n.kids[j].IsWord("WHEN") && !n.kids[j].IsWord("ELSE")) ++j;
        const QString t = ServerTypeOf(n.kids.mid(i + 1, j - i - 1), columnType);
        if (!t.isEmpty()) return t;
      }
      return {};
    }
    if (n.kind == Node::Leaf && n.tok.kind == TokenKind::Number) return kNumeric;
    if (n.kind == Node::Leaf && n.tok.kind == TokenKind::String) return kText;
    return {};
  }
  // For a call "F(args)" the arguments are split at top-level commas, and "F()" passes none.
  if (e.size() == 2 && IsCallAt(e, 0) && e[0].IsName(1))
    return FunctionType(e[0].parts[0], e[1].kids.isEmpty() ? QVector<Seq>{} : SplitTopLevel(e[1].kids, ","),
                        columnType);
  // Tested before arithmetic because IsArithmetic also counts '||', which would otherwise make a
  // concatenation numeric.
  for (const Node& n : e) {
    if (n.IsSymbol("||")) return kText;
  }
  for (const Node& n : e) {
    if (IsArithmetic(n)) return kNumeric;
  }
  return {};
}

Seq CastTextComparedWithNumber(const Seq& s, const ColumnType& columnType) {
  Seq out = s;
  for (int i = 1; i + 1 < out.size(); ++i) {
    if (!IsComparison(out[i])) continue;
    const int ls = OperandStart(out, i - 1), re = OperandEnd(out, i + 1);
    if (ls < 0 || re < 0) continue;
    // An operand that belongs to a larger arithmetic expression is not a whole side, as "b" in "a
    // + b = c", so it is left alone.
    if ((ls > 0 && IsArithmetic(out[ls - 1])) || (re < out.size() && IsArithmetic(out[re]))) continue;
    const Seq left = out.mid(ls, i - ls), right = out.mid(i + 1, re - i - 1);
    // A literal or a parameter takes the other side's type on the server by itself.
    auto column = [](const Seq& side) { return side[0].kind != Node::Leaf; };
    const QString lt = ServerTypeOf(left, columnType), rt = ServerTypeOf(right, columnType);
    // Example: with code declared VARCHAR2, "t.code = 5" becomes "ORA_TO_NUMBER(t.code) = 5".
    if (lt == kText && rt == kNumeric && column(left)) {
      const Seq cast = CallOf(QStringLiteral("ORA_TO_NUMBER"), {left});
      out = out.mid(0, ls) + cast + out.mid(i);
      // The cast is two nodes, so i lands back on the comparison symbol and the loop steps past
      // it.
      i = ls + int(cast.size());
    } else if (rt == kText && lt == kNumeric && column(right)) {
      out = out.mid(0, i + 1) + CallOf(QStringLiteral("ORA_TO_NUMBER"), {right}) + out.mid(re);
    }
  }
  return out;
}

// When the expression is text and the first search is numeric, the expression is compared as a
// number.
Seq DecodedAsSearched(const Seq& expr, const Seq& firstSearch, const ColumnType& columnType) {
  if (ServerTypeOf(expr, columnType) == kText && ServerTypeOf(firstSearch, columnType) == kNumeric)
    return CallOf(QStringLiteral("ORA_TO_NUMBER"), {expr});
  return expr;
}

// Examples with d a date: "d + 7" becomes ORA_ADD_DAYS(d, 7), "d - 7" becomes ORA_ADD_DAYS(d,
// -(7)), "7 + d" becomes ORA_ADD_DAYS(d, 7), and "d1 - d2" becomes ORA_DAYS_BETWEEN(d1, d2); "7 -
// d" is left as is.
Seq DateArithmetic(const Seq& s, const ColumnType& columnType) {
  Seq out = s;
  for (int i = 1; i + 1 < out.size(); ++i) {
    const bool plus = out[i].IsSymbol("+");
    if (!plus && !out[i].IsSymbol("-")) continue;
    const int ls = OperandStart(out, i - 1);
    int re = OperandEnd(out, i + 1);
    // The days added may be a product (`d + 28 * n`), which binds tighter than the sum.
    while (re >= 0 && re < out.size() && IsMultiplicative(out[re])) re = OperandEnd(out, re + 1);
    if (ls < 0 || re < 0) continue;
    // Only a sum of its own: in `a * d + n` the date is not what is added to.
    if (ls > 0 && (IsMultiplicative(out[ls - 1]) || out[ls - 1].IsSymbol("-"))) continue;
    const Seq left = out.mid(ls, i - ls), right = out.mid(i + 1, re - i - 1);
    const QString lt = ServerTypeOf(left, columnType), rt = ServerTypeOf(right, columnType);
    Seq call;
    if (lt == kTimestamp && rt == kTimestamp && !plus) {
      call = CallOf(QStringLiteral("ORA_DAYS_BETWEEN"), {left, right});
    } else if (lt == kTimestamp && rt != kTimestamp) {
      Seq days = right;
      if (!plus) days = {Node::Sym(QStringLiteral("-")), Node::MakeGroup(right)};
      call = CallOf(QStringLiteral("ORA_ADD_DAYS"), {left, days});
    } else if (rt == kTimestamp && lt != kTimestamp && plus) {
      call = CallOf(QStringLiteral("ORA_ADD_DAYS"), {right, left});
    } else {
      continue;
    }
    out = out.mid(0, ls) + call + out.mid(re);
    // Restarting at the new call lets a chain nest: "d + 1 + 2" becomes
    // ORA_ADD_DAYS(ORA_ADD_DAYS(d, 1), 2).
    i = ls;
  }
  return out;
}

Seq NameSubqueriesInFrom(const Seq& select) {
  const SelectShape shape = ShapeOf(select);
  if (shape.from < 0) return select;
  Seq out = select.mid(0, shape.from + 1);
  int named = 0;
  for (int i = shape.from + 1; i < shape.fromEnd; ++i) {
    out.push_back(select[i]);
    // Only a subquery that is an item of the list; one in a JOIN's ON condition is an expression.
    const bool item = i == shape.from + 1 || select[i - 1].IsSymbol(",") || select[i - 1].IsWord("JOIN");
    if (!select[i].IsSubquery() || !item) continue;
    const bool hasName = i + 1 < shape.fromEnd && (select[i + 1].IsName(1) || select[i + 1].IsWord("AS"));
    // Aliases are numbered in order of appearance: SUBQUERY_1, SUBQUERY_2, and so on.
    if (!hasName) out.push_back(Node::MakeName({QStringLiteral("SUBQUERY_%1").arg(++named)}));
  }
  out += select.mid(shape.fromEnd);
  return out;
}

namespace {
int ListStart(const Seq& select) {
  int start = 1;
  // Index 1 skips the SELECT keyword, and DISTINCT or ALL stays outside the item list.
  if (start < select.size() && (select[start].IsWord("DISTINCT") || select[start].IsWord("ALL"))) ++start;
  return start;
}
int ListEnd(const Seq& select) {
  const SelectShape shape = ShapeOf(select);
  return shape.from >= 0 ? shape.from : int(select.size());
}
}  // namespace

QVector<Seq> SelectItems(const Seq& select) {
  const int start = ListStart(select);
  return SplitTopLevel(select.mid(start, ListEnd(select) - start), ",");
}

Seq WithSelectItems(const Seq& select, const QVector<Seq>& items) {
  return select.mid(0, ListStart(select)) + JoinSeqs(items, ",") + select.mid(ListEnd(select));
}

Seq ItemExpression(const Seq& item) {
  // Strips a trailing alias, so "x + 1 AS total" and "x total" give their expressions. A name
  // after a symbol is an operand, so "a + b" keeps b.
  Seq expr = item;
  if (expr.size() >= 2 && expr.last().IsName(1) &&
      !(expr[expr.size() - 2].kind == Node::Leaf && expr[expr.size() - 2].tok.kind == TokenKind::Symbol)) {
    expr.removeLast();
    if (!expr.isEmpty() && expr.last().IsWord("AS")) expr.removeLast();
  }
  return expr;
}

// Each column takes the first non-empty type among the branches. Example: with types [numeric, ""]
// and [numeric, text], "SELECT 1, NULL" becomes "SELECT 1, CAST(NULL AS text)".
void TypeNullsOfBranches(QVector<Seq>* branches, const QVector<QStringList>& branchTypes) {
  int columns = 0;
  for (const QStringList& types : branchTypes) columns = std::max(columns, int(types.size()));
  for (int c = 0; c < columns; ++c) {
    QString type;
    for (const QStringList& types : branchTypes) {
      if (type.isEmpty() && c < types.size()) type = types[c];
    }
    if (type.isEmpty()) continue;
    for (Seq& branch : *branches) {
      QVector<Seq> items = SelectItems(branch);
      if (c >= items.size()) continue;
      const Seq expr = ItemExpression(items[c]);
      if (expr.size() != 1 || !expr[0].IsWord("NULL")) continue;
      // The NULL word becomes CAST, with its group inserted after it, so an alias is kept: "NULL
      // AS x" becomes "CAST(NULL AS text) AS x".
      items[c][0] = Node::MakeName({QStringLiteral("CAST")});
      items[c].insert(
          1, Node::MakeGroup({Node::Word(QStringLiteral("NULL")), Node::Word(QStringLiteral("AS")), Node::Word(type)}));
      branch = WithSelectItems(branch, items);
    }
  }
}

}  // namespace db::dialect
