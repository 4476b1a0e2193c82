/*
 * Translate tokenizes one Oracle text and picks its path. An anonymous block goes through
 * BlockParser, which walks the flat tree into a list of operations: statements, commits,
 * rollbacks, table locks and FOR loops over a cursor. A single statement becomes one operation.
 * Each SQL statement is rewritten by Rewriter and written out by Serialize for the chosen engine,
 * carrying its date columns and its line. CollectParams then gathers the parameter names to bind,
 * in order of first use, including those inside loop bodies.
 */
#include "platform/db/dialect/Translator.h"

#include <optional>

#include <QSet>

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Rewriter.h"
#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/dialect/Serializer.h"
#include "platform/db/dialect/Tokenizer.h"

namespace db::dialect {
namespace {

DialectError Unsupported(const QString& what, int line) {
  return DialectError(QStringLiteral("unsupported construct at line %1: %2").arg(line).arg(what));
}

// Past the end it falls back to the last node's line, or to 1 for an empty sequence, so errors at
// the end still name a line.
int LineOf(const Seq& s, int i) { return i < s.size() ? s[i].tok.line : (s.isEmpty() ? 1 : s.last().tok.line); }

class BlockParser {
 public:
  BlockParser(const Seq& s, const Catalog* catalog, Engine engine) : s_(s), catalog_(catalog), engine_(engine) {}

  QVector<Op> Run() {
    QVector<Op> ops = Block();
    while (i_ < s_.size() && (s_[i_].IsSymbol(";") || s_[i_].IsSymbol("/"))) ++i_;
    if (i_ < s_.size()) throw Unsupported(QStringLiteral("text after END of the block"), LineOf(s_, i_));
    return ops;
  }

 private:
  QVector<Op> Block() {
    Expect("BEGIN");
    QVector<Op> ops = Statements("END");
    Expect("END");
    if (i_ < s_.size() && s_[i_].IsName(1)) ++i_;  // END label
    return ops;
  }

  void Expect(const char* word) {
    if (i_ >= s_.size() || !s_[i_].IsWord(word))
      throw Unsupported(QStringLiteral("%1 expected in the block").arg(QLatin1String(word)), LineOf(s_, i_));
    ++i_;
  }

  bool At(const char* word) const { return i_ < s_.size() && s_[i_].IsWord(word); }

  // Reads statements up to the word `end` and leaves that word for the caller. A nested BEGIN is
  // flattened into the same list. Any other statement runs to the next ';' of this level; a ';'
  // inside a group is nested in the tree and not seen here.
  QVector<Op> Statements(const char* end) {
    QVector<Op> ops;
    while (i_ < s_.size() && !At(end)) {
      if (s_[i_].IsSymbol(";")) {
        ++i_;
        continue;
      }
      if (At("BEGIN")) {
        ops += Block();
        continue;
      }
      if (At("FOR")) {
        ops.push_back(Loop());
        continue;
      }
      const int start = i_;
      while (i_ < s_.size() && !s_[i_].IsSymbol(";")) ++i_;
      if (i_ >= s_.size()) throw Unsupported(QStringLiteral("statement without ';' in the block"), LineOf(s_, start));
      Seq stmt = s_.mid(start, i_ - start);
      ++i_;
      // Simple returns nothing for an empty statement, which then adds no operation.
      if (auto op = Simple(stmt, LineOf(s_, start))) ops.push_back(*op);
    }
    if (i_ >= s_.size()) throw Unsupported(QStringLiteral("block without END"), LineOf(s_, i_));
    return ops;
  }

