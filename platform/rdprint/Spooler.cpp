/*
 * Sends jobs to CUPS over a connection made for each call. Every wait on that connection is
 * bounded by SpoolerTimeoutSeconds, and a flag tells a timeout apart from the spooler's own error.
 * Spool resolves the queue (the one named, else the default), creates the job with its options,
 * streams the bytes and finishes the document. If any step after the job was created fails, the
 * job is cancelled. Once the job is taken, the queue's state is read, and a stopped queue brings a
 * warning dialog, not a failure. WarnIfStopped runs only that last check.
 */
#include "platform/rdprint/Spooler.h"

#include "platform/ui/Dialogs.h"

#include <cups/cups.h>

#include <QElapsedTimer>

#include <memory>

namespace rdprint {

namespace {

[[noreturn]] void Fail(const QString& text) { throw rtl::Exception(text); }

// Holds the last error of this thread's CUPS calls, so it is read right after the call that
// failed.
QString LastError() { return QString::fromUtf8(cupsLastErrorString()); }

QString Where(const QString& queue) {
  return queue.isEmpty() ? QStringLiteral("Não foi possível imprimir")
                         : QStringLiteral("Não foi possível imprimir na impressora %1").arg(queue);
}

// A connection whose every wait is bounded: a spooler that stops answering fails the print.
class Connection {
 public:
  // rtl::Exception saying that the print service is not running when nothing answers at its address.
  explicit Connection(const QString& queue) {
    // The address is read anew from the environment, as a new process would.
    cupsSetServer(nullptr);
    int cancel = 0;
    // The connect attempt gives up after 30000 ms. `cancel` stays 0, so nothing else stops it.
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, SpoolerTimeoutSeconds * 1000,
                         &cancel);
    if (!http_)
      Fail(QStringLiteral("%1: o serviço de impressão não está em execução (%2).")
               .arg(Where(queue), QString::fromUtf8(cupsServer())));
    // Every later wait on this connection calls GiveUp once that many seconds pass without an
    // answer.
    httpSetTimeout(http_, SpoolerTimeoutSeconds, &Connection::GiveUp, this);
  }
  ~Connection() { httpClose(http_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }
  bool timedOut() const { return timedOut_; }

 private:
  // Returning 0 tells CUPS to stop waiting, so the pending call fails. The flag lets Reason say
  // that it timed out.
  static int GiveUp(http_t*, void* self) {
    static_cast<Connection*>(self)->timedOut_ = true;
    return 0;
  }
  http_t* http_ = nullptr;
  bool timedOut_ = false;
};

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// The spooler's reason, or that it did not answer in time.
QString Reason(const Connection& connection) {
  if (connection.timedOut())
    return QStringLiteral("o serviço de impressão não respondeu em %1 segundos").arg(SpoolerTimeoutSeconds);
  return LastError();
}

// The queue's name at the spooler: the one asked for when it exists, or the default queue.
QString QueueName(const Connection& connection, const QString& queue) {
  const QByteArray name = queue.toUtf8();
  std::unique_ptr<cups_dest_t, DestFree> dest(
      cupsGetNamedDest(connection.get(), queue.isEmpty() ? nullptr : name.constData(), nullptr));
  if (dest) return QString::fromUtf8(dest->name);
  // A timeout is reported first, so a silent spooler is not taken for a missing queue.
  if (connection.timedOut()) Fail(QStringLiteral("%1: %2.").arg(Where(queue), Reason(connection)));
  if (!queue.isEmpty()) Fail(QStringLiteral("%1: ela não está instalada.").arg(Where(queue)));
  cups_dest_t* dests = nullptr;
  // Only the count is wanted, to tell a machine with no printer from one with no default printer,
  // so the list is freed at once.
  const int count = cupsGetDests2(connection.get(), &dests);
  cupsFreeDests(count, dests);
  if (count == 0) throw ENoPrinter(QStringLiteral("Não foi possível imprimir: nenhuma impressora está instalada."));
  Fail(QStringLiteral("Não foi possível imprimir: nenhuma impressora foi escolhida."));
}

struct Attributes {
  explicit Attributes(ipp_t* response) : ipp(response) {}
  ~Attributes() { ippDelete(ipp); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  ipp_t* ipp;
};

QString StoppedReason(const Connection& connection, const QString& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   queue.toUtf8().constData());
  // cupsDoRequest frees the request, so only the response is deleted here.
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
  const Attributes response(cupsDoRequest(connection.get(), request, "/"));
  // No answer means no warning: this check never fails the print.
  if (!response.ipp) return {};
  ipp_attribute_t* state = ippFindAttribute(response.ipp, "printer-state", IPP_TAG_ENUM);
  // Any state other than stopped, including a missing attribute, gives the empty text that means
  // the queue runs.
  if (!state || ippGetInteger(state, 0) != IPP_PSTATE_STOPPED) return {};
  if (ipp_attribute_t* message = ippFindAttribute(response.ipp, "printer-state-message", IPP_TAG_TEXT)) {
    const QString text = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    if (!text.isEmpty()) return text;
  }
  QStringList reasons;
  if (ipp_attribute_t* found = ippFindAttribute(response.ipp, "printer-state-reasons", IPP_TAG_KEYWORD))
    for (int i = 0; i < ippGetCount(found); ++i) reasons << QString::fromUtf8(ippGetString(found, i, nullptr));
  // A queue stopped with no reason but "none" reads as "parada"; with reasons {"paused"} it reads
  // "paused".
  reasons.removeAll(QStringLiteral("none"));
  return reasons.isEmpty() ? QStringLiteral("parada") : reasons.join(QStringLiteral(", "));
}

void Warn(const QString& queue, const QString& reason) {
  if (reason.isEmpty()) return;
  ui::MessageDlg(QStringLiteral("A impressora %1 está parada (%2): a impressão foi aceita e sairá quando ela "
                                "voltar a funcionar.")
                     .arg(queue, reason),
                 ui::mtWarning, ui::mbOK);
}

}  // namespace

QString MediaOption(QSizeF pagePoints) {
  // Whole numbers print without decimals under 'g': a form of 8.5 by 11 inches, or 612 by 792
  // points, gives Custom.612x792.
  return QStringLiteral("Custom.%1x%2").arg(pagePoints.width(), 0, 'g', 6).arg(pagePoints.height(), 0, 'g', 6);
}

int Spool(const SpoolJob& job) {
  const Connection connection(job.queue);
  const QString queue = QueueName(connection, job.queue);
  const QByteArray name = queue.toUtf8(), title = job.title.toUtf8();
  const bool raw = job.pagePoints.isEmpty();

  cups_option_t* options = nullptr;
  int count = 0;
  // A count of one or less adds no option.
  if (job.copies > 1) count = cupsAddOption("copies", QByteArray::number(job.copies).constData(), count, &options);
  if (!raw) count = cupsAddOption("media", MediaOption(job.pagePoints).toUtf8().constData(), count, &options);
  const int id = cupsCreateJob(connection.get(), name.constData(), title.constData(), count, options);
  cupsFreeOptions(count, options);
  // Job number 0 means no job was created, so there is nothing to cancel.
  if (id == 0) Fail(QStringLiteral("A fila %1 recusou a impressão: %2").arg(queue, Reason(connection)));

  // From here on the job exists at the spooler: a part of it is never left there to print.
  const auto broken = [&](const QString& reason) {
    // The partly sent job is cancelled before the throw, so the spooler never prints a fragment.
    cupsCancelJob2(connection.get(), name.constData(), id, 0);
    Fail(QStringLiteral("A fila %1 não recebeu a impressão inteira (trabalho %2 cancelado): %3")
             .arg(queue)
             .arg(id)
             .arg(reason));
  };
  if (cupsStartDocument(connection.get(), name.constData(), id, title.constData(),
                        raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
    broken(Reason(connection));
  // The bytes go in 64 KiB pieces, and the last piece takes what is left: 150000 bytes go as
  // 65536, 65536 and 18928.
  constexpr qsizetype kChunk = 64 * 1024;
  for (qsizetype at = 0; at < job.bytes.size(); at += kChunk)
    if (cupsWriteRequestData(connection.get(), job.bytes.constData() + at, std::min(kChunk, job.bytes.size() - at)) !=
        HTTP_STATUS_CONTINUE)
      broken(Reason(connection));
  // Statuses above IPP_STATUS_OK_EVENTS_COMPLETE are errors; any successful status is accepted.
  if (cupsFinishDocument(connection.get(), name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    broken(Reason(connection));
  // The job is already taken here, so a stopped queue only brings a warning.
  Warn(queue, StoppedReason(connection, queue));
  return id;
}

void WarnIfStopped(const QString& queue) {
  QString name, reason;
  try {
    const Connection connection(queue);
    // The resolved name is checked, so an empty queue is checked as the default one.
    name = QueueName(connection, queue);
    reason = StoppedReason(connection, name);
  } catch (const rtl::Exception&) {
    return;  // a spooler that cannot be asked has nothing to say of the queue
  }
  // The dialog is shown outside the try, so an exception it throws is not swallowed.
  Warn(name, reason);
}

}  // namespace rdprint
