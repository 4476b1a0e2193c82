#pragma once
// The search dialog over a statement the caller prepares with the parameter WordSearch; returns every
// column of the chosen row.

#include "interactive_forms/PesquisaBase.h"

#include <QVector>

class QRadioButton;

namespace talvo::forms {

class TF_PesquisaGlobal : public TF_PesquisaBase {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal(rtl::TComponent* owner, const QString& name = QStringLiteral("F_PesquisaGlobal"));

  QPushButton* B_Pesquisa;
  QAction* Pesquisar2;
  QRadioButton* RadioButton1;  // "Conteúdo"
  QRadioButton* RadioButton2;  // "Iniciado por"
  QRadioButton* RadioButton3;  // "Finalizado por"

  int ResultField = 1;
  bool WordSearch = false;
  QVector<rtl::Variant> Results;
  QWidget* TableForm = nullptr;

  // Column ResultField (from 1) of the confirmed row, Null when cancelled.
  rtl::Variant Open();
  // Column `index` (from 1) of the last confirmed row.
  rtl::Variant GetResults(int index) const;

  // Sort of the grid by a column title: ascending, then descending on the next click.
  void OrdenaPorColuna(QueryGrid* grid, int column);

 protected:
  void Pesquisa() override;
  void FormShow() override;
  void showEvent(QShowEvent* event) override;
  void DefineParametro();
};

}  // namespace talvo::forms
