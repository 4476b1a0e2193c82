/*
 * Builds the shared frame of the search dialogs: a query bound to the database name "Data_Base", a
 * grid under a search panel whose row holds the edit, three toolbar buttons, and two menus whose
 * actions carry the keyboard shortcuts. Subclasses write SQL with EscreveSql, refresh the grid
 * with ReabreQuery and read the chosen row with ValorAtual. Their Pesquisa is reached through
 * ExecutaPesquisa, which the search actions call. OK1 and the grid's double click both end in
 * B_OK's click, and B_OK accepts the dialog.
 */
#include "interactive_forms/PesquisaBase.h"

#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::forms {

// Qt keeps override cursors on a stack, so each CursorEspera pushes one wait cursor and its
// destructor pops that same one; nested instances unwind in order.
CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorEspera::~CursorEspera() { QApplication::restoreOverrideCursor(); }

namespace {

// The action goes into the menu for display and onto `alvo` so that its shortcut works. With
// Qt::WidgetShortcut the key fires only while `alvo` has focus. This lets Enter mean OK on the
// grid but Localizar in the search edit.
QAction* Acao(QMenu* menu, const QString& nome, const QString& texto, const QKeySequence& atalho, QWidget* alvo) {
  QAction* acao = menu->addAction(texto);
  acao->setObjectName(nome);
  acao->setShortcut(atalho);
  acao->setShortcutContext(Qt::WidgetShortcut);
  alvo->addAction(acao);
  return acao;
}

}  // namespace

TF_PesquisaBase::TF_PesquisaBase(rtl::TComponent* owner, const QString& name)
    : TF_Global_Form5(owner, name), Query(new db::TQuery) {
  setWindowTitle(QStringLiteral("Pesquisa "));
  Query->SetDatabaseName(QStringLiteral("Data_Base"));
  B_OK = AddToolButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = AddToolButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Tabela = AddToolButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  // B_Tabela starts hidden and has no connection in this class.
  B_Tabela->setVisible(false);

  auto* corpo = new QVBoxLayout(Corpo);
  Panel1 = new QWidget(Corpo);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* painel = new QVBoxLayout(Panel1);
  LinhaPesquisa = new QWidget(Panel1);
  auto* linha = new QHBoxLayout(LinhaPesquisa);
  linha->setContentsMargins(0, 0, 0, 0);
  Word_Search = new QLineEdit(LinhaPesquisa);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  linha->addWidget(Word_Search, 1);
  painel->addWidget(LinhaPesquisa);
  corpo->addWidget(Panel1);
  // The grid gets stretch 1, so it takes whatever height the search panel leaves.
  DBGrid1 = new QueryGrid(Corpo);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  corpo->addWidget(DBGrid1, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Pesquisar1 = Acao(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("Pesquisar"), Qt::Key_F3, DBGrid1);
  OK1 = Acao(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), Qt::Key_Return, DBGrid1);
  Cancela1 = Acao(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), Qt::Key_Escape, DBGrid1);
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Localizar1 =
      Acao(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), Qt::Key_Return, Word_Search);

  connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
  connect(Cancela1, &QAction::triggered, this, &QDialog::reject);
  // OK1 and the double click call B_OK->click() rather than accept(), so B_OK's state and
  // connections govern them too; for example, a disabled B_OK ignores click().
  connect(OK1, &QAction::triggered, B_OK, &QPushButton::click);
  connect(DBGrid1, &QTableView::doubleClicked, B_OK, &QPushButton::click);
  connect(Pesquisar1, &QAction::triggered, this, [this] { ExecutaPesquisa(); });
  // Enter in the search edit runs the search and then moves focus to the grid, so a second Enter
  // hits OK1 and confirms the current row.
  connect(Localizar1, &QAction::triggered, this, [this] {
    ExecutaPesquisa();
    DBGrid1->setFocus();
  });
}

// Query is a plain pointer created in the constructor, not a Qt child, so it is deleted here.
TF_PesquisaBase::~TF_PesquisaBase() { delete Query; }

void TF_PesquisaBase::ExecutaPesquisa() {
  Evento([this] { Pesquisa(); });
}

// Close before Open makes the statement run again with the current SQL and parameters even when
// the query is already open. The grid then rebuilds from it, hiding the columns in `ocultas`.
void TF_PesquisaBase::ReabreQuery(const QStringList& ocultas) {
  Query->Close();
  Query->Open();
  DBGrid1->Mostra(*Query, ocultas);
}

void TF_PesquisaBase::EscreveSql(const QStringList& linhas) {
  Query->SQL().Clear();
  for (const QString& linha : linhas) Query->SQL().Add(linha);
}

rtl::Variant TF_PesquisaBase::ValorAtual(int coluna) const {
  const int linha = DBGrid1->LinhaAtual();
  // Null when the grid has no current row (LinhaAtual below 0) or the column is out of range; for
  // example, coluna 5 with 5 columns.
  if (linha < 0 || coluna < 0 || coluna >= DBGrid1->Modelo()->columnCount()) return rtl::Variant::Null();
  return DBGrid1->Modelo()->Valor(linha, coluna);
}

}  // namespace talvo::forms
