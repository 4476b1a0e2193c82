#include "platform/rdprint/PreviewWindow.h"

#include "platform/rdprint/PagePainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rdprint {

namespace {
constexpr double kScreenDpi = 96.0;
}

QImage PageImage(const Document& document, std::size_t index, double dpi) {
  const QSizeF inches = PageSizeInches(document);
  QImage image(QSize(qCeil(inches.width() * dpi), qCeil(inches.height() * dpi)), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, document, index, dpi);
  return image;
}

PreviewWindow::PreviewWindow(Document document, TBotaoImprimir printButton, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
  setWindowTitle(QStringLiteral("Visualização"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  previous_ = new QPushButton(QStringLiteral("< Anterior"));
  next_ = new QPushButton(QStringLiteral("Próxima >"));
  position_ = new QLabel;
  auto* print = new QPushButton(QStringLiteral("Imprimir"));
  auto* close = new QPushButton(QStringLiteral("Fechar"));
  print->setEnabled(printButton == Ativo);
  print->setVisible(printButton != Invisivel);
  bar->addWidget(previous_);
  bar->addWidget(next_);
  bar->addWidget(position_);
  bar->addStretch();
  bar->addWidget(print);
  bar->addWidget(close);
  layout->addLayout(bar);
  page_ = new QLabel;
  auto* scroll = new QScrollArea;
  scroll->setWidget(page_);
  layout->addWidget(scroll);
  connect(previous_, &QPushButton::clicked, this, [this] { PreviousPage(); });
  connect(next_, &QPushButton::clicked, this, [this] { NextPage(); });
  connect(print, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 700);
  ShowPage(0);
}

void PreviewWindow::ShowPage(std::size_t index) {
  if (document_.pages.empty()) return;
  current_ = std::min(index, document_.pages.size() - 1);
  page_->setPixmap(QPixmap::fromImage(PageImage(document_, current_, kScreenDpi)));
  page_->adjustSize();
  position_->setText(QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(document_.pages.size()));
  previous_->setEnabled(current_ > 0);
  next_->setEnabled(current_ + 1 < document_.pages.size());
}

}  // namespace rdprint
