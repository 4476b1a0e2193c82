#pragma once
// The search dialog of the billing-type maintenance: pick one row of the caller's statement, optionally
// searching by a column and sorted by an order column.

#include "interactive_forms/PesquisaPorColuna.h"

namespace talvo::forms {

class TF_PesquisaGlobal5 : public TF_PesquisaPorColuna {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal5(rtl::TComponent* owner, const QString& name = QStringLiteral("F_PesquisaGlobal5"));

  QPushButton* B_Localiza;

  // The value of column ResultField (from 1) of the confirmed row; Null when cancelled.
  rtl::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                    const QString& OrderField);

 protected:
  void Pesquisa() override;
  QStringList ColunasOcultas() const override { return {QStringLiteral("ROWID")}; }
  void showEvent(QShowEvent* event) override;
  // One row: confirms it; several: back to the first and the silent abort; none: stays.
  void ConfereResultado();
};

}  // namespace talvo::forms
