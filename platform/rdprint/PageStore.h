#pragma once
// The pages of a long report while it is open and until its outputs have read them: kept in a private
// scratch file, so that a report of thousands of documents holds a few pages in memory and not all of
// them. Each page comes back whole, as it was added, as often as an output asks for it.
#include "platform/rdprint/Document.h"
#include "platform/rtl/ScratchFile.h"

#include <vector>

namespace rdprint {

class PageStore {
 public:
  PageStore();

  // After the pages added before. rtl::Exception when the file cannot take it; the pages added before
  // stay as they were.
  void Add(const Page& page);
  std::size_t Count() const { return pages_.size(); }
  Page At(std::size_t index) const;
  // The pages from `first` on, taken out of the store in their order.
  std::vector<Page> TakeFrom(std::size_t first);
  // The last line a stored page places a text on; 0 when none does.
  int LastLine() const;

 private:
  struct Stored {
    qint64 offset = 0;
    qint64 bytes = 0;
    std::size_t placements = 0;
    int lastLine = 0;
  };
  rtl::ScratchFile file_;
  std::vector<Stored> pages_;
};

}  // namespace rdprint
