#include "host/Progress.h"

#include <algorithm>

namespace host {

Progress::Progress(QTextStream& err, bool terminal, int total)
    : err_(err), terminal_(terminal && total > 1), total_(total) {
  Show(0);
}

Progress::~Progress() {
  // The line ends, so that what the print says after starts on its own.
  if (shown_ >= 0) {
    err_ << '\n';
    err_.flush();
  }
}

void Progress::Show(int done) {
  done = std::min(done, total_);
  if (!terminal_ || done == shown_) return;
  err_ << QStringLiteral("\rtalvoprint: %1 of %2 documents").arg(done).arg(total_);
  err_.flush();
  shown_ = done;
}

}  // namespace host
