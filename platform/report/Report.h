#pragma once
// A banded report form: bands printed one below the other inside the page margins, prepared once into
// page pictures that the preview, the printer, the PDF file and the page images all replay.
#include "platform/rtl/Component.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPicture>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace report {

class TBand;

// Where a band printed: its page (0-based) and its top on the sheet, in form units.
struct TPlacedBand {
  TBand* band;
  std::size_t page;
  double top;
};

struct TPreparedReport {
  std::vector<QPicture> pages;  // each the whole sheet, in form units
  std::vector<TPlacedBand> bands;
};

// Form units per inch.
constexpr double kUnitsPerInch = 96.0;

class TReport : public rtl::TComponent {
 public:
  explicit TReport(rtl::TComponent* AOwner = nullptr);

  QPageSize PageSize{QPageSize::A4};  // portrait
  QMarginsF MarginsMm;                // left, top, right, bottom
  QString PrinterName;                // empty: the system's default printer
  bool PreviewFitsWindow = false;     // the preview scales the pages to its width
  bool PreviewSavesPdf = false;       // the preview offers to save the pages as PDF

  std::vector<TBand*> Bands() const;  // in printing order
  // Lays the enabled bands out onto pages, each band on the next page when the rest of this one is too short.
  TPreparedReport Prepare();
  QSizeF PageUnits() const;

  // A prepared page replayed onto a painter whose device has `dpi` units per inch.
  void PlayPage(QPainter& painter, const QPicture& page, double dpi) const;
  QImage PageImage(const QPicture& page, double dpi) const;

  void SavePdf(const QString& path);
  // Pages already prepared (of this report or of others of its page size), one PDF page each.
  void SavePages(const std::vector<QPicture>& pages, const QString& path) const;
  void Print();
  // The preview window, through the dialog responder; its print button prints the report.
  void Preview(const QString& caption);

 private:
  void PrintPages(const std::vector<QPicture>& pages);
  void PlayPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages, double dpi,
                 const QString& failure) const;
};

}  // namespace report
