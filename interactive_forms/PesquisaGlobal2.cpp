/*
 * Column-search dialog whose operator list starts with Contendo and whose Pesquisar button runs
 * the search. Open wraps the caller's SQL with EmbrulhaSql and hands it to Abre. Pesquisa only
 * rebuilds the condition and reopens, leaving the choice of row to the user.
 */
#include "interactive_forms/PesquisaGlobal2.h"

#include "platform/db/Query.h"
#include "platform/ui/Responder.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::forms {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(rtl::TComponent* owner, const QString& name)
    : TF_PesquisaPorColuna(owner, name,
                           {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                            QStringLiteral(">="), QStringLiteral("<>")}) {
  B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), LinhaPesquisa);
  B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
  LinhaPesquisa->layout()->addWidget(B_Pesquisa);
  // BotaoPesquisa lets Abre hide this button when the style is not pgWordSearch.
  BotaoPesquisa = B_Pesquisa;
  connect(B_Pesquisa, &QPushButton::clicked, this, [this] { ExecutaPesquisa(); });
}

rtl::Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style) {
  // DefaultOperator counts from 1 in this list, so 1 is Contendo and 4 is "=".
  return Abre(EmbrulhaSql(SQL), ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
  TF_PesquisaPorColuna::showEvent(event);
  // The edit takes focus only when Abre left the panel visible and the edit is enabled.
  if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::Pesquisa() {
  // Without word search, F3 and the button do nothing.
  if (!pesquisaPorPalavra_) return;
  CursorEspera espera;
  AbreComCondicao();
}

}  // namespace talvo::forms
