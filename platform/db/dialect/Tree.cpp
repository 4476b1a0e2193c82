/*
 * BuildTree turns a token list into nested sequences in one recursive descent. Builder::Sequence
 * reads nodes until its closer. One makes a group, a CASE, a dotted name or a leaf from the tokens
 * at the current position. Nested descends one level for each '(' and CASE. One counter of open
 * groups and CASEs and another of open blocks and loops together bound the depth. The helpers at
 * the end split and join sequences on a top-level symbol and spot a call.
 */
#include "platform/db/dialect/Tree.h"

#include <QSet>

#include "platform/db/dialect/DialectError.h"

namespace db::dialect {

// Expects an upper-cased word; One never starts a name with a word in this set.
bool IsKeyword(const QString& w) {
  static const QSet<QString> kWords = {
      "SELECT", "FROM",      "WHERE",      "AND",      "OR",          "NOT",    "IN",         "IS",        "NULL",
      "LIKE",   "BETWEEN",   "EXISTS",     "AS",       "ON",          "JOIN",   "LEFT",       "RIGHT",     "INNER",
      "OUTER",  "FULL",      "CROSS",      "GROUP",    "BY",          "ORDER",  "HAVING",     "UNION",     "ALL",
      "MINUS",  "INTERSECT", "EXCEPT",     "DISTINCT", "CASE",        "WHEN",   "THEN",       "ELSE",      "END",
      "INSERT", "INTO",      "VALUES",     "UPDATE",   "SET",         "DELETE", "CREATE",     "TABLE",     "VIEW",
      "INDEX",  "DROP",      "ALTER",      "ASC",      "DESC",        "NULLS",  "OVER",       "PARTITION", "BEGIN",
      "COMMIT", "ROLLBACK",  "LOCK",       "MODE",     "FOR",         "LOOP",   "DECLARE",    "IF",        "ESCAPE",
      "WITH",   "PRIMARY",   "REFERENCES", "UNIQUE",   "DEFAULT",     "CHECK",  "CONSTRAINT", "PRIOR",     "CONNECT",
      "USING",  "NATURAL",   "TEMPORARY",  "TRIGGER",  "REPLACE_VIEW"};
  return kWords.contains(w);
}

Node Node::MakeName(const QStringList& parts) {
  Node n;
  n.kind = Name;
  n.parts = parts;
  // Every part made here counts as unquoted.
  n.quoted = QVector<bool>(parts.size(), false);
  return n;
}

Node Node::MakeGroup(QVector<Node> kids) {
  Node n;
  n.kind = Group;
  n.tok = {TokenKind::Symbol, QStringLiteral("("), 0};
  n.kids = std::move(kids);
  return n;
}

namespace {

// Every later pass walks the tree recursively, one level per group, CASE, block or loop: deeper
// statements are refused here, well before the stack runs out (no statement of the library nests
// beyond a dozen levels).
constexpr int kMaxNesting = 255;

class Builder {
 public:
  explicit Builder(const Tokens& t) : t_(t) {}

  Seq Run() {
    // The top level has no closer; a ')' still unread here means more closers than openers.
    Seq out = Sequence(nullptr);
    if (i_ < t_.size()) throw DialectError(QStringLiteral("unbalanced ')' at line %1").arg(t_[i_].line));
    return out;
  }

 private:
  // Reads nodes until the closer (")" or the word END of a CASE), which it consumes.
  Seq Sequence(const char* closer) {
    Seq seq;
    while (i_ < t_.size()) {
      const Token& tok = t_[i_];
      // A closer starting with ')' matches that symbol; any other closer, here END, is matched as
      // a word.
      if (closer && ((closer[0] == ')' && tok.IsSymbol(")")) || (closer[0] != ')' && tok.IsWord(closer)))) {
        ++i_;
        return seq;
      }
      // A stray ')' ends the sequence: at the top level Run reports it, and inside a CASE the CASE
      // without END error follows.
      if (tok.IsSymbol(")")) break;
      // Blocks are counted only at the top level; a BEGIN or LOOP inside a group or CASE is not
      // counted.
      if (!closer) CountBlock(tok);
      seq.push_back(One());
    }
    if (closer) {
      const int line = i_ < t_.size() ? t_[i_].line : (t_.isEmpty() ? 1 : t_.last().line);
      throw DialectError(closer[0] == ')' ? QStringLiteral("unbalanced '(' at line %1").arg(line)
                                          : QStringLiteral("CASE without END at line %1").arg(line));
    }
    return seq;
  }

