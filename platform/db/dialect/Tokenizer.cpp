/*
 * Lexer makes one forward pass over the text with a position and a line counter. It picks each
 * token's kind from its first character: words, numbers, strings, quoted names, parameters, the
 * (+) mark and symbols. SkipBlanksAndComments runs before each token and reports the end of the
 * text. Newlines are counted through Advance, so each token carries the line where it starts, for
 * error messages.
 */
#include "platform/db/dialect/Tokenizer.h"

#include "platform/db/dialect/DialectError.h"

namespace db::dialect {
namespace {

// A word starts with a letter or an underscore, so $ and # can only continue one.
bool IsWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

class Lexer {
 public:
  explicit Lexer(const QString& s) : s_(s) {}

  Tokens Run() {
    Tokens out;
    while (SkipBlanksAndComments()) {
      const QChar c = s_[i_];
      if (IsWordStart(c)) {
        out.push_back(Take(TokenKind::Word, [](QChar ch) { return IsWordChar(ch); }));
      } else if (c.isDigit() || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
        out.push_back(Number());
      } else if (c == u'\'') {
        out.push_back(StringLiteral());
      } else if (c == u'"') {
        out.push_back(QuotedIdentifier());
      } else if (c == u':' && i_ + 1 < s_.size() && (IsWordChar(s_[i_ + 1]))) {
        ++i_;
        Token t = Take(TokenKind::Param, [](QChar ch) { return IsWordChar(ch); });
        out.push_back(t);
      } else if (OuterMarkAhead()) {
        out.push_back({TokenKind::OuterMark, QStringLiteral("(+)"), line_});
      } else {
        out.push_back(Symbol());
      }
    }
    return out;
  }

 private:
  // Returns false at the end of the text.
  bool SkipBlanksAndComments() {
    for (;;) {
      while (i_ < s_.size() && s_[i_].isSpace()) Advance();
      if (s_.mid(i_, 2) == QLatin1String("--")) {
        while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
      } else if (s_.mid(i_, 2) == QLatin1String("/*")) {
        // Throws before advancing, so the line reported is the one where the comment opens.
        const int end = s_.indexOf(QLatin1String("*/"), i_ + 2);
        if (end < 0) throw DialectError(QStringLiteral("unterminated comment at line %1").arg(line_));
        while (i_ < end + 2) Advance();
      } else {
        return i_ < s_.size();
      }
    }
  }

  void Advance() {
    if (s_[i_] == u'\n') ++line_;
    ++i_;
  }

  template <typename Pred>
  Token Take(TokenKind kind, Pred pred) {
    const int start = i_;
    while (i_ < s_.size() && pred(s_[i_])) ++i_;
    return {kind, s_.mid(start, i_ - start), line_};
  }

  Token Number() {
    const int start = i_;
    while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    if (i_ < s_.size() && s_[i_] == u'.') {
      ++i_;
      while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    }
    // Example: 1.5e-3 takes the digits, the fraction and the exponent; in 2e the e has no digit
    // after it and is left for the next token, a word.
    if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
      int j = i_ + 1;
      if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-')) ++j;
      if (j < s_.size() && s_[j].isDigit()) {
        i_ = j;
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
      }
    }
    return {TokenKind::Number, s_.mid(start, i_ - start), line_};
  }

  Token Delimited(QChar quote, TokenKind kind, const char* what) {
    // The line of the opening quote is kept for both the error and the token, even when the text
    // spans lines.
    const int line = line_;
    QString text;
    ++i_;
    for (;;) {
      if (i_ >= s_.size())
        throw DialectError(QStringLiteral("unterminated %1 at line %2").arg(QLatin1String(what)).arg(line));
      if (s_[i_] == quote) {
        // A doubled quote adds one quote character to the text and does not close it.
        if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
          text += quote;
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      text += s_[i_];
      Advance();
    }
    return {kind, text, line};
  }

  Token StringLiteral() {
    Token t = Delimited(u'\'', TokenKind::String, "string literal");
    if (t.text.isEmpty()) return {TokenKind::Word, QStringLiteral("NULL"), t.line};
    return t;
  }

  Token QuotedIdentifier() { return Delimited(u'"', TokenKind::Quoted, "quoted identifier"); }

  bool OuterMarkAhead() {
    if (s_[i_] != u'(') return false;
    int j = i_ + 1;
    while (j < s_.size() && s_[j].isSpace()) ++j;
    if (j >= s_.size() || s_[j] != u'+') return false;
    ++j;
    while (j < s_.size() && s_[j].isSpace()) ++j;
    if (j >= s_.size() || s_[j] != u')') return false;
    while (i_ <= j) Advance();
    return true;
  }

  Token Symbol() {
    // Two-character symbols are tried first, so <= is not read as < followed by =.
    static const char* const kTwo[] = {"||", "<=", ">=", "<>", "!=", ":=", "=>", ".."};
    for (const char* two : kTwo) {
      if (s_.mid(i_, 2) == QLatin1String(two)) {
        i_ += 2;
        return {TokenKind::Symbol, QLatin1String(two), line_};
      }
    }
    const QChar c = s_[i_];
    if (QStringLiteral("(),;.=<>+-*/%").contains(c)) {
      ++i_;
      return {TokenKind::Symbol, QString(c), line_};
    }
    // Any character not listed above stops the tokenizing.
    throw DialectError(QStringLiteral("unexpected character '%1' at line %2").arg(c).arg(line_));
  }

  const QString& s_;
  int i_ = 0;
  int line_ = 1;
};

}  // namespace

Tokens Tokenize(const QString& sql) { return Lexer(sql).Run(); }

}  // namespace db::dialect
