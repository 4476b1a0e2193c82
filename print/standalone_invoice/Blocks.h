#pragma once
// The sources and lower blocks the standalone editions share, with the positions each edition gives.
#include "print/common/ContinuationPage.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/common/TaxBlocks.h"
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

// The total carried out at column 28 of the line after a page's last row and brought in at column 10 of
// the next page's first, on the forms whose rows run on (caldrix, ombrela).
inline const TTransporte TransporteCorrido{28,
                                           10,
                                           QStringLiteral("##,###,##0.00"),
                                           MascaraDinheiro,
                                           QStringLiteral("A TRANSPORTAR....    "),
                                           QStringLiteral("DE TRANSPORTE .....  ")};

// The customer's state registration as the edition reads it; "ISENTO" for a foreign customer.
TFonte InscricaoCliente();
// The customer's state registration as the edition reads it, for every kind of customer.
TFonte InscricaoLida();
// The nature of operation's code, "-" and its description, the first 25 characters of them.
TFonte NaturezaComCodigoCortada();
// The workstation's time of day in the long time format.
TFonte HoraDaEstacao();
// The freight paid by the buyer (TIPO_FRETE 2); "0,00" otherwise.
TFonte FretePorContaDoComprador();
// A field through a mask, then padded on the left to a width (nothing cut).
TCelula Numero(const QString& nome, int linha, int coluna, const QString& campo, const QString& mascara, int largura);

// The non-empty pieces of `largura` characters of a text (its first `pedacos`), one per line from
// `linha` at `coluna`, in the style set when one is given. Returns the line after the last piece printed.
int ImprimePedacos(rdprint::TRDprint& rd, const QString& texto, int linha, int coluna, int largura, int pedacos,
                   int estilo = 0);

// The additional observations, their lines joined, in `pedacos` pieces of `largura` from `linha`, when
// the invoice has them; returns the line after the last piece printed.
int ImprimeObservacoesAdicionais(const TNotaAvulsa& nota, int linha, int coluna, int largura, int pedacos = 6,
                                 int estilo = 0);

// The lower blocks as cells: the additional observations in rows of `largura`, the ICMS summary of the
// invoice's taxes, the NCM legend of its items.
TCelula ObservacoesAdicionais(int linha, int coluna, int largura, int pedacos = 6, int estilo = 0);
// The body observation, its lines joined, in `pedacos` pieces of `largura` from `linha`, or from the
// line after the item area's last row when the rows reached `linha`.
TCelula ObservacoesCorpo(int linha, int coluna, int largura, int pedacos);
// The invoice's total in words, in capitals without accents, in rows of `largura` from `linha` on, as
// many as the words take.
TCelula ExtensoEmLinhas(int linha, int coluna, int largura = 80);
TCelula ResumoIcms(int linha, int coluna, TResumoICMS forma);
TCelula LegendaNcm(int linha, int coluna, int maximo = MaximoLegendaNcm, int porLinha = 4);

// The titles flowing along the lines from `linha`, `coluna`: each one text (number, due date, value),
// `intervalo` columns after the one before it, or at `coluna` of the next line when it would end past
// `margem`. As many as there are.
TCelula FaturasCorridas(int linha, int coluna, int margem, int intervalo);

// A title slot of the canonical forms: number on `linha`, due date two lines and value three lines
// below, each right-justified to 20 at `coluna`.
TTabela FaturaCanonica(int linha, int coluna);

}  // namespace talvo::avulsa
