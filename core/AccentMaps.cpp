/*
 * Replaces accented letters with plain ASCII characters one for one, so the text's length never
 * changes; the wider table also replaces symbols. Build turns rows of targets and sources into
 * lookup tables, and each table is built once, on first use.
 */
#include "core/TextRoutines.h"

#include <QHash>
#include <initializer_list>
#include <utility>

namespace talvo {

namespace {

using Map = QHash<char16_t, char16_t>;

// Each row: what the characters become, then the characters.
Map Build(std::initializer_list<std::pair<char16_t, const char16_t*>> rows) {
  Map map;
  for (const auto& [becomes, chars] : rows)
    for (const char16_t* c = chars; *c; ++c) map.insert(*c, becomes);
  return map;
}

const Map& SimbolosMap() {
  static const Map map = Build({
      {u' ', u"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡"},
      {u'A', u"ÀÁÂÃÄÅÆ"},
      {u'a', u"¦ªàáâãäåæ"},
      {u'C', u"Ç"},
      {u'c', u"¢ç"},
      {u'D', u"Ð"},
      {u'E', u"ÈÉÊË"},
      {u'e', u"èéêë"},
      {u'I', u"¡ÌÍÎÏ"},
      {u'i', u"ìíîï"},
      {u'N', u"Ñ"},
      {u'n', u"ñ"},
      {u'O', u"ÒÓÔÕÖØ"},
      {u'o', u"§°ºòóôõöø"},
      {u'U', u"ÙÚÛ"},
      {u'u', u"µùúû"},
      {u'Y', u"ÝŸ"},
      {u'y', u"¥ýÿ"},
      {u'b', u"ß"},
      {u'2', u"²"},
      {u'3', u"³"},
      {u'R', u"Œ"},
      {u'S', u"œŠ"},
      {u'Z', u"Ž"},
      {u'z', u"ž"},
      {u'f', u"ƒ"},
  });
  return map;
}

const Map& AcentosMap() {
  static const Map map = Build({
      {u'A', u"ÀÁÂÃÄ"},
      {u'a', u"àáâãä"},
      {u'C', u"Ç"},
      {u'c', u"ç"},
      {u'E', u"ÈÉÊË"},
      {u'e', u"èéêë"},
      {u'I', u"ÌÍÎÏ"},
      {u'i', u"ìíîï"},
      {u'N', u"Ñ"},
      {u'n', u"ñ"},
      {u'O', u"ÒÓÔÕÖ"},
      {u'o', u"òóôõö"},
      {u'U', u"ÙÚÛÜ"},
      {u'u', u"ùúûü"},
  });
  return map;
}

QString Apply(const QString& texto, const Map& map) {
  QString r = texto;
  // A character missing from the table maps to itself: with the narrow table "São Paulo" gives
  // "Sao Paulo", while "Å" stays as it is.
  for (QChar& c : r) c = QChar(map.value(c.unicode(), c.unicode()));
  return r;
}

}  // namespace

QString RemoveAcentosSimbolos(const QString& Texto) { return Apply(Texto, SimbolosMap()); }

QString RemoveAcentos(const QString& Texto) { return Apply(Texto, AcentosMap()); }

QString TrocaCaractere(const QString& Texto, QChar Antigo, QChar Novo) {
  QString r = Texto;
  // Every occurrence is replaced in a copy; the argument is left untouched.
  return r.replace(Antigo, Novo);
}

}  // namespace talvo
