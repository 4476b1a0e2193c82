#pragma once
// Bank slips printed as text on the bank's own pre-printed paper, one page per receivable title of the
// host's titles dataset, all in one report. Each title gets the bank's slip number (consecutive from the
// dataset's first number) and the printed state, committed together once the slips have been accepted
// for printing; a cancelled printer dialog or a failed output writes nothing.
#include "platform/rdprint/Geometry.h"
#include "print/common/CellTable.h"
#include "print/common/LayoutCheck.h"
#include "print/common/ReportCycle.h"

#include <optional>

namespace db {
class TQuery;
}
namespace rdprint {
class TRDprint;
}

namespace talvo::boleto {

// The slip paper's page: 82 columns at 12 characters per inch, the layout's lines.
TGeometria PapelBoleto(int linhas, std::optional<rdprint::TTamanhoQteLPP> lpp = std::nullopt);

// Where the invoice numbers of a title are printed: the first slice of the text on the first line, the
// rest on the second.
struct TObservacoesNota {
  int Linha1 = 0;
  int Linha2 = 0;
  int Coluna = 1;
  int Estilo = 0;  // style set of ImpF; 0 prints in the default pitch
};

struct TLayoutBoleto {
  std::optional<TGeometria> Geometria = {};  // none: the component as the host left it
  TTabela Celulas;                           // the slip number is the document's number
  std::optional<TObservacoesNota> Observacoes = {};
};

void ImprimeBoletos(const TLayoutBoleto& layout, db::TQuery& titulos, rdprint::TRDprint& rd);
// The slip's cells where they print, for the layout check; a slip without a page of its own on the page
// the host's component starts with.
TLeiaute Leiaute(const TLayoutBoleto& layout);

// Sources of the slip texts.
TFonte ComoNumero(const QString& campo);  // "1.234,50"
TFonte ComoMoeda(const QString& campo);   // "R$ 1.234,50"
QString EmMoeda(double valor);
TFonte NumeroBoleto();  // "1.500"
// The texts of the sources one after the other.
TFonte Concatena(std::vector<TFonte> partes);

// The invoice numbers of a title, "Nota Fiscal: 1234/1235", when the configuration names a
// cooperative; empty otherwise.
QString ObservacoesNota(double sequencialTitulo);

}  // namespace talvo::boleto
