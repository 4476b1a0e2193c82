#pragma once
// A banded report form: bands printed one below the other inside the page margins, prepared once into
// page pictures that the preview, the printer, the PDF file and the page images all replay.
#include "platform/rtl/Component.h"
#include "platform/rtl/OutputFile.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace ui {
class StagedPdf;
}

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
  // Runs once before the bands are laid out, on every print, preview and PDF.
  std::function<void()> BeforePrint;

  std::vector<TBand*> Bands() const;  // in printing order
  // Lays the enabled bands out onto pages, each band on the next page when the rest of this one is too short:
  // the page headers at the top of every page, the page footers at its bottom, the body bands once each in
  // their order and a detail band once for every record of its pipeline.
  TPreparedReport Prepare();
  // The page being laid out, from 1, while the bands' handlers run.
  std::size_t PageNo() const { return pageNo_; }
  QSizeF PageUnits() const;

  // A prepared page replayed onto a painter whose device has `dpi` units per inch.
  void PlayPage(QPainter& painter, const QPicture& page, double dpi) const;
  QImage PageImage(const QPicture& page, double dpi) const;

  void SavePdf(const QString& path);
  // Pages already prepared (of this report or of others of its page size), one PDF page each; the
  // file is written by the rules of platform/rtl/OutputFile.h.
  void SavePages(const std::vector<QPicture>& pages, const QString& path) const;
  void Print();
  // The preview window, through the dialog responder; its print button prints the report.
  void Preview(const QString& caption);

 private:
  std::size_t pageNo_ = 0;
  void PrintPages(const std::vector<QPicture>& pages);
  // The pages as a PDF of the report's page size.
  QByteArray PdfOf(const std::vector<QPicture>& pages) const;
  void PlayPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages, double dpi,
                 const QString& failure) const;
};

// Pages of reports of one page size drawn into one PDF file as each report is prepared, none kept; the file
// becomes the output (by the rules of platform/rtl/OutputFile.h) only at `Finish`.
class TPdfFile {
 public:
  TPdfFile(const TReport& form, const QString& path);
  ~TPdfFile();
  TPdfFile(const TPdfFile&) = delete;
  TPdfFile& operator=(const TPdfFile&) = delete;

  void Add(const std::vector<QPicture>& pages);
  void Finish();

 private:
  const TReport& form_;
  rtl::TOutputFile file_;
  std::unique_ptr<ui::StagedPdf> pdf_;
  QPainter painter_;
  bool empty_ = true;
};

// Where a report's print goes instead of the system's printer while one is installed (a test's, for one).
class TPrintRoute {
 public:
  TPrintRoute();
  virtual ~TPrintRoute();
  TPrintRoute(const TPrintRoute&) = delete;
  TPrintRoute& operator=(const TPrintRoute&) = delete;
  virtual void Print(const TReport& report, const std::vector<QPicture>& pages) = 0;

 private:
  TPrintRoute* previous_;
};

}  // namespace report
