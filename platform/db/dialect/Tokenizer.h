#pragma once
#include "platform/db/dialect/Token.h"

namespace db::dialect {

// Splits Oracle SQL text into tokens. Comments are dropped; an empty string literal
// becomes the word NULL, since Oracle stores and compares '' as NULL.
// Throws DialectError on an unterminated literal or an unknown character.
Tokens Tokenize(const QString& sql);

}  // namespace db::dialect