  Op Loop() {
    const int line = LineOf(s_, i_);
    ++i_;  // FOR
    // Only FOR name IN (SELECT ...) is taken, and the subquery's contents become the loop's cursor
    // text.
    if (!(i_ + 2 < s_.size() && s_[i_].IsName(1) && s_[i_ + 1].IsWord("IN") && s_[i_ + 2].IsSubquery()))
      throw Unsupported(QStringLiteral("FOR loop other than FOR record IN (SELECT ...)"), line);
    Op op;
    op.kind = Op::Loop;
    op.loopVar = s_[i_].parts[0];
    op.text = Rewrite(s_[i_ + 2].kids, line);
    i_ += 3;
    Expect("LOOP");
    // The loop variable is passed to every Rewriter made while its body is parsed, and taken out
    // afterwards so that statements after END LOOP do not see it.
    loopVars_.insert(op.loopVar);
    op.body = Statements("END");
    loopVars_.remove(op.loopVar);
    Expect("END");
    Expect("LOOP");
    return op;
  }

  std::optional<Op> Simple(const Seq& stmt, int line) {
    Op op;
    const Node& first = stmt[0];
    if (first.IsWord("COMMIT") || first.IsWord("ROLLBACK")) {
      // COMMIT and ROLLBACK take at most the word WORK.
      if (stmt.size() > 2 || (stmt.size() == 2 && !stmt[1].IsNamed("WORK")))
        throw Unsupported(first.tok.text + QStringLiteral(" with options"), line);
      op.kind = first.IsWord("COMMIT") ? Op::Commit : Op::Rollback;
      return op;
    }
    // A lone NULL is the empty statement and yields no operation.
    if (first.IsWord("NULL") && stmt.size() == 1) return std::nullopt;
    if (first.IsWord("LOCK")) return Lock(stmt, line, engine_);
    if (first.IsWord("SELECT")) {
      for (const Node& n : stmt) {
        // Only the top level of the statement is searched; an INTO inside a parenthesised group is
        // nested and not seen here.
        if (n.IsWord("INTO")) throw Unsupported(QStringLiteral("SELECT ... INTO in a block"), line);
      }
    }
    if (first.IsWord("SELECT") || first.IsWord("INSERT") || first.IsWord("UPDATE") || first.IsWord("DELETE")) {
      op.text = Rewrite(stmt, line);
      return op;
    }
    // A procedure call: name or name(args); it runs as a SELECT of the routine's function.
    if (first.IsName() && (stmt.size() == 1 || (stmt.size() == 2 && stmt[1].kind == Node::Group))) {
      // Example: PKG.PROC(:A) becomes SELECT PKG.PROC(:A), and a bare name PROC gets an empty
      // group, becoming SELECT PROC().
      Seq call{Node::Word(QStringLiteral("SELECT")), Node::MakeName(first.parts),
               stmt.size() == 2 ? stmt[1] : Node::MakeGroup({})};
      op.text = Rewrite(call, line);
      return op;
    }
    throw Unsupported(
        QStringLiteral("block statement beginning with ") + (first.IsName() ? first.parts.join(u'.') : first.tok.text),
        line);
  }

  SqlText Rewrite(const Seq& stmt, int line) {
    // A fresh Rewriter for each statement, so the date columns recorded are those of this
    // statement alone.
    Rewriter rw(catalog_, engine_, loopVars_);
    SqlText text = Serialize(rw.Statement(stmt), engine_);
    text.dateColumns = rw.DateColumns();
    text.line = line;
    return text;
  }

