/*
 * Shows rendered pages one at a time in a scrolling dialog. Render runs on every ShowPage, and its
 * image is kept in shown_ so that fitting and resizing rescale it without rendering again. Print
 * accepts and Fechar rejects, so exec tells the caller whether to print; the PDF button stays
 * hidden until OfferPdf is called.
 */
#include "platform/ui/PagePreview.h"

#include "platform/ui/Application.h"

#include <QFileDialog>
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
  savePdf_ = new QPushButton(QStringLiteral("Salvar PDF..."));
  savePdf_->hide();
  auto* print = new QPushButton(QStringLiteral("Imprimir"));
  auto* close = new QPushButton(QStringLiteral("Fechar"));
  // A disabled print button is still shown; only Hidden removes it.
  print->setEnabled(printButton == PrintButton::Usable);
  print->setVisible(printButton != PrintButton::Hidden);
  bar->addWidget(previous_);
  bar->addWidget(next_);
  bar->addWidget(position_);
  bar->addStretch();
  bar->addWidget(savePdf_);
  bar->addWidget(print);
  bar->addWidget(close);
  layout->addLayout(bar);
  page_ = new QLabel;
  scroll_ = new QScrollArea;
  scroll_->setWidget(page_);
  layout->addWidget(scroll_);
  connect(previous_, &QPushButton::clicked, this, [this] { PreviousPage(); });
  connect(next_, &QPushButton::clicked, this, [this] { NextPage(); });
  connect(print, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 700);
  ShowPage(0);
}

void PagePreview::ShowPage(std::size_t index) {
  // With no pages, nothing is rendered, and the label and buttons keep the state the constructor
  // gave them.
  if (count_ == 0) return;
  // An index past the end shows the last page: with three pages, ShowPage(5) shows index 2,
  // labelled Página 3 de 3, with next disabled.
  current_ = std::min(index, count_ - 1);
  shown_ = render_(current_);
  SetFitToWindow(fit_);
  position_->setText(QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(count_));
  previous_->setEnabled(current_ > 0);
  next_->setEnabled(current_ + 1 < count_);
}

void PagePreview::SetFitToWindow(bool fit) {
  fit_ = fit;
  const int width = scroll_->viewport()->width();
  // A 2480-pixel page in an 860-pixel viewport is shown 860 wide; a viewport of zero width leaves
  // the page unscaled.
  const QImage image = fit_ && width > 0 ? shown_.scaledToWidth(width, Qt::SmoothTransformation) : shown_;
  page_->setPixmap(QPixmap::fromImage(image));
  page_->adjustSize();
}

void PagePreview::OfferPdf(std::function<void(const QString& path)> save) {
  savePdf_->show();
  connect(savePdf_, &QPushButton::clicked, this, [this, save] {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), QString(), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    try {
      save(path);
    } catch (const std::exception& e) {  // must not cross the event loop
      Application().HandleException(e);
    }
  });
}

void PagePreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Rescales a fitted page to the new width; a page at its own size needs no change.
  if (fit_) SetFitToWindow(true);
}

}  // namespace ui

// The meta-object code is compiled here, not in the part's own moc file: an assembly of object parts made
// by the Makefile generator leaves the platform parts' moc files out of its link.
#include "moc_PagePreview.cpp"
