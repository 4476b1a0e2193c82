#pragma once
// Jobs to the system's spooler (CUPS), through its own client library: a job counts as printed only once
// the spooler has taken all of it and given it a number. Every route to a queue (the form as a PDF, the
// slips, the raw bytes of a port or of a plain-text print) goes by the same rules: an unknown queue, a
// queue that refuses jobs and a print service that does not answer are failures naming the queue and the
// reason, and a job taken by a stopped queue is taken, with a warning that says why the queue stopped.
#include "platform/rtl/Exceptions.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace rdprint {

// A print that went to the system's default printer on a machine that has no printer.
class ENoPrinter : public rtl::Exception {
 public:
  using Exception::Exception;
};

// How long the spooler may take to answer one step of a job before the print fails.
inline constexpr int SpoolerTimeoutSeconds = 30;

struct SpoolJob {
  QString queue;  // empty: the system's default queue
  QString title;
  QByteArray bytes;
  // A PDF of pages of this size, in points; an empty size sends the bytes raw, as the printer takes them.
  QSizeF pagePoints;
  int copies = 1;
};

// Sends the job whole and returns its number at the spooler; rtl::Exception (ENoPrinter when the
// default queue was asked for and there is none) when it was not taken, after cancelling any part of it.
int Spool(const SpoolJob& job);

// The warning a print taken by a stopped queue gets, through the dialogs in force: what stopped it as
// the spooler says it (its message, else its reasons). None when it runs or the spooler cannot be asked.
void WarnIfStopped(const QString& queue);

// The media option of a page: its width and length in points, as the spooler's custom size.
QString MediaOption(QSizeF pagePoints);

}  // namespace rdprint
