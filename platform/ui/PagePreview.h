#pragma once
// A preview window that pages through rendered pages; its print button, when usable, accepts the
// dialog so that the caller prints.
#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ui {

enum class PrintButton { Usable, Disabled, Hidden };

class PagePreview : public QDialog {
  Q_OBJECT
 public:
  using Render = std::function<QImage(std::size_t index)>;
  PagePreview(std::size_t pageCount, Render render, PrintButton printButton, QWidget* parent = nullptr);

  std::size_t PageCount() const { return count_; }
  std::size_t CurrentPage() const { return current_; }  // 0-based
  void ShowPage(std::size_t index);
  void NextPage() { ShowPage(current_ + 1); }
  void PreviousPage() { ShowPage(current_ > 0 ? current_ - 1 : 0); }

  // Pages scaled to the window's width instead of shown at their own size.
  void SetFitToWindow(bool fit);
  // A button that saves the pages as a PDF file through `save`, after asking for the file's name.
  void OfferPdf(std::function<void(const QString& path)> save);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::size_t count_;
  Render render_;
  std::size_t current_ = 0;
  bool fit_ = false;
  QImage shown_;
  QScrollArea* scroll_;
  QPushButton* savePdf_;
  QLabel* page_;
  QLabel* position_;
  QPushButton* previous_;
  QPushButton* next_;
};

}  // namespace ui
