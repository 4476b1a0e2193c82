#pragma once
// The preview: pages through a closed report; its print button, when usable, accepts the dialog so
// that the caller prints the report.
#include "platform/rdprint/Document.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace rdprint {

// The preview's print button: usable, shown but not usable, hidden.
enum TBotaoImprimir { Ativo, Inativo, Invisivel };

// A page drawn as an image at `dpi`, on white.
QImage PageImage(const Document& document, std::size_t index, double dpi);

class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  PreviewWindow(Document document, TBotaoImprimir printButton, QWidget* parent = nullptr);

  std::size_t PageCount() const { return document_.pages.size(); }
  std::size_t CurrentPage() const { return current_; }  // 0-based
  void ShowPage(std::size_t index);
  void NextPage() { ShowPage(current_ + 1); }
  void PreviousPage() { ShowPage(current_ > 0 ? current_ - 1 : 0); }

 private:
  Document document_;
  std::size_t current_ = 0;
  QLabel* page_;
  QLabel* position_;
  QPushButton* previous_;
  QPushButton* next_;
};

}  // namespace rdprint
