#include "platform/db/dialect/Operators.h"

namespace db::dialect {
namespace {

bool IsOperand(const Node& n) {
  switch (n.kind) {
    case Node::Name:
    case Node::Group:
    case Node::Case: return true;
    case Node::Leaf:
      return n.tok.kind == TokenKind::String || n.tok.kind == TokenKind::Number || n.tok.kind == TokenKind::Param ||
             n.tok.IsWord("NULL");
  }
  return false;
}

bool IsAdditive(const Node& n) { return n.IsSymbol("+") || n.IsSymbol("-") || n.IsSymbol("||"); }
bool IsMultiplicative(const Node& n) { return n.IsSymbol("*") || n.IsSymbol("/") || n.IsSymbol("%"); }
bool IsUnary(const Node& n) { return n.IsSymbol("+") || n.IsSymbol("-"); }

// Reads [unary]* primary at k; returns the index past it, or -1.
int Primary(const Seq& s, int k) {
  while (k < s.size() && IsUnary(s[k])) ++k;
  if (k >= s.size() || !IsOperand(s[k])) return -1;
  return IsCallAt(s, k) ? k + 2 : k + 1;
}

// Reads primary ((* / %) primary)*; returns the index past it, or -1.
int Term(const Seq& s, int k) {
  int j = Primary(s, k);
  while (j >= 0 && j < s.size() && IsMultiplicative(s[j])) {
    const int next = Primary(s, j + 1);
    if (next < 0) break;
    j = next;
  }
  return j;
}

const QString kConcat = QStringLiteral("ORA_CONCAT");

// A literal, a parameter or a concatenation is a text already (or takes the text type on the server).
bool IsText(const Seq& operand) {
  if (operand.size() == 2 && IsCallAt(operand, 0) && operand[0].IsName(1) && operand[0].parts[0] == kConcat)
    return true;
  return operand.size() == 1 && operand[0].kind == Node::Leaf &&
         (operand[0].tok.kind == TokenKind::String || operand[0].tok.kind == TokenKind::Param ||
          operand[0].tok.IsWord("NULL"));
}

// SQLite and the server take at most 127 and 100 arguments to a function: a longer chain concatenates
// in runs, and the runs in turn, so that the calls nest only as deep as the chain's length has digits in
// base 100.
Seq ConcatCall(const QVector<Seq>& operands, Engine engine) {
  constexpr int kRun = 100;
  if (operands.size() <= kRun) {
    QVector<Seq> args = operands;
    if (engine == Engine::Postgres) {
      for (Seq& a : args) {
        if (!IsText(a)) a = {Node::MakeName({QStringLiteral("ORA_TEXT")}), Node::MakeGroup(a)};
      }
    }
    return {Node::MakeName({kConcat}), Node::MakeGroup(JoinSeqs(args, ","))};
  }
  QVector<Seq> runs;
  for (int i = 0; i < operands.size(); i += kRun) runs.push_back(ConcatCall(operands.mid(i, kRun), engine));
  return ConcatCall(runs, engine);
}

}  // namespace

Seq RewriteConcatenation(const Seq& s, Engine engine) {
  bool any = false;
  for (const Node& n : s) any = any || n.IsSymbol("||");
  if (!any) return s;

  Seq out;
  int i = 0;
  while (i < s.size()) {
    int j = Term(s, i);
    if (j < 0) {
      out.push_back(s[i++]);
      continue;
    }
    // Collect the additive chain: first term, then (op term)*.
    QVector<Seq> terms{s.mid(i, j - i)};
    QVector<Node> ops;
    while (j < s.size() && IsAdditive(s[j])) {
      const int next = Term(s, j + 1);
      if (next < 0) break;
      ops.push_back(s[j]);
      terms.push_back(s.mid(j + 1, next - j - 1));
      j = next;
    }
    bool concat = false;
    for (const Node& op : ops) concat = concat || op.IsSymbol("||");
    if (!concat) {
      out += s.mid(i, j - i);
      i = j;
      continue;
    }
    // Fold left to right; consecutive '||' share one call.
    Seq acc = terms[0];
    int k = 0;
    while (k < ops.size()) {
      if (ops[k].IsSymbol("||")) {
        QVector<Seq> operands{acc};
        while (k < ops.size() && ops[k].IsSymbol("||")) operands.push_back(terms[++k]);
        acc = ConcatCall(operands, engine);
      } else {
        Seq grouped = acc;
        grouped.push_back(ops[k]);
        grouped += terms[++k];
        acc = {Node::MakeGroup(grouped)};
      }
    }
    out += acc;
    i = j;
  }
  return out;
}

Seq RewriteNullOrdering(const Seq& s) {
  Seq out;
  int i = 0;
  while (i < s.size()) {
    if (!(s[i].IsWord("ORDER") && i + 1 < s.size() && s[i + 1].IsWord("BY"))) {
      out.push_back(s[i++]);
      continue;
    }
    out << s[i] << s[i + 1];
    i += 2;
    int end = i;
    auto stops = [](const Node& n) {
      for (const char* w : {"LIMIT", "UNION", "EXCEPT", "INTERSECT", "MINUS", "FOR", "ROWS", "RANGE"})
        if (n.IsWord(w)) return true;
      return false;
    };
    while (end < s.size() && !stops(s[end])) ++end;
    QVector<Seq> items = SplitTopLevel(s.mid(i, end - i), ",");
    for (Seq& item : items) {
      bool hasNulls = false;
      for (const Node& n : item) hasNulls = hasNulls || n.IsWord("NULLS");
      if (hasNulls || item.isEmpty()) continue;
      const bool descending = item.last().IsWord("DESC");
      item << Node::Word(QStringLiteral("NULLS"))
           << Node::Word(descending ? QStringLiteral("FIRST") : QStringLiteral("LAST"));
    }
    out += JoinSeqs(items, ",");
    i = end;
  }
  return out;
}

}  // namespace db::dialect
