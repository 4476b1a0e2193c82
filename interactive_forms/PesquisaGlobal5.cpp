/*
 * Column-search dialog whose operator list starts with Iniciado, whose Localizar button needs text
 * in the edit, and whose search picks the row itself when it can. Open wraps the caller's SQL
 * together with an order column. After each search, ConfereResultado confirms a single match
 * through B_OK, or moves to the first row and aborts when there are several. The ROWID column is
 * hidden and left out of the column choices.
 */
#include "interactive_forms/PesquisaGlobal5.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Responder.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::forms {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(rtl::TComponent* owner, const QString& name)
    : TF_PesquisaPorColuna(owner, name,
                           {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                            QStringLiteral(">="), QStringLiteral("<>")}) {
  B_Localiza = new QPushButton(QStringLiteral("&Localizar"), LinhaPesquisa);
  B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
  B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
  // The button stays disabled until the edit has text; the textChanged connection below toggles
  // it.
  B_Localiza->setEnabled(false);
  LinhaPesquisa->layout()->addWidget(B_Localiza);
  connect(Word_Search, &QLineEdit::textChanged, this,
          [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
  BotaoPesquisa = B_Localiza;
  connect(B_Localiza, &QPushButton::clicked, this, [this] { ExecutaPesquisa(); });
}

rtl::Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style, const QString& OrderField) {
  // With this operator list, DefaultOperator 1 means Iniciado and 3 means Contendo.
  return Abre(EmbrulhaSql(SQL, OrderField), ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
  TF_PesquisaPorColuna::showEvent(event);
  if (pesquisaPorPalavra_) {
    Word_Search->setFocus();
    Word_Search->selectAll();
  } else {
    // Without word search the grid takes focus, so Enter confirms directly.
    DBGrid1->setFocus();
  }
}

void TF_PesquisaGlobal5::Pesquisa() {
  if (!pesquisaPorPalavra_) return;
  CursorEspera espera;
  AbreComCondicao();
  // The result is checked after every search, so a unique match closes the dialog without a
  // separate OK.
  ConfereResultado();
}

void TF_PesquisaGlobal5::ConfereResultado() {
  const int linhas = DBGrid1->Modelo()->rowCount();
  // Confirming goes through B_OK->click(), which reaches the same accept as the OK button.
  if (linhas == 1) {
    B_OK->click();
  } else if (linhas > 1) {
    DBGrid1->VaiPara(0);
    rtl::Abort();
  }
}

}  // namespace talvo::forms
