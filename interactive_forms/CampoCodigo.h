#pragma once
// A code edit of a form with its lookup button and its name label: the button (or F3 in the edit)
// opens a search dialog and puts the chosen code into the edit; leaving the edit, or a code coming
// back from the dialog, runs the edit's check, which fills the label or refuses.

#include "platform/rtl/Variant.h"

#include <QObject>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo::forms {

class TF_Single_Form5;

class CampoCodigo : public QObject {
  Q_OBJECT
 public:
  // Lays out caption, edit, button and label on a row of `grade`; names are the members' names.
  CampoCodigo(TF_Single_Form5& form, QGridLayout* grade, int linha, const QString& titulo, const QString& edicao,
              const QString& botao, const QString& rotulo);

  QLabel* Titulo;
  QLineEdit* Edicao;
  QPushButton* Botao;
  QLabel* Nome;

  // The search the button opens: the chosen value, or Null when cancelled.
  std::function<rtl::Variant()> Pesquisa;
  // The edit's check when it is left (also after a code picked in the search dialog).
  std::function<void()> AoSair;
  // What entering the edit does, when anything.
  std::function<void()> AoEntrar;

  // The button's click: focus to the edit, the search, and for a value the edit's text and check.
  void Pesquisar();
  // The edit's number; 0 when it holds none.
  double Numero() const;
  // Focus back to the edit when it can take it.
  void Foca();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace talvo::forms
