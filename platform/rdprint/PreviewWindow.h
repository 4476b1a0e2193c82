#pragma once
// The preview of a closed report.
#include "platform/rdprint/Document.h"
#include "platform/ui/PagePreview.h"

#include <QImage>

namespace rdprint {

// The preview's print button: usable, shown but not usable, hidden.
enum TBotaoImprimir { Ativo, Inativo, Invisivel };

// A page drawn as an image at `dpi`, on white.
QImage PageImage(const Document& document, std::size_t index, double dpi);

class PreviewWindow : public ui::PagePreview {
 public:
  PreviewWindow(const Document& document, TBotaoImprimir printButton, QWidget* parent = nullptr);
};

}  // namespace rdprint
