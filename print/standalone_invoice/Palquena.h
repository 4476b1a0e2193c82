#pragma once
// What the palquena edition's forms share, its own and those of the companies it hands selections to:
// the header and item statements and the numbering. `marca`: the program mark of palquena's own
// statements; empty on the companies' forms.
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

// The header statement: the entity's name, its optional side, the rural property's registration and, for
// an invoice of a rural property, `enderecoPropriedade` as the customer's address.
TTextoSql CabecalhoPalquena(const QString& marca, const QString& enderecoPropriedade);
// The items with the product's observation, whether its material is kept by lot, and its line.
QStringList ItensPalquena(const QString& marca);
// The page, the customer's registration as the database formats it, the item statement, and the number
// of an unprinted invoice bound and committed before its layout (never one of six trailing zeros) with
// the printed mark and the customer's state; after the layout the invoice is marked printed once more.
void NumeracaoPalquena(TEdicaoNotaAvulsa& e, const QString& marca);

// Palquena's own blocks, which company 3's form takes one line up.
TTabela TopoPalquena();
TTabela TopoContinuacaoPalquena();
TTabela ItemPalquena();
TTabela FaturaPalquena(int linha, int numero, int vencimento, int valor);
// The struck-out boxes `linhas` lines down (up, when negative), the number at the foot on `linhaPe`.
TTabela RiscosPalquena(int linhas, int linhaPe);
// Palquena's title statement without its program mark.
QStringList FaturasSemMarca();
// A text of the header, its lines joined and accents and symbols mapped, in `pedacos` rows of `largura`
// from the cell's place; condensed when longer than `curta` (0: never).
TCelula TextoSemAcentos(const QString& nome, int linha, int coluna, const QString& campo, int largura, int pedacos,
                        int curta = 0);
TFonte SemAcentos(TFonte fonte);

// Company 3's form.
TEdicaoNotaAvulsa Iltrova();
// Company 7's form.
TEdicaoNotaAvulsa Parvenk();

}  // namespace talvo::avulsa
