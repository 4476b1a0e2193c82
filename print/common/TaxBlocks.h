#pragma once
// The tax blocks of the invoice forms, placed as blocks of a table: the ICMS summary, the NCM legend
// and the tax price list. Each family opens the rows; the block lays them out from its place.
#include "print/common/CellTable.h"

#include <array>
#include <functional>
#include <limits>

namespace talvo {

inline const QString TituloResumoICMS = QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");

// The ICMS summary: the heading at the block's place (when Titulo), one row per line from PrimeiraLinha
// lines below it, as many as there are; the row's columns are counted from the block's column.
struct TResumoICMS {
  bool Titulo = true;
  int PrimeiraLinha = 1;
  TTabela Linha;
  QString TextoTitulo = TituloResumoICMS;
  bool TituloSemLinhas = false;  // the heading also for an invoice without ICMS rows
};
// The five cells of a summary row: nature, base, observation, tax, rate.
TTabela CelulasResumo(int natureza, int base, int observacao, int imposto, int aliquota);
void ImprimeResumoICMS(db::TQuery& linhas, const TResumoICMS& resumo, const TLinhaFonte& fonte, int linha, int coluna);
// A summary row's cells with amounts taken out of its base and its tax (an invoice's freight and the
// freight's ICMS, where the rows include them).
using TMontante = std::function<double(const TLinhaFonte&)>;
TTabela CelulasResumoMenos(TTabela linha, const TMontante& base, const TMontante& imposto);

// The NCM legend: "code-NCM" of the first eight rows (or `maximo`), four (or `porLinha`) to a line from
// the block's line on, `Passo` columns apart from the block's column, in the style set `estilo` of ImpF.
inline constexpr int MaximoLegendaNcm = 8;
inline constexpr int LegendaNcmSemLimite = std::numeric_limits<int>::max();
void ImprimeLegendaNcm(db::TQuery& codigos, rdprint::TRDprint& rd, int linha, int coluna, int passo = 16,
                       int maximo = MaximoLegendaNcm, int porLinha = 4, int estilo = 0);
// ... at the four columns of a form whose slots are not evenly spaced.
void ImprimeLegendaNcm(db::TQuery& codigos, rdprint::TRDprint& rd, int linha, const std::array<int, 4>& colunas);

// The tax price list: the items whose reference price is above their unit value, at most Maximo:
// "Pauta Fiscal:" at the block's place, the heading under it, the first entry under the heading and
// each later one on the next line, Passo columns further right; what falls beyond the form's last
// column is dropped by the print component.
struct TPautaFiscal {
  int Maximo = 12;
  int Passo = 24;
};
struct TEntradaPauta {
  QString Produto;
  double Preco;
};
void ImprimePautaFiscal(const std::vector<TEntradaPauta>& entradas, const TPautaFiscal& pauta, rdprint::TRDprint& rd,
                        int linha, int coluna);

}  // namespace talvo
