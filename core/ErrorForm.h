#pragma once
// The library's error form. Translate is the application object's exception handler (set by DBSync):
// an accounting error ("CTB_ONLINE") shows the inconsistency list instead; any other error shows the
// database's user text for the message, the raw message kept for "Copiar informações técnicas".

#include "platform/rtl/Component.h"

#include <QDialog>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace talvo {

class TF_Erro : public QDialog, public rtl::TComponent {
  Q_OBJECT

 public:
  explicit TF_Erro(rtl::TComponent* AOwner = nullptr);

  QLabel* Image1;
  QToolButton* SpeedButton1;
  QLabel* Image2;
  QPlainTextEdit* Memo1;
  QMenu* PopupMenu1;
  QAction* Copiarinformaestcnicas1;
  QAction* Fechar1;
  QString sMensagemTecnica;

  void Translate(rtl::TComponent* Sender, const std::exception& E);
  void SpeedButton1Click();
  void Copiarinformaestcnicas1Click();

 private:
  void MostraInconsistenciasContabeis();
  void MostraMensagem(const QString& mensagem);
};

// From load to LibExit; nil before and after.
extern TF_Erro* F_Erro;

// The message of an exception as the user would read it.
QString MensagemDe(const std::exception& E);

}  // namespace talvo