 public:
  // Static, so that Translate builds a lone LOCK TABLE outside a block the same way. The table and
  // schema are stored as written; only the SQL text maps the schema.
  static Op Lock(const Seq& stmt, int line, Engine engine) {
    // LOCK TABLE name IN EXCLUSIVE MODE
    if (!(stmt.size() == 6 && stmt[1].IsWord("TABLE") && stmt[2].IsName() && stmt[2].parts.size() <= 2 &&
          stmt[3].IsWord("IN") && stmt[4].IsNamed("EXCLUSIVE") && stmt[5].IsWord("MODE")))
      throw Unsupported(QStringLiteral("LOCK TABLE other than LOCK TABLE name IN EXCLUSIVE MODE"), line);
    Op op;
    op.kind = Op::Lock;
    const QStringList& parts = stmt[2].parts;
    op.lockTable = parts.last();
    // Empty when the table name has no schema part.
    op.lockSchema = parts.size() == 2 ? parts[0] : QString();
    op.text.line = line;
    if (engine == Engine::Postgres) {
      // The server's own lock, held until the client's transaction ends.
      const QString schema = parts.size() == 2 ? ServerSchema(parts[0], parts[1]) + u'.' : QString();
      op.text.sql = QStringLiteral("LOCK TABLE %1%2 IN EXCLUSIVE MODE").arg(schema, op.lockTable);
      return op;
    }
    const QString where = parts.size() == 2 ? MapSchema(parts[0], parts[1]) : QString();
    // A write that changes nothing takes the database's write lock, held until the transaction ends. A
    // DELETE that can match nothing opens no table (an UPDATE of the rowid would build a temporary
    // table at every lock).
    op.text.sql = QStringLiteral("DELETE FROM %1%2 WHERE 0")
                      .arg(where.isEmpty() ? QString() : QuoteIdentifier(where) + u'.', QuoteIdentifier(op.lockTable));
    return op;
  }

 private:
  const Seq& s_;
  const Catalog* catalog_;
  Engine engine_;
  int i_ = 0;
  QSet<QString> loopVars_;
};

// Names containing a dot are left out. Recursing into each body keeps the order of first use, and
// duplicates are dropped.
void CollectParams(const QVector<Op>& ops, QStringList* out) {
  for (const Op& op : ops) {
    for (const QString& p : op.text.params) {
      if (!p.contains(u'.') && !out->contains(p)) out->push_back(p);
    }
    CollectParams(op.body, out);
  }
}

}  // namespace

Program Translate(const QString& oracleSql, const Catalog* catalog, Engine engine) {
  Tokens tokens = Tokenize(oracleSql);
  Program program;
  // Checked after tokenizing, so a text holding only comments counts as empty too.
  if (tokens.isEmpty()) throw DialectError(QStringLiteral("empty statement"));
  const Token& first = tokens[0];
  if (first.IsWord("DECLARE")) throw Unsupported(QStringLiteral("DECLARE section"), first.line);
  if (first.IsWord("BEGIN")) {
    program.block = true;
    const Seq tree = BuildTree(tokens);
    program.ops = BlockParser(tree, catalog, engine).Run();
  } else {
    while (!tokens.isEmpty() && (tokens.last().IsSymbol(";") || tokens.last().IsSymbol("/"))) tokens.removeLast();
    for (const Token& t : tokens) {
      if (t.IsSymbol(";")) throw Unsupported(QStringLiteral("several statements in one text"), t.line);
    }
    const Seq tree = BuildTree(tokens);
    Op op;
    if (first.IsWord("LOCK")) {
      op = BlockParser::Lock(tree, first.line, engine);
    } else if (first.IsWord("SET") && tree.size() > 1 && tree[1].IsNamed("ROLE")) {
      // The stand-in gives every session every privilege: enabling a role has nothing to do.
      op.text.sql =
          engine == Engine::Sqlite ? QStringLiteral("SELECT NULL WHERE 0") : QStringLiteral("SELECT NULL WHERE false");
      op.text.line = first.line;
    } else if ((first.IsWord("COMMIT") || first.IsWord("ROLLBACK")) && tree.size() == 1) {
      op.kind = first.IsWord("COMMIT") ? Op::Commit : Op::Rollback;
    } else {
      // Marks texts starting with CREATE, DROP or ALTER as schema changes.
      program.ddl = first.IsWord("CREATE") || first.IsWord("DROP") || first.IsWord("ALTER");
      Rewriter rw(catalog, engine);
      op.text = Serialize(rw.Statement(tree), engine);
      op.text.dateColumns = rw.DateColumns();
      op.text.line = first.line;
    }
    program.ops.push_back(op);
  }
  CollectParams(program.ops, &program.params);
  return program;
}

}  // namespace db::dialect
