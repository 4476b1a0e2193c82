/*
 * Implements the simple search dialog. The caller writes a statement using the parameter
 * WordSearch into Query, sets WordSearch and ResultField, and calls Open. FormShow and Pesquisa
 * both go through DefineParametro, which turns the edit's text and the chosen radio mode into a
 * pattern with % wildcards, and then through ReabreQuery. After OK, Open copies the whole current
 * row into Results for GetResults. Clicking a column title rewrites the SQL through
 * OrdenaPorColunaSql and puts the previous text back if reopening throws.
 */
#include "interactive_forms/PesquisaGlobal.h"

#include "interactive_forms/SearchSql.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvo::forms {

namespace {

// Each button is added to `pai`'s layout, so `pai` must already have one.
QRadioButton* Modo(QWidget* pai, const QString& nome, const QString& texto, const QString& dica) {
  auto* botao = new QRadioButton(texto, pai);
  botao->setObjectName(nome);
  botao->setToolTip(dica);
  pai->layout()->addWidget(botao);
  return botao;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(rtl::TComponent* owner, const QString& name) : TF_PesquisaBase(owner, name) {
  B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), LinhaPesquisa);
  B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
  LinhaPesquisa->layout()->addWidget(B_Pesquisa);
  // Pesquisar2 is another name for the base's Localizar1 action, not a new action; renaming it
  // renames that action.
  Pesquisar2 = Localizar1;
  Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));

  auto* modos = new QWidget(Panel1);
  modos->setLayout(new QHBoxLayout);
  modos->layout()->addWidget(new QLabel(QStringLiteral("Modo de Pesquisa:"), modos));
  RadioButton1 = Modo(modos, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"),
                      QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
  RadioButton2 = Modo(modos, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"),
                      QStringLiteral("Considera o início do campo para executar a pesquisa"));
  RadioButton3 = Modo(modos, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"),
                      QStringLiteral("Considera o final do campo para executar a pesquisa"));
  RadioButton1->setChecked(true);
  Panel1->layout()->addWidget(modos);

  connect(B_Pesquisa, &QPushButton::clicked, this, [this] { ExecutaPesquisa(); });
  // Title clicks sort through Evento; OrdenaPorColuna ignores columns out of range.
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int coluna) { Evento([this, coluna] { OrdenaPorColuna(DBGrid1, coluna); }); });
}

// The text is trimmed, upper-cased and wrapped by mode: "abc " gives "%ABC%" with Conteúdo, "ABC%"
// with Iniciado por and "%ABC" with Finalizado por.
void TF_PesquisaGlobal::DefineParametro() {
  const QString texto = rtl::Trim(rtl::UpperCase(Word_Search->text()));
  QString valor = QLatin1Char('%') + texto + QLatin1Char('%');
  if (RadioButton2->isChecked())
    valor = texto + QLatin1Char('%');
  else if (RadioButton3->isChecked())
    valor = QLatin1Char('%') + texto;
  Query->ParamByName(QStringLiteral("WordSearch")).SetAsString(valor);
}

void TF_PesquisaGlobal::FormShow() {
  // Without WordSearch the panel is hidden, F3 is disabled, and the query opens with whatever
  // parameters the caller left. With WordSearch, the cleared edit sets the parameter before the
  // first open.
  Pesquisar1->setEnabled(WordSearch);
  Word_Search->clear();
  Panel1->setVisible(WordSearch);
  if (WordSearch) DefineParametro();
  ReabreQuery();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
  TF_PesquisaBase::showEvent(event);
  // Focus moves to the edit only after the base's showEvent has run.
  if (WordSearch) Word_Search->setFocus();
}

void TF_PesquisaGlobal::Pesquisa() {
  DefineParametro();
  ReabreQuery();
}

rtl::Variant TF_PesquisaGlobal::Open() {
  rtl::Variant resultado = rtl::Variant::Null();
  // ResultField counts from 1 and ValorAtual from 0, so ResultField 1 reads column 0. Results is
  // refilled only on OK, so after a cancel it still holds the last confirmed row.
  if (ShowModal() == ui::mrOk) {
    resultado = ValorAtual(ResultField - 1);
    Results.clear();
    for (int i = 0; i < DBGrid1->Modelo()->columnCount(); ++i) Results << ValorAtual(i);
  }
  // The query is closed on both the OK and the cancel paths.
  Query->Close();
  return resultado;
}

rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
  // Index 1 maps to Results[0]. Zero, negative values and values past the stored count give Null.
  if (index < 1 || index > Results.size()) return rtl::Variant::Null();
  return Results.at(index - 1);
}

void TF_PesquisaGlobal::OrdenaPorColuna(QueryGrid* grid, int column) {
  // Clicks from another grid or for out-of-range columns are ignored.
  if (grid != DBGrid1 || column < 0 || column >= grid->Modelo()->columnCount()) return;
  CursorEspera espera;
  // The old text is saved first so that a failing reopen can restore and reopen the last working
  // statement before rtl::Abort.
  const QString anterior = Query->SQL().Text();
  const QString novo = OrdenaPorColunaSql(anterior, grid->Modelo()->Colunas().at(column));
  try {
    Query->SQL().Clear();
    Query->SQL().Add(novo);
    ReabreQuery();
  } catch (const rtl::Exception&) {
    ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::mtError, ui::mbOK);
    Query->SQL().SetText(anterior);
    ReabreQuery();
    rtl::Abort();
  }
}

}  // namespace talvo::forms
