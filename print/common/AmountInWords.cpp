/*
 * Builds an amount in words in capitals and cuts it into fixed-width rows with accents and symbols
 * removed.
 */
#include "print/common/AmountInWords.h"

#include "core/Extenso.h"
#include "core/TextRoutines.h"

namespace talvo {

QString ExtensoEmMaiusculas(double valor) {
  TExtenso extenso;
  extenso.SetValue(valor);
  return extenso.Text().toUpper();
}

QStringList FatiasDoExtenso(const QString& palavras, int largura, int maximo) {
  QStringList fatias;
  QString resto = palavras;
  // A remainder of blanks only ends the loop, so trailing spaces never make a row.
  while (!resto.trimmed().isEmpty() && (maximo <= 0 || fatias.size() < maximo)) {
    fatias << RemoveAcentosSimbolos(resto.left(largura));
    resto.remove(0, largura);
  }
  return fatias;
}

}  // namespace talvo
