#pragma once
// The small layout routines of the invoice prints, once, with the parameters each edition gives them.
#include "core/TextRoutines.h"
#include "print/common/CellTable.h"

#include <functional>

#include <QString>
#include <QStringList>

namespace talvo {

// Spaces before a number already formatted with a mask, up to the width; nothing is cut.
inline QString CompletaEspacos(const QString& texto, int largura) { return CompletaEspacosEsquerda(texto, largura); }

// The observation slicer: the text, its lines joined, in up to three pieces (characters 1 to Limites[0],
// then up to Limites[1], then up to Limites[2]) on consecutive lines at their columns. Characters after
// the last bound are not printed.
struct TFatiasObservacao {
  int Limites[3];
  int Colunas[3];
  bool Conta;      // each piece printed takes an item line of the document
  int Estilo = 0;  // style set of ImpF; 0 prints in the default pitch
};
// Three pieces of `largura` characters at one column, counted: the common form.
TFatiasObservacao FatiasIguais(int largura, int coluna);

// Prints the pieces from the document's line counter on, advancing it once per piece printed.
void ImprimeObservacao(const QString& texto, TDocumentoImpresso& documento, const TFatiasObservacao& fatias);

// The multi-line printer: the text without accents or symbols, one line per carriage return, at a
// column, from the line counter on; the counter is left on the last line printed.
struct TMultilinha {
  int Coluna;
  bool Conta;                      // each further line takes an item line of the document
  std::function<int()> Proxima{};  // set: the line of each further line (a form that runs on over pages)
};
void ImprimeTextoMultilinha(const QString& texto, TDocumentoImpresso& documento, const TMultilinha& multilinha);

// An item's DESCRICAO as the item rows print it: accents and symbols mapped, its lines joined.
QString DescricaoDoItem(db::TQuery& item);

// The text as lines of at most `largura` characters, each ended at the last blank or tab that keeps it
// within them (the blank stays at its end); nothing breaks between a pair of quotes, and a word longer
// than the width stays whole on a line of its own.
QStringList QuebraEmLinhas(const QString& texto, int largura);

}  // namespace talvo