  // Blocks and loops stay flat in the tree, but the block parser descends into each: BEGIN and
  // LOOP (not that of END LOOP) open one, END closes one.
  void CountBlock(const Token& tok) {
    // Example: BEGIN FOR r IN (...) LOOP ... END LOOP; END raises blocks_ to 1 at BEGIN and 2 at
    // LOOP. The END of END LOOP brings it back to 1, the LOOP after it is not counted, and the
    // final END brings it to 0.
    if (tok.IsWord("BEGIN") || (tok.IsWord("LOOP") && !(i_ > 0 && t_[i_ - 1].IsWord("END")))) {
      ++blocks_;
      CheckNesting(tok);
    } else if (tok.IsWord("END") && blocks_ > 0) {
      --blocks_;
    }
  }

  void CheckNesting(const Token& tok) const {
    // Example: with 250 open groups and 6 open blocks the sum is 256, over the bound, and the
    // statement is refused.
    if (depth_ + blocks_ > kMaxNesting)
      throw DialectError(QStringLiteral("statement nested deeper than %1 levels (parentheses, CASE, blocks, loops) "
                                        "at line %2")
                             .arg(kMaxNesting)
                             .arg(tok.line));
  }

  // A group or CASE: its contents one level deeper.
  Seq Nested(const Token& tok, const char* closer) {
    ++i_;
    ++depth_;
    CheckNesting(tok);
    Seq kids = Sequence(closer);
    --depth_;
    return kids;
  }

  Node One() {
    const Token& tok = t_[i_];
    if (tok.IsSymbol("(")) {
      Node g = Node::MakeGroup(Nested(tok, ")"));
      g.tok.line = tok.line;
      return g;
    }
    if (tok.IsWord("CASE")) {
      Node c;
      c.kind = Node::Case;
      c.tok = tok;
      c.kids = Nested(tok, "END");
      return c;
    }
    const bool nameStart =
        tok.kind == TokenKind::Quoted || (tok.kind == TokenKind::Word && !IsKeyword(tok.text.toUpper()));
    if (!nameStart) {
      ++i_;
      Node leaf;
      leaf.tok = tok;
      // Words are upper-cased so that later checks compare in one case.
      if (leaf.tok.kind == TokenKind::Word) leaf.tok.text = leaf.tok.text.toUpper();
      return leaf;
    }
    Node n;
    n.kind = Node::Name;
    n.tok = tok;
    for (;;) {
      // The first part is always taken. More parts follow only as '.' then a word or quoted name,
      // so a keyword after a dot still joins the name: A.B."c" gives parts A, B and c, with only c
      // quoted.
      const Token& part = t_[i_++];
      n.parts << (part.kind == TokenKind::Quoted ? part.text : part.text.toUpper());
      n.quoted << (part.kind == TokenKind::Quoted);
      const bool more = i_ + 1 < t_.size() && t_[i_].IsSymbol(".") &&
                        (t_[i_ + 1].kind == TokenKind::Word || t_[i_ + 1].kind == TokenKind::Quoted);
      if (!more) break;
      ++i_;
    }
    return n;
  }

  const Tokens& t_;
  int i_ = 0;
  int depth_ = 0;   // open groups and CASEs
  int blocks_ = 0;  // open blocks and loops
};

}  // namespace

Seq BuildTree(const Tokens& tokens) { return Builder(tokens).Run(); }

QVector<Seq> SplitTopLevel(const Seq& seq, const char* sep) {
  // Starts with one empty part, so an empty sequence gives one empty part and n separators give
  // n+1 parts. Only top-level leaves match, since groups keep their contents in kids.
  QVector<Seq> parts(1);
  for (const Node& n : seq) {
    if (n.IsSymbol(sep)) {
      parts.push_back({});
    } else {
      parts.back().push_back(n);
    }
  }
  return parts;
}

Seq JoinSeqs(const QVector<Seq>& parts, const char* sep) {
  Seq out;
  for (int i = 0; i < parts.size(); ++i) {
    if (i) out.push_back(Node::Sym(QLatin1String(sep)));
    out += parts[i];
  }
  return out;
}

// Checks node kinds only: a Name node directly followed by a Group node.
bool IsCallAt(const Seq& seq, int i) {
  return i + 1 < seq.size() && seq[i].kind == Node::Name && seq[i + 1].kind == Node::Group;
}

}  // namespace db::dialect
