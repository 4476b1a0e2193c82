#pragma once
// The change history of one order's billing type, opened from the main form on its marked order.

#include "interactive_forms/SingleForm5.h"
#include "platform/rtl/Variant.h"

class QLabel;

namespace db {
class TQuery;
}

namespace talvo::forms {

class QueryGrid;
class TF_ManutencaoEspecieCobrancaPedidos;

class TF_ManutencaoEspecieCobrancaPedidosHistorico : public TF_Single_Form5 {
  Q_OBJECT
 public:
  // The header shows the current list row of `principal`; the form has no owner.
  explicit TF_ManutencaoEspecieCobrancaPedidosHistorico(TF_ManutencaoEspecieCobrancaPedidos& principal);

  QLabel* lblPedido;
  QLabel* lblEmpresa;
  QLabel* lblRegiaoVenda;
  QLabel* lblData;
  QLabel* lblCriacao;
  QLabel* lblEspecieCobranca;
  QueryGrid* grdHistorico;
  db::TQuery* Q_HistoricoAlteracao;

  // Reads the logged changes of the order.
  void Abre(const rtl::Variant& SEQUENCIAL_PEDIDO);
};

}  // namespace talvo::forms
