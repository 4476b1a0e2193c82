#pragma once
// Trade bills as plain text: every title of the host's title query becomes 36 lines at fixed columns,
// after the printer's condensed mode (ESC SI); the file ends with ESC DC2 and goes to the printer.
#include "print/common/CellTable.h"

#include <vector>

namespace host {
class TF_Nota_Faturada;
}

namespace talvo::duplicata {

// A run of blanks, then the source's text.
struct TTrecho {
  int Brancos = 0;
  TFonte Fonte;
};
struct TLinhaTexto {
  int Linha = 0;
  std::vector<TTrecho> Trechos;
};
using TLayoutTexto = std::vector<TLinhaTexto>;

// The field without blanks at either end.
TFonte SemEspacos(const QString& campo);
// Invoice number, amount, title number and due date, after the margin.
std::vector<TTrecho> Valores(int margem, int antesDoVencimento);
// The three rows of the amount in words, upper-cased, from that line on, after the margin.
TLayoutTexto LinhasExtenso(const host::TF_Nota_Faturada& f, int linha, int margem);
// The layout's lines, then those.
TLayoutTexto operator+(TLayoutTexto linhas, const TLayoutTexto& mais);

// The titles of the selected invoices from the form's SqlDuplicata, or the merchant bills; each title
// written is marked printed.
void ImprimeDuplicatasDasNotas(host::TF_Nota_Faturada& f, const TLayoutTexto& layout);
// The rows of the opened title query; each title written is marked printed when asked.
void ImprimeDuplicatasTexto(host::TF_Nota_Faturada& f, db::TQuery& titulos, const TLayoutTexto& layout,
                            bool marcaImpressas);

}  // namespace talvo::duplicata
