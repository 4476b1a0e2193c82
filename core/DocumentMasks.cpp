#include "core/TextRoutines.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

#include <initializer_list>
#include <numeric>

namespace talvo {

namespace {

// The digits of documento as a number zero-padded to the pieces' total width, cut into the pieces with
// a separator before each piece but the first. More digits than the mask: the leading ones are kept.
QString Mascara(QString& documento, std::initializer_list<int> pecas, const QString& separadores) {
  QString numero;
  for (QChar c : documento)
    if (c >= u'0' && c <= u'9') numero += c;
  if (numero.isEmpty()) throw rtl::EConvertError(QStringLiteral("'' is not a valid floating point value"));
  // Kept as text: as a floating-point number a long, mistyped document would lose digits.
  while (numero.size() > 1 && numero.startsWith(u'0')) numero.remove(0, 1);
  numero = numero.rightJustified(std::accumulate(pecas.begin(), pecas.end(), 0), u'0');
  QString r;
  int inicio = 1, i = 0;
  for (int largura : pecas) {
    if (i > 0) r += separadores[i - 1];
    r += rtl::Copy(numero, inicio, largura);
    inicio += largura;
    ++i;
  }
  documento = r;
  return r;
}

}  // namespace

QString FormataCNPJ(QString& Documento) { return Mascara(Documento, {2, 3, 3, 4, 2}, QStringLiteral("../-")); }

QString FormataCPF(QString& Documento) { return Mascara(Documento, {3, 3, 3, 2}, QStringLiteral("..-")); }

}  // namespace talvo
