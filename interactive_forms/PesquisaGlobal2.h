#pragma once
// The column search dialog without an order column; a search always leaves it open.

#include "interactive_forms/PesquisaPorColuna.h"

namespace talvo::forms {

class TF_PesquisaGlobal2 : public TF_PesquisaPorColuna {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal2(rtl::TComponent* owner, const QString& name = QStringLiteral("F_PesquisaGlobal2"));

  QPushButton* B_Pesquisa;

  rtl::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

 protected:
  void Pesquisa() override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace talvo::forms
