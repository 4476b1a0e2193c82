/*
 * Turns a report's bands into one recorded picture per page and replays those pictures. Prepare
 * walks the enabled bands with closures that share the current painter, page and position. It runs
 * each band's BeforePrint before placing it and records where every band landed. PlayPage scales a
 * picture to any device, and the page images, the PDF paths and printing all go through it.
 * Printing goes to an installed TPrintRoute if there is one, otherwise it spools a PDF.
 */
#include "platform/report/Report.h"

#include "platform/rdprint/Spooler.h"
#include "platform/report/Band.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/PagePreview.h"
#include "platform/ui/Printer.h"
#include "platform/ui/Responder.h"
#include "platform/ui/StagedPdf.h"

#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;

// Millimetres to form units: 10 mm is 10 × 96 / 25.4 ≈ 37.8 units.
double Units(double mm) { return mm * kUnitsPerInch / kMmPerInch; }

}  // namespace

TReport::TReport(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

std::vector<TBand*> TReport::Bands() const {
  std::vector<TBand*> bands;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* band = dynamic_cast<TBand*>(Components(i))) bands.push_back(band);
  return bands;
}

// A4 is about 8.27 × 11.69 inches, so about 794 × 1123 units.
QSizeF TReport::PageUnits() const { return PageSize.size(QPageSize::Inch) * kUnitsPerInch; }

TPreparedReport TReport::Prepare() {
  ui::EnsureQApplication();  // fonts need the GUI application
  // Runs before the margins and bands are read, so it may still change them.
  if (BeforePrint) BeforePrint();
  const double left = Units(MarginsMm.left());
  const double top = Units(MarginsMm.top());
  const double usable = PageUnits().height() - top - Units(MarginsMm.bottom());
  std::vector<TBand*> headers, footers, body;
  double footerHeight = 0;
  for (TBand* band : Bands()) {
    if (!band->Enabled) continue;
    if (band->Kind == TBandKind::PageHeader)
      headers.push_back(band);
    else if (band->Kind == TBandKind::PageFooter)
      footers.push_back(band), footerHeight += band->Height;
    else
      body.push_back(band);
  }
  const double bodyBottom = usable - footerHeight;

  TPreparedReport prepared;
  std::unique_ptr<QPainter> painter;
  double y = 0;        // from the top margin
  double pageTop = 0;  // below the page headers: a band that does not fit lower than this goes on a new page
  const auto prints = [](TBand* band) {
    bool print = true;
    if (band->BeforePrint) band->BeforePrint(*band, print);
    return print;
  };
  const auto draw = [&](TBand* band, double at) {
    prepared.bands.push_back({band, prepared.pages.size() - 1, top + at});
    painter->save();
    painter->translate(left, top + at);
    band->Paint(*painter);
    painter->restore();
    // The band's printed height, not its designed one, moves the next band down.
    return band->PrintHeight();
  };
  const auto closePage = [&] {
    double at = bodyBottom;
    for (TBand* footer : footers)
      if (prints(footer)) at += draw(footer, at);
    // Destroying the painter ends the recording of this page's picture.
    painter.reset();
  };
  const auto openPage = [&] {
    // The previous page is ended before the vector grows, since growing it may move the picture
    // the painter records into.
    if (painter) closePage();
    prepared.pages.emplace_back();
    painter = std::make_unique<QPainter>(&prepared.pages.back());
    // Set before the header handlers run, so they see the new page's number, counted from 1.
    pageNo_ = prepared.pages.size();
    y = 0;
    for (TBand* header : headers)
      if (prints(header)) y += draw(header, y);
    pageTop = y;
  };
  // A band taller than the rest of the page goes on the next; one taller than a page gets one of its own.
  const auto placeBody = [&](TBand* band) {
    if (!prints(band)) return;
    // BeforePrint has already run, so the fit check sees the band as its handler left it. A band
    // moves only when a body band already sits on this page, so one taller than a page is drawn
    // once on a fresh page rather than opening page after page.
    if (y > pageTop && y + band->PrintHeight() > bodyBottom) openPage();
    y += draw(band, y);
  };
  openPage();
  for (TBand* band : body) {
    if (band->Kind != TBandKind::Detail) {
      placeBody(band);
      continue;
    }
    // A detail band without both pipeline functions is an error that names the band.
    if (!band->Pipeline.First || !band->Pipeline.Next)
      throw rtl::Exception(QStringLiteral("A banda %1 não tem registros a percorrer.").arg(band->Name()));
    // The band is placed once per record, its handler running each time, while the pipeline
    // reports another record.
    for (bool record = band->Pipeline.First(); record; record = band->Pipeline.Next()) placeBody(band);
  }
  closePage();
  pageNo_ = 0;
  return prepared;
}

