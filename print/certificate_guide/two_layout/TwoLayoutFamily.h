#pragma once
// The two-layout family of certificates and guides: the invoice's products choose the edible or the
// inedible layout of the edition's pre-printed form; each page takes up to C item rows from line F,
// the observations take 8 rows at most at the bottom of the item area of the first and the last page,
// empty item lines are struck out, and every page ends with a footer of that page's totals.
//
// The host owns the report: it has opened it before the call and closes it after. A print starts on
// the current page, adds lines and pages, and on any exception leaves the report open as it stands.
//
// An edition is data: its edible-check statement, two layouts, the observation width and, for the
// editions that set one, the page geometry.
#include "platform/rdprint/Geometry.h"
#include "print/certificate_guide/CertificateCells.h"
#include "print/certificate_guide/ProductsCheck.h"
#include "print/common/LayoutCheck.h"

#include <optional>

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

// How the last page closes: the family's strike-out rows down to R and the observations below them, or
// the observations right after the last item (on further pages once the item area is used) and one
// strike-out row below them.
enum class TFecho { Familia, ObservacoesAposItens };

struct TFormaCertificado {
  int PrimeiraLinha;     // F
  int Capacidade;        // C, the item rows of a page
  int Deslocamento = 0;  // columns added to every column of the layout
  TTabela Item;          // at line 0: the item row's line
  int ColunaObservacao;  // observation rows
  int ColunaRisco;       // strike-out rows of "x"
  TRodapes Rodape;
  TFecho Fecho = TFecho::Familia;
};

// The page geometry an edition sets on the report before it prints, and leaves so.
struct TPaginaCertificado {
  int Linhas;
  rdprint::TTamanhoQteLPP Lpp;
};

struct TEdicaoDuasFormas {
  QString PrimeiraLinhaConsulta;  // the edible check's first line
  TFormaCertificado Comestivel;
  TFormaCertificado NaoComestivel = {};
  int LarguraObservacao = 120;  // characters of an observation row, and of a strike-out row
  std::optional<TPaginaCertificado> Pagina = {};
  std::vector<std::pair<QString, QString>> Sobreposicoes = {};  // cells that never print together
};

// The edition's layout for the layout check: the edible form's item rows and final footer in full; the
// rows printed in place of items, the other footer copies and the inedible form against the page only.
TLeiaute Leiaute(const TEdicaoDuasFormas& edicao);
// One form of it, every table in full, for checking each form on its own.
TLeiaute Leiaute(const TEdicaoDuasFormas& edicao, const TFormaCertificado& forma);

// The observation rows reserved at the bottom of the first page's item area for a text of n characters:
// 0 for none, up to 8 rows of `largura`; a longer text reserves none and follows the items.
int LinhasReservadas(int n, int largura);

// Prints the document of the host's form with an edition. `form` is the host's variable. Refuses with
// "Não há produtos para imprimir!" (then the silent abort) before anything is printed when the
// invoice has no item row or no item with a product.
void ImprimeDuasFormas(const TEdicaoDuasFormas& edicao, TFormulario*& form);

// The routine of an edition: its descriptor, made on the first print, printed.
template <TEdicaoDuasFormas (*Descritor)()>
void ImprimeEdicao(TFormulario*& form) {
  static const TEdicaoDuasFormas edicao = Descritor();
  ImprimeDuasFormas(edicao, form);
}

}  // namespace talvo::certificado
