#pragma once
#include <QString>
#include <QVector>

namespace db::dialect {

// Lexical kinds of the Oracle SQL and PL/SQL that the library sends.
enum class TokenKind {
  Word,    // unquoted identifier or keyword
  Quoted,  // "quoted identifier"
  String,  // 'text' (doubled quotes already folded)
  Number,
  Param,      // :name or :1 (text holds the name without the colon)
  OuterMark,  // (+)
  Symbol,     // operators and punctuation: ( ) , ; . || <= >= <> != := = < > + - * / %
};

struct Token {
  TokenKind kind;
  QString text;
  int line = 1;  // 1-based line of the statement, for messages

  bool Is(TokenKind k, const char* t) const {
    return kind == k && text.compare(QLatin1String(t), Qt::CaseInsensitive) == 0;
  }
  bool IsWord(const char* w) const { return Is(TokenKind::Word, w); }
  bool IsSymbol(const char* s) const { return kind == TokenKind::Symbol && text == QLatin1String(s); }
};

using Tokens = QVector<Token>;

}  // namespace db::dialect
