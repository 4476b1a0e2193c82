#pragma once
// The two-layout family of certificates and guides: the invoice's products choose the edible or the
// inedible layout of the edition's pre-printed form; each page takes up to C item rows from line F,
// the observations take 8 rows at most at the bottom of the item area of the first and the last page,
// empty item lines are struck out, and every page ends with a footer of that page's totals.
//
// The host owns the report: it has opened it before the call and closes it after. A print starts on
// the current page, adds lines and pages, and on any exception leaves the report open as it stands.
//
// An edition is data: its edible-check statement, two layouts and the observation width.
#include "print/certificate_guide/CertificateCells.h"

namespace talvo::certificado {

// Where a footer is printed: at a page break between items, on a page that only continues the
// observations, after the document's last line.
enum class TCopiaRodape { Quebra, Continuacao, Final };

struct TRodapes {
  TTabela Quebra, Continuacao, Final;
  const TTabela& De(TCopiaRodape copia) const;
};
// The one footer that every copy prints.
TRodapes MesmoRodape(const TTabela& rodape);

struct TFormaCertificado {
  int PrimeiraLinha;     // F
  int Capacidade;        // C, the item rows of a page
  int Deslocamento = 0;  // columns added to every column of the layout
  TTabela Item;          // at line 0: the item row's line
  int ColunaObservacao;  // observation rows
  int ColunaRisco;       // strike-out rows of "x"
  TRodapes Rodape;
};

struct TEdicaoDuasFormas {
  QString PrimeiraLinhaConsulta;  // the edible check's first line
  TFormaCertificado Comestivel;
  TFormaCertificado NaoComestivel;
  int LarguraObservacao = 120;  // characters of an observation row, and of a strike-out row
};

// The edible check's first line without a program mark.
extern const char* const ConsultaComestivel;

// The observation rows reserved at the bottom of the first page's item area for a text of n characters:
// 0 for none, up to 8 rows of `largura`; a longer text reserves none and follows the items.
int LinhasReservadas(int n, int largura);

// Prints the document of the host's form with an edition. `form` is the host's variable. Refuses with
// "Não há produtos para imprimir!" (then the silent abort) before anything is printed when the
// invoice has no item row or no item with a product.
void ImprimeDuasFormas(const TEdicaoDuasFormas& edicao, TFormulario*& form);

}  // namespace talvo::certificado
