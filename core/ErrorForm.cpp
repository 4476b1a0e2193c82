/*
 * Implements the error dialog that Translate opens for an exception. An accounting error runs the
 * inconsistency bookkeeping around the host's list. Any other message is turned into user text by
 * a database function and shown in Memo1, while the raw text is kept in sMensagemTecnica so that
 * the popup menu can copy both. The database calls use the connection named "Data_Base", the same
 * name the data module gives its database.
 */
#include "core/ErrorForm.h"

#include "core/GlobalForms.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ModalForm.h"
#include "platform/ui/Responder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <memory>

namespace talvo {

TF_Erro* F_Erro = nullptr;

namespace {

const QString kDatabaseName = QStringLiteral("Data_Base");

// The parts are joined with nothing between them, so every part after the first carries its own
// leading spaces: "BEGIN" and "  TALVO_FIS...;" become "BEGIN  TALVO_FIS...;".
void RunBlock(const QStringList& parts) {
  db::TQuery q;
  q.SetDatabaseName(kDatabaseName);
  q.SQL().Add(parts.join(QString()));
  q.ExecSQL();
}

void Navy(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, Qt::darkBlue);
  p.setColor(QPalette::ButtonText, Qt::darkBlue);
  p.setColor(QPalette::WindowText, Qt::darkBlue);
  w->setPalette(p);
}

}  // namespace

QString MensagemDe(const std::exception& E) {
  const auto* e = dynamic_cast<const rtl::Exception*>(&E);
  // An rtl::Exception gives its Message; for any other exception, what() is read as UTF-8.
  return e ? e->Message() : QString::fromUtf8(E.what());
}

TF_Erro::TF_Erro(rtl::TComponent* AOwner)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), rtl::TComponent(AOwner), Image1(new QLabel(this)),
      SpeedButton1(new QToolButton(this)), Image2(new QLabel(this)), Memo1(new QPlainTextEdit(this)),
      PopupMenu1(new QMenu(this)),
      Copiarinformaestcnicas1(new QAction(QStringLiteral("Copiar informações técnicas"), PopupMenu1)),
      Fechar1(new QAction(QStringLiteral("Fechar"), PopupMenu1)) {
  SetName(QStringLiteral("F_Erro"));
  setObjectName(QStringLiteral("F_Erro"));
  setWindowTitle(QStringLiteral("Mensagem"));
  setFixedSize(479, 208);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  Image1->setObjectName(QStringLiteral("Image1"));
  // Image1 covers the whole dialog; it is created first, so the siblings created after it sit
  // above it.
  Image1->setGeometry(0, 0, 479, 208);

  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(164, 14, 53, 57);
  Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
  Image2->setAlignment(Qt::AlignCenter);

  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("&OK"));
  SpeedButton1->setGeometry(270, 169, 100, 25);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setCursor(Qt::PointingHandCursor);
  QFont bold = font();
  bold.setBold(true);
  SpeedButton1->setFont(bold);
  Navy(SpeedButton1);
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(159, 71, 305, 90);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Navy(Memo1);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the click point, mapped from Memo1's coordinates to screen coordinates.
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
  PopupMenu1->addAction(Copiarinformaestcnicas1);
  PopupMenu1->addAction(Fechar1);
  connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
  // Fechar closes the dialog through the same handler as the OK button.
  connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
}

void TF_Erro::Translate(rtl::TComponent*, const std::exception& E) {
  const QString mensagem = MensagemDe(E);
  // This is a substring test on the raw message: any text that contains "CTB_ONLINE" takes the
  // accounting path, and Sender is not used.
  if (mensagem.contains(QStringLiteral("CTB_ONLINE")))
    MostraInconsistenciasContabeis();
  else
    MostraMensagem(mensagem);
}

void TF_Erro::MostraInconsistenciasContabeis() {
  // The inconsistencies are written before the host's list is shown, and they are zeroed and
  // deleted afterwards whether the list returns or throws.
  RunBlock({QStringLiteral("BEGIN"), QStringLiteral("  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
            QStringLiteral("END;")});
  const auto zera = [] {
    RunBlock({QStringLiteral("BEGIN"), QStringLiteral("  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
              QStringLiteral("  DELETE TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")});
  };
  try {
    // With no callback registered, the inconsistencies are written and then zeroed without being
    // shown.
    if (Formularios().MostraInconsistencias) Formularios().MostraInconsistencias();
  } catch (...) {
    zera();
    throw;
  }
  zera();
}

void TF_Erro::MostraMensagem(const QString& mensagem) {
  // The raw text is stored before the query, so it is kept even if the database lookup throws.
  sMensagemTecnica = mensagem;
  {
    // The block destroys the query before the modal loop starts, so the query is not held open
    // while the dialog is shown.
    auto q = std::make_unique<db::TQuery>(this);
    q->SetDatabaseName(kDatabaseName);
    q->SQL().Add(QStringLiteral("select TALVO.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    q->ParamByName(QStringLiteral("1")).SetAsString(mensagem);
    q->Open();
    QString texto = q->FieldByName(QStringLiteral("mensagem")).AsString();
    // CR LF pairs are replaced first and lone CRs second, so "a CR LF b CR c" becomes "a LF b LF
    // c" with no doubled line.
    Memo1->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
  }
  ui::ShowModal(*this);
}

void TF_Erro::SpeedButton1Click() { done(ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click() {
  // The shown text goes back to CRLF line ends, and the empty item yields a blank line between the
  // two sections.
  const QStringList itens = {QStringLiteral("****** Mensagem Exibida ******"),
                             Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n")), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
  QString texto;
  // Each item ends with CRLF, the last one included.
  for (const QString& item : itens) texto += item + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(texto);
}

}  // namespace talvo
