#pragma once
// The billing-type maintenance of sales orders: the open orders of one company in an emission range,
// narrowed by region, billing type and payment terms; marks in the list's local copy; one new billing
// type for every marked order, or the change history of one; a summary per billing type.

#include "interactive_forms/SingleForm5.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace db {
class TQuery;
}

namespace talvo::forms {

class CampoCodigo;
class QueryGrid;

class TF_ManutencaoEspecieCobrancaPedidos : public TF_Single_Form5 {
  Q_OBJECT
 public:
  explicit TF_ManutencaoEspecieCobrancaPedidos(rtl::TComponent* owner);
  ~TF_ManutencaoEspecieCobrancaPedidos() override;

  QPushButton* B_Altera;
  QPushButton* B_Localizar;
  QPushButton* B_Historico;
  QComboBox* cmbEmpresa;
  QDateEdit* edtDataInicial;
  QDateEdit* edtDataFinal;
  CampoCodigo* RegiaoVenda;
  QLineEdit* edt_RegiaoVenda;
  QPushButton* Btn_RegiaoVenda;
  QLabel* Lb_RegiaoVenda;
  CampoCodigo* EspecieCobranca;
  QLineEdit* edt_EspecieCobranca;
  QPushButton* Btn_EspecieCobranca;
  QLabel* Lb_EspecieCobranca;
  CampoCodigo* CondicaoPagamento;
  QLineEdit* edt_CondicaoPagamento;
  QPushButton* Btn_CondicaoPagamento;
  QLabel* Lbl_CondicaoPagamento;
  QueryGrid* grdPedido;
  QGroupBox* grpCarteira;
  QueryGrid* grdCarteira;
  QPushButton* btnMarcarTodos;
  QPushButton* btnDesmarcarTodos;
  QPushButton* btnInverterTodos;
  db::TQuery* Q_Empresa;
  db::TQuery* Q_VerificaPermissao;
  db::TQuery* Q_EspecieCobranca;
  db::TQuery* Q_PedidoCarteira;

  // Modal: the form, unless the server's clock is more than three hours off the local one; the form is
  // freed afterwards either way. Not modal: the form is shown and lives on.
  void Exibe(bool Modal);

  // The list as B_Localizar runs it.
  void B_LocalizarClick();
  // Marking every row of the list, none, or the opposite of each.
  void btnMarcarTodosClick();
  void btnDesmarcarTodosClick();
  void btnInverterTodosClick();
  void B_AlteraClick();
  void B_HistoricoClick();

  // The marked rows of the list, in list order.
  QList<int> LinhasMarcadas() const;
  // The value of a column of the list's current row.
  rtl::Variant CampoAtual(const QString& campo) const;
  // The listed name of a company ("(nn) name"); empty when the user may not see it.
  QString RazaoSocialEmpresa(const rtl::Variant& codigo) const;
  // Writes the marked orders under key 1 of the selection table and runs `altera` in one transaction:
  // committed together, or rolled back together on any failure. The list is then opened again.
  void AlteraEspecieCobranca(const std::function<void()>& altera);
  // The connected user's right, as Q_VerificaPermissao read it.
  int Permissao(const QString& campo) const;

 protected:
  void FormShow() override;

 private:
  void AbreLista();
  void FechaLista();
  void Marca(const std::function<int(int)>& marca);
  void edt_RegiaoVendaExit();
  void edt_EspecieCobrancaExit();
  void edt_CondicaoPagamentoExit();
  void AbrePermissao();
};

// The main form the export created, while it lives.
extern TF_ManutencaoEspecieCobrancaPedidos* F_ManutencaoEspecieCobrancaPedidos;

// The server's clock and the local one differ by more than three hours, either way.
bool RelogioDivergente(rtl::TDateTime servidor, rtl::TDateTime local);

// What the export does: the form, created with the application object as owner, and its Exibe.
void AbreManutencaoEspecieCobrancaPedidos(void* ignorado, bool Modal);

}  // namespace talvo::forms
