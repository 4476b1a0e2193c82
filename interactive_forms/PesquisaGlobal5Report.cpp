/*
 * Implements the report-filter search. The caller fills parametrosPesquisa and calls Open, which
 * builds the query from the caller's Sql wrapped as derived table T, sets up the active-filter and
 * multi-select panels, and shows the dialog. Each Pesquisa rebuilds the SQL in PreparaConsulta,
 * appends the column condition and the active/inactive clause, reopens, and reapplies the layout
 * in MontaColunas. In multi-select, the SEL column holds 1 for ticked rows, set by the buttons and
 * double clicks. Open resets parametrosPesquisa when it finishes, so the caller must fill it again
 * before the next call.
 */
#include "interactive_forms/PesquisaGlobal5Report.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::forms {

namespace {

// The caption and the tooltip are the same text.
QPushButton* Botao(QWidget* painel, const QString& nome, const QString& dica) {
  auto* botao = new QPushButton(dica, painel);
  botao->setObjectName(nome);
  botao->setToolTip(dica);
  painel->layout()->addWidget(botao);
  return botao;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(rtl::TComponent* owner, const QString& name)
    : TF_PesquisaGlobal5(owner, name), cxGrid1(DBGrid1) {
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  pnlAtivo = new QWidget(Panel1);
  pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
  pnlAtivo->setLayout(new QHBoxLayout);
  chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
  chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
  chkAtivos->setChecked(true);
  chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
  chkInativos->setObjectName(QStringLiteral("chkInativos"));
  pnlAtivo->layout()->addWidget(chkAtivos);
  pnlAtivo->layout()->addWidget(chkInativos);
  Panel1->layout()->addWidget(pnlAtivo);
  pnlMultiplasSelecao = new QWidget(Panel1);
  pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
  pnlMultiplasSelecao->setLayout(new QHBoxLayout);
  b_SelecionarTodos =
      Botao(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
  b_DesmarcarTodos = Botao(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  b_InverterSelecao =
      Botao(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
  Panel1->layout()->addWidget(pnlMultiplasSelecao);

  // Each button runs MarcaLinhas through Evento.
  connect(b_SelecionarTodos, &QPushButton::clicked, this, [this] { Evento([this] { MarcaLinhas(Marca::Todos); }); });
  connect(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { Evento([this] { MarcaLinhas(Marca::Nenhum); }); });
  connect(b_InverterSelecao, &QPushButton::clicked, this, [this] { Evento([this] { MarcaLinhas(Marca::Inverte); }); });
  // Toggling a box reruns the search only while mostrandoDialogo_ is set. FormShow clears the flag
  // while it resets the boxes, so those resets do not trigger searches.
  for (QCheckBox* caixa : {chkAtivos, chkInativos})
    connect(caixa, &QCheckBox::toggled, this, [this] {
      if (mostrandoDialogo_) ExecutaPesquisa();
    });
  // A double click ticks the row before the base's double click confirms it.
  disconnect(DBGrid1, &QTableView::doubleClicked, nullptr, nullptr);
  connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
    // In multi-select, a double click writes 1 into that row's SEL before confirming; in single
    // select it only confirms.
    if (parametrosPesquisa.utilizaMultiplasSelecao && colunaSel_ >= 0 && indice.isValid())
      DBGrid1->Modelo()->DefineValor(indice.row(), colunaSel_, rtl::Variant(qint32(1)));
    B_OK->click();
  });
  // The defaults are ResultField 1, DefaultField 2, DefaultOperator 3, word search and no
  // multi-select.
  InicializaParametros();
}

void TF_PesquisaGlobal5Report::InicializaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

void TF_PesquisaGlobal5Report::PreparaConsulta() {
  Query->Close();
  // The text is always rebuilt from parametrosPesquisa.Sql: the statement as derived table T,
  // followed by the kMarcaWhere and kMarcaOrderBy lines that the condition code works on.
  linhas_ = {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "), kMarcaWhere,
             kMarcaOrderBy};
  EscreveSql(linhas_);
  // The query is opened once without a condition, so its columns are known to MontaColunas and
  // Open.
  Query->Open();
  MontaColunas();
}

// The grid shows the data columns; "SEL" as the tick column in multi-select, the active column never.
void TF_PesquisaGlobal5Report::MontaColunas() {
  DBGrid1->Mostra(*Query);
  QueryModel* modelo = DBGrid1->Modelo();
  // Columns are looked up by name in the current result; -1 marks one that is absent or not
  // wanted.
  colunaAtivo_ = parametrosPesquisa.nomeCampoAtivo.isEmpty() ? -1 : modelo->Coluna(parametrosPesquisa.nomeCampoAtivo);
  colunaSel_ = parametrosPesquisa.utilizaMultiplasSelecao ? modelo->Coluna(QStringLiteral("SEL")) : -1;
  modelo->DefineColunaMarca(colunaSel_);
  // The model receives the active column only while the active panel is visible.
  modelo->DefineColunaAtivo(pnlAtivo->isVisibleTo(this) ? colunaAtivo_ : -1);
  for (int i = 0; i < modelo->columnCount(); ++i) DBGrid1->setColumnHidden(i, i == colunaAtivo_);
  if (colunaSel_ >= 0) DBGrid1->horizontalHeader()->model()->setHeaderData(colunaSel_, Qt::Horizontal, QString());
  // The booleans count as 1. For example, 6 columns with ATIVO and SEL leave 4 data columns, so
  // columns size to their contents; 3 or fewer stretch to fill the width.
  const int dados = modelo->columnCount() - (colunaAtivo_ >= 0) - (colunaSel_ >= 0);
  DBGrid1->horizontalHeader()->setSectionResizeMode(dados > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
  std::unique_ptr<QStringList> lista;
  try {
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    PreparaConsulta();
    // The active filter is offered only when the result really has such a column.
    if (parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
        parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")) &&
        DBGrid1->Modelo()->Coluna(QStringLiteral("ATIVO")) >= 0)
      parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    // The panel shows whenever a column name is set, whether by the caller or by the detection
    // above.
    pnlAtivo->setVisible(!parametrosPesquisa.nomeCampoAtivo.isEmpty());
    // MontaColunas runs again because colunaAtivo_ and the model's active column depend on
    // nomeCampoAtivo and the panel's visibility, both set just above.
    MontaColunas();
    B_Localiza->setVisible(true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    // Word search is forced on whatever Style holds, so Pesquisa always runs in this dialog.
    pesquisaPorPalavra_ = true;

    ComboBox1->clear();
    // Only data columns are offered. With columns SEL, COD and NOME, the combo lists COD and NOME,
    // so DefaultField 2 would pick NOME.
    for (int i = 0; i < DBGrid1->Modelo()->columnCount(); ++i)
      if (i != colunaAtivo_ && i != colunaSel_) ComboBox1->addItem(DBGrid1->Modelo()->Colunas().at(i));
    ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField.AsInt(rtl::OnNull::Default) - 1);
    ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator.AsInt(rtl::OnNull::Default) - 1);

    if (ShowModal() == ui::mrOk) {
      lista = std::make_unique<QStringList>();
      QueryModel* modelo = DBGrid1->Modelo();
      const int resultado = parametrosPesquisa.ResultField.AsInt(rtl::OnNull::Default);
      if (multipla) {
        // The result column counts from 0 with "SEL" first.
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
          if (modelo->rowCount() == 1 || modelo->Valor(linha, colunaSel_).AsInt(rtl::OnNull::Default) == 1)
            *lista << modelo->Valor(linha, resultado).AsString(rtl::OnNull::Default);
      } else {
        *lista << ValorAtual(resultado - 1).AsString(rtl::OnNull::Default);
      }
    }
    InicializaParametros();
  } catch (const std::exception&) {
    InicializaParametros();
  }
  // The flag is cleared so that later toggles of the boxes do not search while the dialog is
  // closed.
  mostrandoDialogo_ = false;
  Query->Close();
  return lista;
}

void TF_PesquisaGlobal5Report::FormShow() {
  // The boxes are reset with mostrandoDialogo_ false so their toggled signals do not each start a
  // search; one explicit Pesquisa follows.
  mostrandoDialogo_ = false;
  chkInativos->setChecked(false);
  chkAtivos->setChecked(true);
  mostrandoDialogo_ = true;
  Pesquisa();
}

void TF_PesquisaGlobal5Report::Pesquisa() {
  // With the active panel shown, at least one box must be ticked; otherwise the search stops with
  // a message and the grid keeps its rows.
  if (pnlAtivo->isVisibleTo(this) && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
    ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), ui::mtInformation,
                   ui::mbOK);
    return;
  }
  // The SQL starts from fresh lines each time, so conditions from earlier searches do not pile up.
  PreparaConsulta();
  CursorEspera espera;
  const QString valor =
      AplicaPesquisa(linhas_, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(), Modo());
  // The active clause comes after AplicaPesquisa's lines. Only Ativos adds "= 1", only Inativos
  // adds "= 0", and both together add an empty line.
  if (pnlAtivo->isVisibleTo(this)) {
    const QString& ativo = parametrosPesquisa.nomeCampoAtivo;
    if (chkAtivos->isChecked() && !chkInativos->isChecked())
      linhas_ << QStringLiteral(" AND ") + ativo + QStringLiteral(" = 1 ");
    else if (chkInativos->isChecked() && !chkAtivos->isChecked())
      linhas_ << QStringLiteral(" AND ") + ativo + QStringLiteral(" = 0 ");
    else
      linhas_ << QString();
  }
  EscreveSql(linhas_);
  // The parameter is set after the SQL is written and before the reopen.
  Query->ParamByName(kParametroPesquisa).SetAsString(valor);
  Query->Close();
  Query->Open();
  // The layout is reapplied because the reopened grid rebuilds its columns.
  MontaColunas();
  ConfereResultado();
}

// Nothing changes when there are no rows or no SEL column.
void TF_PesquisaGlobal5Report::MarcaLinhas(Marca como) {
  QueryModel* modelo = DBGrid1->Modelo();
  if (modelo->rowCount() == 0 || colunaSel_ < 0) return;
  // The current row is remembered and restored after the loop. With Inverte, a SEL of 1 becomes 0
  // and any other value becomes 1.
  const int marcador = DBGrid1->LinhaAtual();
  for (int linha = 0; linha < modelo->rowCount(); ++linha) {
    int valor = como == Marca::Todos ? 1 : 0;
    if (como == Marca::Inverte) valor = modelo->Valor(linha, colunaSel_).AsInt(rtl::OnNull::Default) == 1 ? 0 : 1;
    modelo->DefineValor(linha, colunaSel_, rtl::Variant(qint32(valor)));
  }
  DBGrid1->VaiPara(marcador);
}

}  // namespace talvo::forms
