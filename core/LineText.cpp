/*
 * Replaces text and folds several lines into one.
 */
#include "core/TextRoutines.h"

#include "platform/rtl/Strings.h"

#include <QRegularExpression>
#include <QStringList>

namespace talvo {

QString SubstituiTexto(const QString& Texto, const QString& Procura, const QString& Troca) {
  // An empty pattern returns the text unchanged.
  if (Procura.isEmpty()) return Texto;
  QString r = Texto;
  return r.replace(Procura, Troca);
}

QString JuntaLinhas(const QString& Texto) {
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  QString r;
  // Empty lines still add a space: "a\n\nb" gives "a  b".
  for (const QString& linha : Texto.split(quebra)) r += rtl::Trim(linha) + u' ';
  return rtl::Trim(r);
}

}  // namespace talvo
