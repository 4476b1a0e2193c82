#pragma once
// The amount in words as the pre-printed forms take it: in capitals, cut into rows of the form's width,
// each row without accents or symbols.
#include <QString>
#include <QStringList>

namespace talvo {

// The words of an amount in capitals, accented letters included; empty for 0.
QString ExtensoEmMaiusculas(double valor);

// The rows of `largura` characters taken off the front of the words while any text is left; at most
// `maximo` of them when it is above 0.
QStringList FatiasDoExtenso(const QString& palavras, int largura, int maximo = 0);

}  // namespace talvo