void TReport::PlayPage(QPainter& painter, const QPicture& page, double dpi) const {
  // Playing a picture already scales it from its own resolution to the device's; the rest is ours.
  // (Played from a copy, which shares the recording: playing is not const.)
  QPicture shared = page;
  // The scaling that play applies on its own is divided out, leaving a net scale of dpi / 96: at
  // 96 dpi one form unit becomes one device unit.
  const double played = double(painter.device()->logicalDpiX()) / shared.logicalDpiX();
  painter.save();
  painter.scale(dpi / kUnitsPerInch / played, dpi / kUnitsPerInch / played);
  shared.play(&painter);
  painter.restore();
}

QImage TReport::PageImage(const QPicture& page, double dpi) const {
  const QSizeF size = PageUnits() * (dpi / kUnitsPerInch);
  QImage image(size.toSize(), QImage::Format_RGB32);
  // 96 dpi is 96 / 0.0254 ≈ 3780 dots per metre.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  PlayPage(painter, page, dpi);
  return image;
}

void TReport::PlayPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages, double dpi,
                        const QString& failure) const {
  QPainter painter;
  if (!ui::BeginPainting(painter, device)) throw rtl::Exception(failure);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    PlayPage(painter, pages[i], dpi);
  }
  painter.end();
}

void TReport::SavePdf(const QString& path) { SavePages(Prepare().pages, path); }

namespace {
constexpr int kPdfDpi = 300;
}  // namespace

QByteArray TReport::PdfOf(const std::vector<QPicture>& pages) const {
  // The margins are drawn into the pages.
  return ui::PdfInMemory(PageSize, kPdfDpi, [&](QPdfWriter& writer) {
    PlayPages(writer, pages, kPdfDpi, QStringLiteral("Não foi possível gerar o PDF."));
  });
}

void TReport::SavePages(const std::vector<QPicture>& pages, const QString& path) const {
  TPdfFile file(*this, path);
  file.Add(pages);
  file.Finish();
}

// The margins are drawn into the pages.
TPdfFile::TPdfFile(const TReport& form, const QString& path) : form_(form), file_(path) {}

// Ends painting that was left open when Finish was not reached, for example after an exception.
TPdfFile::~TPdfFile() {
  if (painter_.isActive()) painter_.end();
}

void TPdfFile::Add(const std::vector<QPicture>& pages) {
  // The staged PDF and its painter are created only on the first Add.
  if (!pdf_) {
    pdf_ = std::make_unique<ui::StagedPdf>(file_, form_.PageSize, kPdfDpi);
    if (!ui::BeginPainting(painter_, pdf_->Writer()))
      throw rtl::Exception(QStringLiteral("Não foi possível gerar o PDF."));
  }
  for (const QPicture& page : pages) {
    // empty_ spans all Add calls, so the pages of successive reports follow one another, with
    // newPage only before each page after the first.
    if (!empty_) pdf_->Writer().newPage();
    empty_ = false;
    form_.PlayPage(painter_, page, kPdfDpi);
  }
  pdf_->Check();
}

void TPdfFile::Finish() {
  if (!pdf_) Add({});  // a file of no page is still a PDF
  // Painting ends before the staged PDF finishes, because QPdfWriter completes its document when
  // the painter ends.
  painter_.end();
  pdf_->Finish();
}

namespace {

TPrintRoute* route = nullptr;

}  // namespace

// Routes nest: each new one hides the one installed before it, and its destruction brings that one
// back, so they must end in reverse order of creation.
TPrintRoute::TPrintRoute() : previous_(route) { route = this; }

TPrintRoute::~TPrintRoute() { route = previous_; }

void TReport::Print() { PrintPages(Prepare().pages); }

void TReport::PrintPages(const std::vector<QPicture>& pages) {
  if (route) {
    route->Print(*this, pages);
    return;
  }
  // The job says its page: the slips are A4 whatever paper the queue holds by default.
  rdprint::Spool({PrinterName, QStringLiteral("Relatório"), PdfOf(pages), PageSize.size(QPageSize::Point)});
}

void TReport::Preview(const QString& caption) {
  // The pages are prepared once and shared by the preview images, the PDF offer and the print, so
  // the handlers run once per preview.
  const std::vector<QPicture> pages = Prepare().pages;
  ui::PagePreview window(
      pages.size(), [&](std::size_t i) { return PageImage(pages[i], kUnitsPerInch); }, ui::PrintButton::Usable);
  window.setWindowTitle(caption);
  window.SetFitToWindow(PreviewFitsWindow);
  if (PreviewSavesPdf) window.OfferPdf([&](const QString& path) { SavePages(pages, path); });
  ui::DialogRequest request;
  request.kind = ui::DialogKind::Preview;
  request.caption = caption;
  request.dialog = &window;
  // Only an mrOk answer from the responder prints, and it prints the same pages that were shown.
  if (ui::CurrentResponder().Respond(request).result == ui::mrOk) PrintPages(pages);
}

}  // namespace report
