#pragma once
#include <QStringList>

#include "platform/db/dialect/Token.h"

namespace db::dialect {

// A statement as a shallow tree: parenthesised groups and CASE ... END are nested,
// dotted names are one node. The rewriter works on these sequences, never on text.
struct Node {
  enum Kind { Leaf, Group, Case, Name };
  Kind kind = Leaf;
  Token tok;             // Leaf: the token; others: the first token (for its line)
  QStringList parts;     // Name: the parts, unquoted ones upper-cased
  QVector<bool> quoted;  // Name: which parts were quoted
  QVector<Node> kids;    // Group / Case: the contents (Case without CASE and END)

  bool IsWord(const char* w) const { return kind == Leaf && tok.IsWord(w); }
  bool IsSymbol(const char* s) const { return kind == Leaf && tok.IsSymbol(s); }
  bool IsName(int nparts = 0) const { return kind == Name && (nparts == 0 || parts.size() == nparts); }
  bool IsNamed(const char* w) const { return IsName(1) && !quoted[0] && parts[0] == QLatin1String(w); }
  bool IsOuterMark() const { return kind == Leaf && tok.kind == TokenKind::OuterMark; }
  // A parenthesised SELECT (subquery), which has its own scope.
  bool IsSubquery() const { return kind == Group && !kids.isEmpty() && kids[0].IsWord("SELECT"); }

  static Node MakeLeaf(TokenKind k, const QString& text, int line = 0) {
    Node n;
    n.tok = {k, text, line};
    return n;
  }
  static Node Word(const QString& w) { return MakeLeaf(TokenKind::Word, w); }
  static Node Sym(const QString& s) { return MakeLeaf(TokenKind::Symbol, s); }
  static Node MakeName(const QStringList& parts);
  static Node MakeGroup(QVector<Node> kids);
};

using Seq = QVector<Node>;

bool IsKeyword(const QString& upperWord);

// Builds the tree of one statement; throws DialectError on unbalanced parentheses and on nesting
// (groups, CASE, blocks, loops) deeper than a fixed bound.
Seq BuildTree(const Tokens& tokens);

// Sequence helpers.
QVector<Seq> SplitTopLevel(const Seq& seq, const char* separatorSymbol);  // e.g. ","
Seq JoinSeqs(const QVector<Seq>& parts, const char* separatorSymbol);
// A call: a one-part name that is no keyword, or any dotted name, followed by a group.
bool IsCallAt(const Seq& seq, int i);

}  // namespace db::dialect
