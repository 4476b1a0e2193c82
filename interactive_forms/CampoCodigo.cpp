#include "interactive_forms/CampoCodigo.h"

#include "interactive_forms/SingleForm5.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::forms {

CampoCodigo::CampoCodigo(TF_Single_Form5& form, QGridLayout* grade, int linha, const QString& titulo,
                         const QString& edicao, const QString& botao, const QString& rotulo)
    : QObject(&form) {
  QWidget* pai = grade->parentWidget();
  Titulo = new QLabel(titulo, pai);
  Edicao = new QLineEdit(pai);
  Edicao->setObjectName(edicao);
  // Like a speed button, the lookup button takes no focus: clicking it does not leave the edit.
  Botao = new QPushButton(QStringLiteral("..."), pai);
  Botao->setObjectName(botao);
  Botao->setFocusPolicy(Qt::NoFocus);
  Botao->setFixedWidth(24);
  Nome = new QLabel(pai);
  Nome->setObjectName(rotulo);
  grade->addWidget(Titulo, linha, 0);
  grade->addWidget(Edicao, linha, 1);
  grade->addWidget(Botao, linha, 2);
  grade->addWidget(Nome, linha, 3);
  Edicao->installEventFilter(this);
  connect(Botao, &QPushButton::clicked, this, [this] { TF_Global_Form5::Evento([this] { Pesquisar(); }); });
  form.LigaPesquisa(Edicao, Botao);
}

void CampoCodigo::Pesquisar() {
  Foca();
  const rtl::Variant valor = Pesquisa ? Pesquisa() : rtl::Variant::Null();
  if (valor.IsNull()) return;
  Edicao->setText(valor.AsString());
  if (AoSair) AoSair();
}

double CampoCodigo::Numero() const {
  bool ok = false;
  const double numero = Edicao->text().trimmed().toDouble(&ok);
  return ok ? numero : 0;
}

void CampoCodigo::Foca() {
  if (Edicao->isVisible() && Edicao->isEnabled()) Edicao->setFocus();
}

bool CampoCodigo::eventFilter(QObject* watched, QEvent* event) {
  const bool foco = event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn;
  if (watched == Edicao && foco) {
    // Read as a focus event only once its type says it is one.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(event)->reason();
    // A message box or a menu taking the window's focus is not the user leaving the edit.
    const bool outraJanela = razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason;
    if (!outraJanela) {
      if (event->type() == QEvent::FocusIn && AoEntrar) TF_Global_Form5::Evento(AoEntrar);
      if (event->type() == QEvent::FocusOut && AoSair) TF_Global_Form5::Evento(AoSair);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace talvo::forms
