/*
 * Lets the user pick the new billing type and applies it to the main form's marked orders. Leaving
 * the code field looks the type up and enables Alterar only when it exists; the click then passes
 * the update to the main form's AlteraEspecieCobranca, which writes the marked orders under key 1
 * and runs this form's statement inside its transaction.
 */
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosAlterar.h"

#include "core/SharedDb.h"
#include "interactive_forms/CampoCodigo.h"
#include "interactive_forms/FormsUnit.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/ManutencaoEspecieCobrancaSql.h"
#include "interactive_forms/PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::forms {

TF_ManutencaoEspecieCobrancaPedidosAlterar::TF_ManutencaoEspecieCobrancaPedidosAlterar(
    TF_ManutencaoEspecieCobrancaPedidos& principal)
    : TF_Single_Form5(nullptr, QStringLiteral("F_ManutencaoEspecieCobrancaPedidosAlterar")), principal_(principal) {
  setWindowTitle(QStringLiteral("Alterar Espécie Cobrança"));
  B_Altera = AddToolButton(QStringLiteral("B_Altera"), QStringLiteral("&Alterar"));
  // Stays off until leaving the field finds the typed billing type.
  B_Altera->setEnabled(false);
  auto* grade = new QGridLayout(Corpo);
  EspecieCobranca =
      new CampoCodigo(*this, grade, 0, QStringLiteral("Para"), QStringLiteral("edt_EspecieCobranca_Altera"),
                      QStringLiteral("Btn_EspecieCobranca"), QStringLiteral("Lb_EspecieCobrancaAltera"));
  grade->setColumnStretch(3, 1);
  edt_EspecieCobranca_Altera = EspecieCobranca->Edicao;
  Btn_EspecieCobranca = EspecieCobranca->Botao;
  Lb_EspecieCobrancaAltera = EspecieCobranca->Nome;
  // The lookup text has no "< Todas >" row, so code 0 cannot be chosen from it.
  EspecieCobranca->Pesquisa = [] {
    return F_PesquisaGlobal5->Open(SqlPesquisaEspecie(), 1, 2, 3, pgWordSearch, QString());
  };
  EspecieCobranca->AoSair = [this] { edt_EspecieCobranca_AlteraExit(); };
  Q_AlteraEspecieCobranca = new db::TQuery(this);
  Q_AlteraEspecieCobranca->SetDatabaseName(QStringLiteral("Data_Base"));
  Q_AlteraEspecieCobranca->SQL().SetText(SqlAlteraEspecieCobranca().join(u'\n'));
  connect(B_Altera, &QPushButton::clicked, this, [this] { Evento([this] { B_AlteraClick(); }); });
}

void TF_ManutencaoEspecieCobrancaPedidosAlterar::edt_EspecieCobranca_AlteraExit() {
  const QString texto = edt_EspecieCobranca_Altera->text().trimmed();
  // An emptied field is not an error: the description goes and the button stays off.
  if (texto.isEmpty()) {
    Lb_EspecieCobrancaAltera->clear();
    B_Altera->setEnabled(false);
    return;
  }
  const rtl::Variant descricao = BuscaCampo(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), rtl::Variant(texto));
  // An unknown code warns, returns focus to the field with Alterar off, and aborts the exit
  // handling.
  if (descricao.IsNull()) {
    Lb_EspecieCobrancaAltera->clear();
    ui::MessageDlg(QStringLiteral("ATENÇÃO! Espécie de Cobrança não localizada. Por favor verifique."), ui::mtWarning,
                   ui::mbOK);
    EspecieCobranca->Foca();
    B_Altera->setEnabled(false);
    rtl::Abort();
  }
  Lb_EspecieCobrancaAltera->setText(descricao.AsString());
  B_Altera->setEnabled(true);
}

void TF_ManutencaoEspecieCobrancaPedidosAlterar::B_AlteraClick() {
  // A number of zero counts as no billing type chosen.
  const double especie = EspecieCobranca->Numero();
  if (especie == 0) {
    ui::MessageDlg(QStringLiteral("É Necessário Escolher uma Espécie Cobrança!"), ui::mtWarning, ui::mbOK);
    EspecieCobranca->Foca();
    rtl::Abort();
  }
  // The statement runs only inside the main form's transaction, after the marked orders are under
  // key 1; Close comes first so the parameter is set on a closed query before ExecSQL.
  principal_.AlteraEspecieCobranca([this, especie] {
    Q_AlteraEspecieCobranca->Close();
    Q_AlteraEspecieCobranca->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(especie);
    Q_AlteraEspecieCobranca->ExecSQL();
  });
  // Reached only when AlteraEspecieCobranca returns normally; an exception from it leaves this
  // form open.
  close();
}

}  // namespace talvo::forms
