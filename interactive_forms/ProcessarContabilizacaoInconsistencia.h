#pragma once
// The list of the accounting inconsistencies that the online accounting of a document found, which the
// library's error handler shows in place of the error form, and its printed report.

#include "interactive_forms/SingleForm5.h"

namespace db {
class TQuery;
}
namespace report {
class TReport;
class TLabel;
}  // namespace report

namespace talvo::forms {

class QueryGrid;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  Q_OBJECT
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* owner);

  QPushButton* B_Imprime;
  QueryGrid* cxGrid1;
  db::TQuery* Q_Inconsistencia;
  report::TReport* Relatorio;  // one detail band per row of Q_Inconsistencia
  report::TLabel* pplbEmpresa;
  report::TLabel* pplbPeriodo;
  QString sEmpresaContabil;
  QString sPeriodoContabil;

  // Closes and opens the list again; a list not shown yet takes the size that shows it.
  void Reabre();

 protected:
  void FormCreate() override;
  void B_ImprimeClick();
  void RelatorioBeforePrint();

 private:
  // Wide enough for every column and tall enough for every row, within the screen; when the columns are
  // wider than the screen, the description wraps in its cells.
  void TamanhoInicial();
};

// The report's bands over the form's query; the header's company and period labels are returned in
// `empresa` and `periodo`.
report::TReport* MontaRelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia& lista,
                                               report::TLabel*& empresa, report::TLabel*& periodo);

// The list while the error handler shows it.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

// What the error handler does with the list: creates it with the application object as owner, reads
// the table again, shows the list modally when it has rows, and releases it, also on a failure.
void MostraInconsistenciasContabeis();

}  // namespace talvo::forms
