/*
 * Builds the dialog frame that the library's forms share and the single-form behaviour layered on
 * it. TF_Global_Form5 stacks a white top panel (tool bar, spacer, line) above the body Corpo. It
 * routes handlers through Evento, so an abort stays silent and other exceptions reach the
 * application object. ShowModal runs FormShow first and uses the result that done stores in
 * fechadoCom_ to skip showing a form already closed. While shown, TF_Single_Form5 filters the
 * application's key presses: Enter moves focus on and F3 clicks a linked lookup button; Escape and
 * the Sair button both lead to B_SairClick.
 */
#include "interactive_forms/SingleForm5.h"

#include "core/SharedDb.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ModalForm.h"
#include "platform/ui/Responder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvo::forms {

namespace {

// A form's window needs the application: made here, before the dialog itself, when the host has none.
QWidget* SemPaiComAplicacao() {
  ui::EnsureQApplication();
  // No parent, so the dialog is a top-level window; the call above is made only for its side
  // effect.
  return nullptr;
}

}  // namespace

TF_Global_Form5::TF_Global_Form5(rtl::TComponent* owner, const QString& name)
    : QDialog(SemPaiComAplicacao()), rtl::TComponent(owner) {
  // Both the Qt object name and the component name are set; showEvent later publishes objectName
  // as the active form.
  setObjectName(name);
  SetName(name);
  setWindowTitle(QStringLiteral("<Inserir um Título>"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel_ToolBar = new QWidget(this);
  Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
  // Without auto-fill the panel would not paint the white Window colour set in its palette.
  Panel_ToolBar->setAutoFillBackground(true);
  QPalette branco = Panel_ToolBar->palette();
  branco.setColor(QPalette::Window, Qt::white);
  Panel_ToolBar->setPalette(branco);
  auto* topo = new QVBoxLayout(Panel_ToolBar);
  topo->setContentsMargins(0, 0, 0, 0);
  Panel_TopToolBar = new QWidget(Panel_ToolBar);
  Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
  auto* barra = new QVBoxLayout(Panel_TopToolBar);
  barra->setContentsMargins(0, 0, 0, 0);
  ToolBar1 = new QToolBar(Panel_TopToolBar);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  barra->addWidget(ToolBar1);
  Panel_Separator_1 = new QWidget(Panel_ToolBar);
  Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
  Panel_Separator_1->setFixedHeight(2);
  Bevel_Panel = new QFrame(Panel_ToolBar);
  Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFrameShape(QFrame::HLine);
  topo->addWidget(Panel_TopToolBar);
  topo->addWidget(Panel_Separator_1);
  topo->addWidget(Bevel_Panel);
  layout->addWidget(Panel_ToolBar);
  Corpo = new QWidget(this);
  // Stretch 1 gives Corpo all spare height, while the tool-bar panel keeps its natural height.
  layout->addWidget(Corpo, 1);
}

QPushButton* TF_Global_Form5::AddToolButton(const QString& name, const QString& caption, const QString& hint) {
  auto* botao = new QPushButton(caption, ToolBar1);
  botao->setObjectName(name);
  botao->setFixedSize(70, 26);
  botao->setToolTip(hint);
  // Not auto-default, so QDialog never turns the focused button into the default one that Enter
  // would press.
  botao->setAutoDefault(false);
  ToolBar1->addWidget(botao);
  return botao;
}

TF_Single_Form5::TF_Single_Form5(rtl::TComponent* owner, const QString& name) : TF_Global_Form5(owner, name) {
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  B_Sair = AddToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
  // The click goes through Evento, so an exception from B_SairClick or an override is handled
  // rather than escaping into Qt.
  connect(B_Sair, &QPushButton::clicked, this, [this] { Evento([this] { B_SairClick(); }); });
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
  Sair1->setObjectName(QStringLiteral("Sair1"));
  Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
  Sair1->setShortcutContext(Qt::WindowShortcut);
  // Added to the form itself, so the Escape shortcut works without the popup menu ever being
  // shown.
  addAction(Sair1);
  // Escape reaches B_SairClick through the button's click, the same path as a mouse click.
  connect(Sair1, &QAction::triggered, B_Sair, &QPushButton::click);
  // Called during construction, so this resolves to this class's FormCreate even where a
  // descendant overrides it.
  FormCreate();
}

TF_Single_Form5::~TF_Single_Form5() {
  // The filter is installed at show; removing it stops the application from passing keys to a
  // destroyed form.
  qApp->removeEventFilter(this);
  FormularioAtivo.clear();
}

void TF_Single_Form5::FormCreate() {
  // Pending events run before the form counts as created.
  QApplication::processEvents();
  FormularioCriado = true;
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
  FormularioAtivo = objectName();
  qApp->installEventFilter(this);  // key preview: the form sees keys before its controls
  TF_Global_Form5::showEvent(event);
}

void TF_Single_Form5::LigaPesquisa(QWidget* edicao, QAbstractButton* botao) { pesquisas_.emplace_back(edicao, botao); }

// A key a child ignores is resent to its parents, each passing this application filter again; the
// focus-widget test handles it once, and the window test leaves other windows' keys alone.
bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && widget == QApplication::focusWidget()) {
      if (tecla == Qt::Key_Return) return FormKeyPress(widget);
      if (tecla == Qt::Key_F3) {
        for (const auto& [edicao, botao] : pesquisas_) {
          // The first pair for this edit wins; a pair whose button was freed has a null pointer
          // and is passed over.
          if (edicao == widget && botao) {
            botao->click();
            return true;
          }
        }
      }
    }
  }
  return TF_Global_Form5::eventFilter(watched, event);
}

