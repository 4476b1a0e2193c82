/*
 * Shows the rows of the accounting inconsistency table in a grid and prints them as a report. The
 * constructor sets up the grid's six columns with a row count in the footer, sets the query's SQL,
 * and builds the report, keeping its company and period labels. It then reads the table once and
 * sizes the window. FormCreate fills the company and period strings, which RelatorioBeforePrint
 * copies into those labels just before printing. MostraInconsistenciasContabeis reads the table
 * again and shows the form modally only when rows were found, with the global pointer set for that
 * time.
 */
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"

#include "core/SharedDb.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/db/Query.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

namespace talvo::forms {

// Set only while MostraInconsistenciasContabeis runs; its local guard puts it back to null.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")) {
  setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
  B_Imprime =
      AddToolButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
  connect(B_Imprime, &QPushButton::clicked, this, [this] { Evento([this] { B_ImprimeClick(); }); });
  auto* corpo = new QVBoxLayout(Corpo);
  cxGrid1 = new QueryGrid(Corpo);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  // The grid shows these fields in this order and hides the rest; DESCRICAO is the first 250
  // characters of the error text, while the report prints the whole DESCRICAO_ERRO.
  cxGrid1->DefineColunas({{"CODIGO_EMPRESA", "Empresa"},
                          {"DATA", "Data"},
                          {"CHAVE", "Chave"},
                          {"ESPECIE", "Espécie"},
                          {"DOCUMENTO", "Documento"},
                          {"DESCRICAO", "Descrição"}});
  // Counts the rows under the company column; having a footer also gives the grid its footer line.
  cxGrid1->Modelo()->DefineRodape(QStringLiteral("CODIGO_EMPRESA"),
                                  {QueryModel::Rodape::Contagem, QStringLiteral("Total:,0")});
  cxGrid1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  corpo->addWidget(cxGrid1);
  Q_Inconsistencia = new db::TQuery(this);
  Q_Inconsistencia->SetDatabaseName(QStringLiteral("Data_Base"));
  Q_Inconsistencia->SQL().SetText(QStringList{"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                                              "  from talvo_fis.inconsistencia_contabilizacao i", "order by i.data,",
                                              "         i.especie"}
                                      .join(u'\n'));
  // The report reads this same query; its two header labels come back through the reference
  // parameters.
  Relatorio = MontaRelatorioInconsistencias(*this, pplbEmpresa, pplbPeriodo);
  Relatorio->BeforePrint = [this] { RelatorioBeforePrint(); };
  // Read before the window is shown, so Reabre sizes the window to the rows.
  Reabre();
  // The base runs its own creation from its constructor, before this form exists.
  TF_ProcessarContabilizacaoInconsistencia::FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
  TF_Single_Form5::FormCreate();
  // Kept on the form and copied into the labels only in RelatorioBeforePrint, so they must be set
  // before any print.
  sEmpresaContabil = NomeDaEmpresa(EmpresaCorrente().AsDouble());
  const QString hoje = rtl::DateToStr(DataServidor());
  // The period is the server's current date at both ends, in the form "D a D".
  sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() { Relatorio->Print(); }

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
  pplbEmpresa->Caption = sEmpresaContabil;
  pplbPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::Reabre() {
  Q_Inconsistencia->Close();
  Q_Inconsistencia->Open();
  cxGrid1->Mostra(*Q_Inconsistencia);
  // Only a hidden form is resized, so reading again while the form is shown keeps the size the
  // user gave it.
  if (!isVisible()) TamanhoInicial();
}

void TF_ProcessarContabilizacaoInconsistencia::TamanhoInicial() {
  // Falls back to the primary screen when the widget has no screen yet.
  const QSize tela = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry().size();
  // How many pixels the window, sized to the grid, is wider than the available screen.
  const int excesso = sizeHint().width() - tela.width();
  if (excesso > 0) {
    const int descricao = cxGrid1->Modelo()->Coluna(QStringLiteral("DESCRICAO"));
    // Only the description column is narrowed by the excess, and never below its header's hint;
    // e.g. an excess of 200 and a 700-wide description give 500, unless the header needs more.
    // Rows are then resized so the wrapped text fits.
    cxGrid1->setColumnWidth(descricao, qMax(cxGrid1->horizontalHeader()->sectionSizeHint(descricao),
                                            cxGrid1->columnWidth(descricao) - excesso));
    cxGrid1->resizeRowsToContents();
  }
  // Clamped to the screen in both directions.
  resize(sizeHint().boundedTo(tela));
}

void MostraInconsistenciasContabeis() {
  // The unique_ptr deletes the form on return or on an exception, whatever its owner.
  std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> lista(
      new TF_ProcessarContabilizacaoInconsistencia(&ui::Application()));
  F_ProcessarContabilizacaoInconsistencia = lista.get();
  // Declared after lista, so it is destroyed first: the global is null before the form is deleted.
  struct Esquece {
    ~Esquece() { F_ProcessarContabilizacaoInconsistencia = nullptr; }
  } esquece;
  lista->Reabre();
  // An empty table shows nothing; this second read takes the table as it is at the moment of
  // showing.
  if (!lista->Q_Inconsistencia->IsEmpty()) lista->ShowModal();
}

}  // namespace talvo::forms
