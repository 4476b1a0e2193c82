#pragma once
// The base of the library's own forms: a tool bar with a close button, Escape to close, Enter moving on as
// Tab does, F3 in a code edit opening its lookup, and the name of the form on screen kept in the shared
// globals.

#include "platform/rtl/Component.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;

namespace talvo::forms {

// Frame only: caption, top panel with the tool bar, the bottom line. A form is a component: its owner
// (the library's application object for the global forms) frees it.
class TF_Global_Form5 : public QDialog, public rtl::TComponent {
  Q_OBJECT
 public:
  TF_Global_Form5(rtl::TComponent* owner, const QString& name);

  QWidget* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QToolBar* ToolBar1;
  QWidget* Panel_Separator_1;
  QFrame* Bevel_Panel;
  QWidget* Corpo;  // where descendants lay out their controls

  // A tool-bar button of the standard 70 by 26 pixels.
  QPushButton* AddToolButton(const QString& name, const QString& caption, const QString& hint = QString());

  // Shows the form modally through the responder; the modal result (ui::mrOk, ui::mrCancel...). What the
  // form does on show (FormShow) runs first, so that a scripted run sees the same state; a form that
  // closes itself there returns at once.
  int ShowModal();

  // Runs an event handler: the silent abort ends it quietly, any other exception goes to the library's
  // application object.
  static void Evento(const std::function<void()>& handler);

  void done(int result) override;

 protected:
  virtual void FormShow() {}

 private:
  int fechadoCom_ = -1;
};

class TF_Single_Form5 : public TF_Global_Form5 {
  Q_OBJECT
 public:
  TF_Single_Form5(rtl::TComponent* owner, const QString& name);
  ~TF_Single_Form5() override;

  QPushButton* B_Sair;
  QMenu* PopupMenu3;
  QAction* Sair1;

  // A code edit with its lookup button: F3 in the edit does what the button does.
  void LigaPesquisa(QWidget* edicao, QAbstractButton* botao);

 protected:
  virtual void FormCreate();
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Enter as Tab; true when the key was swallowed.
  bool FormKeyPress(QWidget* ativo);
  virtual void B_SairClick();

 private:
  // Pointers that clear themselves, so that an edit or button freed before the form leaves nothing behind.
  std::vector<std::pair<QPointer<QWidget>, QPointer<QAbstractButton>>> pesquisas_;
};

}  // namespace talvo::forms