bool TF_Single_Form5::FormKeyPress(QWidget* ativo) {
  if (auto* grade = qobject_cast<QTableView*>(ativo)) {
    const QModelIndex atual = grade->currentIndex();
    const int colunas = grade->model() ? grade->model()->columnCount() : 0;
    if (colunas > 0) {
      // Next visible column to the right, wrapping within the row: with 4 columns, current column
      // 3 and column 0 hidden, coluna goes 4, wraps to 0 (hidden), then stops on 1; with no
      // current index the search starts at row 0, column 0.
      int coluna = atual.isValid() ? atual.column() + 1 : 0;
      for (int passos = 0; passos < colunas; ++passos, ++coluna) {  // skip hidden columns
        if (coluna >= colunas) coluna = 0;
        if (!grade->isColumnHidden(coluna)) break;
      }
      grade->setCurrentIndex(grade->model()->index(atual.isValid() ? atual.row() : 0, coluna));
    }
    // False lets the grid still receive the Enter key after the move.
    return false;
  }
  // Multi-line editors keep Enter for a new line.
  if (qobject_cast<QPlainTextEdit*>(ativo) || qobject_cast<QTextEdit*>(ativo)) return false;
  focusNextChild();
  // True swallows the key, so the focused widget never sees it.
  return true;
}

// Closing a visible QDialog goes through reject, so done records the result.
void TF_Single_Form5::B_SairClick() { close(); }

void TF_Global_Form5::done(int result) {
  // Kept so ShowModal can tell that FormShow already ended the form.
  fechadoCom_ = result;
  QDialog::done(result);
}

int TF_Global_Form5::ShowModal() {
  fechadoCom_ = -1;
  Evento([this] { FormShow(); });
  // -1 means nothing closed it; e.g. FormShow calling reject() leaves 0, giving mrCancel without
  // the form ever being shown.
  if (fechadoCom_ != -1) return fechadoCom_ == QDialog::Accepted ? ui::mrOk : ui::mrCancel;
  return ui::ShowModal(*this);
}

void TF_Global_Form5::Evento(const std::function<void()>& handler) {
  // EAbort is caught first and dropped; exceptions outside std::exception are not caught and
  // propagate.
  try {
    handler();
  } catch (const rtl::EAbort&) {
  } catch (const std::exception& e) {
    ui::Application().HandleException(e);
  }
}

}  // namespace talvo::forms
