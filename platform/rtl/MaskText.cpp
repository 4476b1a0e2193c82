#include "platform/rtl/MaskText.h"

#include <vector>

namespace rtl {
namespace {

struct Elemento {
  QChar literal;  // null for a position of the value
};

struct Mascara {
  std::vector<Elemento> elementos;
  bool daDireita = false;
  QChar branco = u' ';
  int posicoes = 0;
};

// The mask's own field ends at the first ";" that no backslash escapes.
Mascara Ler(const QString& editMask) {
  Mascara m;
  qsizetype i = 0;
  if (editMask.startsWith(u'!')) {
    m.daDireita = true;
    i = 1;
  }
  for (; i < editMask.size(); ++i) {
    const QChar c = editMask[i];
    if (c == u';') break;
    if (c == u'\\' && i + 1 < editMask.size()) {
      m.elementos.push_back({editMask[++i]});
    } else if (c == u'0' || c == u'#') {
      m.elementos.push_back({QChar()});
      ++m.posicoes;
    } else {
      m.elementos.push_back({c});
    }
  }
  // i is at the first ";" (or the end): skip the save field, then the blank character follows.
  const qsizetype segundo = editMask.indexOf(u';', i + 1);
  if (i < editMask.size() && segundo >= 0 && segundo + 1 < editMask.size()) m.branco = editMask[segundo + 1];
  return m;
}

}  // namespace

QString FormatMaskText(const QString& editMask, const QString& value) {
  const Mascara m = Ler(editMask);
  const int n = int(value.size());
  // Index in the value of the first position; negative when the value is short and filled from the right.
  int proximo = (m.daDireita && n < m.posicoes) ? n - m.posicoes : 0;

  QString out;
  for (const Elemento& e : m.elementos) {
    if (!e.literal.isNull()) {
      out += e.literal;
      continue;
    }
    out += (proximo >= 0 && proximo < n) ? value[proximo] : m.branco;
    ++proximo;
  }
  if (proximo < n) out += value.mid(proximo);
  return out;
}

}  // namespace rtl
