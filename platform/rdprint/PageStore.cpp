/*
 * Writes each page to the scratch file as consecutive records, each a fixed Head followed by the
 * raw UTF-16 units of the text and of the cell name. For each page it keeps the offset, byte
 * length, placement count and last line. At reads those bytes back and rebuilds the placements.
 * TakeFrom reads the tail pages, then cuts the file where the first of them began.
 */
#include "platform/rdprint/PageStore.h"

#include <algorithm>
#include <cstring>

namespace rdprint {

namespace {

// A placement as written: its numbers, then the lengths and UTF-16 units of its text and of its cell's
// name.
struct Head {
  qint32 line, column, styles, columnPitch;
  quint32 textUnits, cellUnits;
};

void Put(QByteArray& bytes, const void* data, std::size_t size) {
  bytes.append(static_cast<const char*>(data), qsizetype(size));
}

void Put(QByteArray& bytes, const QString& text) {
  Put(bytes, text.constData(), std::size_t(text.size()) * sizeof(QChar));
}

QString Take(const char*& at, quint32 units) {
  if (units == 0) return {};
  QString text(qsizetype(units), Qt::Uninitialized);
  std::memcpy(text.data(), at, std::size_t(units) * sizeof(QChar));
  at += std::size_t(units) * sizeof(QChar);
  return text;
}

}  // namespace

PageStore::PageStore() : file_(QStringLiteral("a report's pages")) {}

void PageStore::Add(const Page& page) {
  // A write that fails part way leaves bytes no page names: a later page starts after them.
  Stored stored{file_.Size(), 0, page.size(), 0};
  for (const Placement& p : page) {
    stored.bytes += qint64(sizeof(Head)) + (p.text.size() + p.cell.size()) * qint64(sizeof(QChar));
    stored.lastLine = std::max(stored.lastLine, p.line);
  }
  QByteArray bytes;
  bytes.reserve(qsizetype(stored.bytes));
  for (const Placement& p : page) {
    const Head head{p.line, p.column, p.styles, p.columnPitch, quint32(p.text.size()), quint32(p.cell.size())};
    Put(bytes, &head, sizeof head);
    Put(bytes, p.text);
    Put(bytes, p.cell);
  }
  file_.Write(bytes.constData(), std::size_t(bytes.size()));
  // The page is recorded only after Write returns, so a write that throws leaves Count and the
  // earlier entries unchanged.
  pages_.push_back(stored);
}

Page PageStore::At(std::size_t index) const {
  const Stored& stored = pages_.at(index);
  QByteArray bytes(qsizetype(stored.bytes), Qt::Uninitialized);
  file_.ReadAt(stored.offset, bytes.data(), std::size_t(bytes.size()));
  Page page;
  page.reserve(stored.placements);
  // Records are read until the page's recorded byte length is used up; the placement count only
  // sizes the reservation.
  for (const char* at = bytes.constData(); at < bytes.constData() + bytes.size();) {
    Head head;
    std::memcpy(&head, at, sizeof head);
    at += sizeof head;
    Placement& p = page.emplace_back();
    p.line = head.line;
    p.column = head.column;
    p.styles = head.styles;
    p.columnPitch = TFonteTamanhoPadrao(head.columnPitch);
    p.text = Take(at, head.textUnits);
    p.cell = Take(at, head.cellUnits);
  }
  return page;
}

std::vector<Page> PageStore::TakeFrom(std::size_t first) {
  std::vector<Page> taken;
  for (std::size_t i = first; i < pages_.size(); ++i) taken.push_back(At(i));
  if (first < pages_.size()) {
    // Truncating at the first taken page's offset also drops any stray bytes after it. When first
    // is at or past Count, nothing is taken and the file is untouched.
    file_.Truncate(pages_[first].offset);
    pages_.resize(first);
  }
  return taken;
}

int PageStore::LastLine() const {
  int last = 0;
  for (const Stored& stored : pages_) last = std::max(last, stored.lastLine);
  return last;
}

}  // namespace rdprint
