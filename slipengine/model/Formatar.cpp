#include "slipengine/model/Formatar.h"

#include "platform/rtl/MaskText.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>

namespace talvo::slip {
namespace {

bool IsAsciiAlnum(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Upper-cased Latin-1 letters keep their base letter; everything else outside printable ASCII is a blank.
constexpr char16_t Limpo(char16_t u) {
  if (u >= 32 && u <= 126 && u != u'?') return u;
  if (u >= 192 && u <= 196) return u'A';
  if (u == 199) return u'C';
  if (u >= 200 && u <= 203) return u'E';
  if (u >= 204 && u <= 207) return u'I';
  if (u == 209) return u'N';
  if (u >= 210 && u <= 214) return u'O';
  if (u >= 217 && u <= 220) return u'U';
  return u' ';
}

// One character at a time, so the length never changes (ß stays one).
constexpr char16_t Maiusculo(char16_t u) {
  if (u < 128) return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
  return QChar(u).toUpper().unicode();
}

// What the rules make of each ASCII character, looked up rather than worked out for every one of them.
constexpr std::array<char16_t, 128> kAscii = [] {
  std::array<char16_t, 128> tabela{};
  for (char16_t u = 0; u < 128; ++u) tabela[u] = Limpo(Maiusculo(u));
  return tabela;
}();

char16_t Regra(char16_t u) { return u < 128 ? kAscii[u] : Limpo(Maiusculo(u)); }

// A character that the rules leave as it is: printable ASCII other than "?" and the lower-case letters.
bool Intacto(char16_t u) { return u >= 32 && u <= 126 && u != u'?' && !(u >= u'a' && u <= u'z'); }

}  // namespace

void FormatarEm(char16_t* destino, QStringView text, int width, bool left, QChar fill) {
  if (width <= 0) return;
  if (!IsAsciiAlnum(fill)) fill = u' ';
  const char16_t enchimento = Maiusculo(fill.unicode());

  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= u' ') ++b;
  while (e > b && text[e - 1].unicode() <= u' ') --e;
  const qsizetype n = e - b;
  const qsizetype usados = n > width ? width : n;
  const char16_t* origem = reinterpret_cast<const char16_t*>(text.data()) + (left ? b : e - usados);
  char16_t* texto = left ? destino : destino + (width - usados);
  for (qsizetype i = 0; i < usados; ++i) texto[i] = Regra(origem[i]);
  std::fill_n(left ? destino + usados : destino, width - usados, enchimento);
}

QString Formatar(const QString& text, int width, bool left, QChar fill) {
  if (width <= 0) return {};
  // A text already of the width and the rules' form is its own result, shared.
  if (text.size() == width && text.front().unicode() > u' ' && text.back().unicode() > u' ') {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    while (i < width && Intacto(p[i])) ++i;
    if (i == width) return text;
  }
  QString r(width, Qt::Uninitialized);
  FormatarEm(reinterpret_cast<char16_t*>(r.data()), text, width, left, fill);
  return r;
}

QString FormatarMascara(const QString& mask, const QString& value) { return rtl::FormatMaskText(mask, value); }

QString RemoverZerosEsquerda(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'-' || (c >= u'1' && c <= u'9')) return text.mid(i);
  }
  return {};
}

}  // namespace talvo::slip
