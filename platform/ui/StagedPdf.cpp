#include "platform/ui/StagedPdf.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Printer.h"

#include <QPdfWriter>

namespace ui {

namespace {
// The writer writes in pieces of a few bytes; the file takes them a block at a time.
constexpr qsizetype kBlock = 256 * 1024;
}  // namespace

void StagedPdf::Device::Pass() {
  if (buffer_.isEmpty() || !failure.isEmpty()) return;
  try {
    file_.Stage(buffer_);
  } catch (const rtl::Exception& e) {
    failure = e.Message();
  }
  buffer_.clear();
}

qint64 StagedPdf::Device::writeData(const char* data, qint64 length) {
  if (!failure.isEmpty()) return -1;
  buffer_.append(data, length);
  if (buffer_.size() >= kBlock) Pass();
  return failure.isEmpty() ? length : -1;
}

StagedPdf::StagedPdf(rtl::TOutputFile& file, const QPageSize& pageSize, int dpi) : file_(file), device_(file) {
  EnsureQApplication();  // fonts need the GUI application
  device_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&device_);
  SetUpPdfWriter(*writer_, pageSize, dpi);
}

StagedPdf::~StagedPdf() = default;

void StagedPdf::Check() {
  device_.Pass();
  if (!device_.failure.isEmpty()) throw rtl::Exception(device_.failure);
}

void StagedPdf::Finish() {
  writer_.reset();  // its painter, ended, has written the trailer
  Check();
  file_.Commit();
}

}  // namespace ui
