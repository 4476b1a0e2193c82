#pragma once
// The one vocabulary of the forms' cells: every name a cell of a plant's form, an edition, a bank slip or
// a trade bill may have ("block.cell"), so that the same box has the same name on every form and a move,
// a declaration, a test or a reader of the cells dump names it alike. The layout check refuses a cell
// named outside it.
#include <QString>
#include <QStringList>

namespace talvo {

// True for a name of the vocabulary, or "riscos." and one: a struck-out box is named as the cell whose
// place it covers, or as that cell in the block of the strike-outs.
bool NomeDoVocabulario(const QString& nome);
// Every name of the vocabulary, sorted.
QStringList NomesDoVocabulario();
// The names of the vocabulary that no table of a form's layout holds (texts a frame places by itself, the
// cells of a table a block prints by itself), sorted.
QStringList NomesForaDosLeiautes();

}  // namespace talvo
