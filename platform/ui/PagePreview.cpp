#include "platform/ui/PagePreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {

PagePreview::PagePreview(std::size_t pageCount, Render render, PrintButton printButton, QWidget* parent)
    : QDialog(parent), count_(pageCount), render_(std::move(render)) {
  setWindowTitle(QStringLiteral("Visualização"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  previous_ = new QPushButton(QStringLiteral("< Anterior"));
  next_ = new QPushButton(QStringLiteral("Próxima >"));
  position_ = new QLabel;
  auto* print = new QPushButton(QStringLiteral("Imprimir"));
  auto* close = new QPushButton(QStringLiteral("Fechar"));
  print->setEnabled(printButton == PrintButton::Usable);
  print->setVisible(printButton != PrintButton::Hidden);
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

void PagePreview::ShowPage(std::size_t index) {
  if (count_ == 0) return;
  current_ = std::min(index, count_ - 1);
  page_->setPixmap(QPixmap::fromImage(render_(current_)));
  page_->adjustSize();
  position_->setText(QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(count_));
  previous_->setEnabled(current_ > 0);
  next_->setEnabled(current_ + 1 < count_);
}

}  // namespace ui
