/*
 * Sends raw bytes to a queue by writing them to a file in a fresh temporary folder, then running
 * the configured command on that file without a shell. `-d QUEUE` and the file's path are added to
 * the command's arguments. Every failure goes through one helper that throws rtl::Exception naming
 * the queue ("padrão" when empty) and the reason, followed by the settings text. The command must
 * start and finish within the timeout and exit normally with code 0. Only then is the queue
 * checked for being stopped.
 */
#include "platform/rdprint/QueueCommand.h"

#include "platform/rdprint/Spooler.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"

#include <QProcess>
#include <QTemporaryDir>

namespace rdprint {

void SendThroughCommand(const QueueCommand& send, const QByteArray& bytes) {
  const QString queue = send.queue.isEmpty() ? QStringLiteral("padrão") : send.queue;
  const auto fail = [&](const QString& reason) {
    QStringList text{QStringLiteral("A fila %1 não recebeu a impressão: %2").arg(queue, reason.trimmed()),
                     send.settings};
    // Drops an empty settings text, so the join adds no trailing space.
    text.removeAll(QString());
    throw rtl::Exception(text.join(u' '));
  };
  // A command of `lp -o raw` gives program `lp`, and the final arguments are `-o raw -d QUEUE
  // PATH`.
  QStringList arguments = QProcess::splitCommand(send.command);
  if (arguments.isEmpty()) fail(QStringLiteral("nenhum comando de impressão configurado."));
  const QString program = arguments.takeFirst();

  // The folder and the file are removed when `folder` leaves scope, including when a failure
  // throws.
  QTemporaryDir folder;
  if (!folder.isValid())
    throw rtl::Exception(
        QStringLiteral("Não foi possível criar a pasta temporária da impressão: %1").arg(folder.errorString()));
  const QString path = folder.filePath(send.fileName);
  rtl::WriteOutputFile(path, bytes);
  if (!send.queue.isEmpty()) arguments << QStringLiteral("-d") << send.queue;
  arguments << path;

  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(send.timeoutSeconds * 1000))
    fail(QStringLiteral("não foi possível executar %1 (%2).").arg(program, process.errorString()));
  if (!process.waitForFinished(send.timeoutSeconds * 1000)) {
    process.kill();
    process.waitForFinished(-1);  // killed: it ends now
    fail(QStringLiteral("%1 não terminou em %2 segundos e foi interrompido. %3")
             .arg(program)
             .arg(send.timeoutSeconds)
             .arg(QString::fromLocal8Bit(process.readAll()).trimmed()));
  }
  // A crash fails the print as well, and it is reported as code -1 because its exit code means
  // nothing.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    fail(QStringLiteral("%1 terminou com o código %2. %3")
             .arg(program)
             .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1)
             .arg(QString::fromLocal8Bit(process.readAll()).trimmed()));
  WarnIfStopped(send.queue);
}

}  // namespace rdprint
