/*
 * Converts a text to code page 850 one UTF-16 unit at a time: printable ASCII passes unchanged, a
 * character found in the table of the upper half becomes 0x80 plus its index there, and anything
 * else becomes '?'.
 */
#include "platform/rdprint/CodePage850.h"

namespace rdprint {

namespace {

// Bytes 0x80..0xFF of the code page.
constexpr char16_t kUpperHalf[128] = {
    u'Ç',      u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
    u'É',      u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'ø', u'£', u'Ø', u'×', u'ƒ',
    u'á',      u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'®', u'¬', u'½', u'¼', u'¡', u'«', u'»',
    u'░',      u'▒', u'▓', u'│', u'┤', u'Á', u'Â', u'À', u'©', u'╣', u'║', u'╗', u'╝', u'¢', u'¥', u'┐',
    u'└',      u'┴', u'┬', u'├', u'─', u'┼', u'ã', u'Ã', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'¤',
    u'ð',      u'Ð', u'Ê', u'Ë', u'È', u'ı', u'Í', u'Î', u'Ï', u'┘', u'┌', u'█', u'▄', u'¦', u'Ì', u'▀',
    u'Ó',      u'ß', u'Ô', u'Ò', u'õ', u'Õ', u'µ', u'þ', u'Þ', u'Ú', u'Û', u'Ù', u'ý', u'Ý', u'¯', u'´',
    u'\u00AD', u'±', u'‗', u'¾', u'¶', u'§', u'÷', u'¸', u'°', u'¨', u'·', u'¹', u'³', u'²', u'■', u'\u00A0'};

char ByteOf(char16_t c) {
  // Control characters below 0x20 and DEL skip this test and, not being in the table, become '?'.
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  // A linear search of the 128 entries for each character; a miss falls through to '?'.
  for (int i = 0; i < 128; ++i)
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QByteArray ToCodePage850(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) bytes += ByteOf(c.unicode());
  return bytes;
}

}  // namespace rdprint
