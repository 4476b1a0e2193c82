#pragma once
// The change form of the billing-type maintenance: the new billing type for the marked orders of the
// main form it was opened from.

#include "interactive_forms/SingleForm5.h"

class QLabel;
class QLineEdit;

namespace db {
class TQuery;
}

namespace talvo::forms {

class CampoCodigo;
class TF_ManutencaoEspecieCobrancaPedidos;

class TF_ManutencaoEspecieCobrancaPedidosAlterar : public TF_Single_Form5 {
  Q_OBJECT
 public:
  // Acts on the marks of `principal` only; has no owner.
  explicit TF_ManutencaoEspecieCobrancaPedidosAlterar(TF_ManutencaoEspecieCobrancaPedidos& principal);

  CampoCodigo* EspecieCobranca;
  QLineEdit* edt_EspecieCobranca_Altera;
  QPushButton* Btn_EspecieCobranca;
  QLabel* Lb_EspecieCobrancaAltera;
  QPushButton* B_Altera;
  db::TQuery* Q_AlteraEspecieCobranca;

  void B_AlteraClick();

 private:
  void edt_EspecieCobranca_AlteraExit();

  TF_ManutencaoEspecieCobrancaPedidos& principal_;
};

}  // namespace talvo::forms
