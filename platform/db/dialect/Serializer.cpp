/*
 * Turns a rewritten node tree back into SQL text, with one Writer per call. Write walks a sequence
 * and WriteNode appends each node. A blank goes before each node unless the text is empty or
 * already ends in '(' or a blank. Run hands out the text together with the parameter names
 * gathered on the way. Parameters are numbered by their first appearance, so a name used twice
 * keeps one number.
 */
#include "platform/db/dialect/Serializer.h"

namespace db::dialect {
namespace {

class Writer {
 public:
  explicit Writer(Engine engine) : engine_(engine) {}

  SqlText Run(const Seq& seq) {
    Write(seq);
    out_.sql = text_;
    return out_;
  }

 private:
  // glue_ swallows exactly one blank, the one before a call's '('.
  void Space() {
    if (glue_) {
      glue_ = false;
      return;
    }
    if (!text_.isEmpty() && !text_.endsWith(u'(') && !text_.endsWith(u' ')) text_ += u' ';
  }

  void Write(const Seq& seq) {
    for (int i = 0; i < seq.size(); ++i) {
      // A call's arguments follow its name without a blank.
      if (seq[i].kind == Node::Group && i > 0 && seq[i - 1].kind == Node::Name) glue_ = true;
      WriteNode(seq[i]);
    }
  }

  void WriteNode(const Node& n) {
    switch (n.kind) {
      case Node::Group:
        Space();
        text_ += u'(';
        Write(n.kids);
        text_ += u')';
        return;
      case Node::Case:
        Space();
        text_ += QLatin1String("CASE");
        Write(n.kids);
        text_ += QLatin1String(" END");
        return;
      case Node::Name: {
        Space();
        QStringList parts;
        for (int i = 0; i < n.parts.size(); ++i) parts << (n.quoted[i] ? Quoted(n.parts[i]) : n.parts[i]);
        text_ += parts.join(u'.');
        return;
      }
      case Node::Leaf: break;
    }
    const Token& t = n.tok;
    // A ')' or ',' leaf sticks to what precedes it without a blank.
    if (t.IsSymbol(")")) {
      text_ += u')';
      return;
    }
    if (t.IsSymbol(",")) {
      text_ += u',';
      return;
    }
    Space();
    switch (t.kind) {
      // The tokenizer folded doubled quotes, so single quotes inside the text are doubled again
      // here.
      case TokenKind::String: text_ += u'\'' + QString(t.text).replace(u'\'', QLatin1String("''")) + u'\''; break;
      case TokenKind::Quoted: text_ += Quoted(t.text); break;
      case TokenKind::Param: {
        const QString name = t.text.toUpper();
        // Example: :A, :B, :a give $1, $2, $1 on Postgres and ?1, ?2, ?1 otherwise, with params A
        // and B.
        int index = out_.params.indexOf(name);
        if (index < 0) {
          out_.params << name;
          index = out_.params.size() - 1;
        }
        text_ += (engine_ == Engine::Postgres ? u'$' : u'?') + QString::number(index + 1);
        break;
      }
      default: text_ += t.text;
    }
  }

  // Oracle's upper case is the server's lower case: "USER" is the name unquoted USER would be.
  QString Quoted(const QString& name) const {
    // Example: for Postgres, an all-upper name USER is written as "user", while a mixed-case name
    // keeps its case.
    if (engine_ == Engine::Postgres && name == name.toUpper()) return QuoteIdentifier(name.toLower());
    return QuoteIdentifier(name);
  }

  const Engine engine_;
  QString text_;
  SqlText out_;
  bool glue_ = false;
};

}  // namespace

SqlText Serialize(const Seq& seq, Engine engine) { return Writer(engine).Run(seq); }

QString QuoteIdentifier(const QString& name) {
  return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

}  // namespace db::dialect
