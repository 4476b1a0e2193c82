#pragma once
// Raw bytes handed to a print command (a deployment's setting, `lp -o raw` by default) for a queue:
// the one way the raw port and the plain-text prints reach the spooler when they go by command.
#include <QByteArray>
#include <QString>

namespace rdprint {

// How long the command may take before the print fails; a spooler that takes a job answers in seconds.
inline constexpr int QueueCommandTimeoutSeconds = 60;

struct QueueCommand {
  QString command;   // program and arguments, run without a shell
  QString queue;     // empty: the system's default queue; else "-d QUEUE" goes before the file
  QString fileName;  // the name the file has in the temporary folder of this send alone
  QString settings;  // where the command and the queue come from, said when the send fails
  int timeoutSeconds = QueueCommandTimeoutSeconds;
};

// Writes the bytes to the file and runs the command on it, waiting at most the bound. The print counts
// only when the command ends with 0 (the spooler's command does so once the spooler took the job);
// anything else raises rtl::Exception naming the queue, the command and what it said, and a command
// still running at the bound is ended. The folder is removed in any case. A job taken by a stopped
// queue gets the spooler's warning (platform/rdprint/Spooler.h).
void SendThroughCommand(const QueueCommand& send, const QByteArray& bytes);

}  // namespace rdprint
