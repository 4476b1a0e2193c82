#include "platform/rdprint/PortMap.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace rdprint {

namespace {

QString Key(QString port) {
  port = port.trimmed();
  if (port.endsWith(u':')) port.chop(1);
  return port.toUpper();
}

[[noreturn]] void Refuse(const QString& text) { throw rtl::Exception(text); }

const QString Setting = QString::fromLatin1(PortMapSetting);

PortTarget Target(const QString& port, const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  const QString kind = text.left(std::max<qsizetype>(colon, 0)).trimmed().toLower();
  const QString name = text.mid(colon + 1).trimmed();
  if (colon > 0 && !name.isEmpty()) {
    if (kind == u"queue") return {PortTarget::Queue, name};
    if (kind == u"device") return {PortTarget::Device, name};
    if (kind == u"file") return {PortTarget::File, name};
  }
  Refuse(QStringLiteral("O destino \"%1\" da porta %2 em %3 não é válido: use queue:FILA, device:CAMINHO ou "
                        "file:CAMINHO.")
             .arg(text, port, Setting));
}

void Append(const PortTarget& target, const QByteArray& bytes, int copies) {
  QFile port(target.name);
  if (!port.open(QIODevice::WriteOnly | QIODevice::Append))
    Refuse(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(target.name, port.errorString()));
  for (int copy = 0; copy < copies; ++copy)
    if (port.write(bytes) != bytes.size())
      Refuse(QStringLiteral("Não foi possível gravar na porta %1: %2").arg(target.name, port.errorString()));
}

void Queue(const PortTarget& target, const QByteArray& bytes, int copies) {
  QStringList arguments =
      QProcess::splitCommand(qEnvironmentVariable(RawQueueCommandSetting, QStringLiteral("lp -o raw")));
  if (arguments.isEmpty())
    Refuse(QStringLiteral("%1 não informa um comando.").arg(QString::fromLatin1(RawQueueCommandSetting)));
  const QString program = arguments.takeFirst();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("porta.prn"));
  QFile file(path);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes.repeated(copies)) != bytes.size() * copies)
    Refuse(QStringLiteral("Não foi possível gravar o arquivo de impressão %1: %2").arg(path, file.errorString()));
  file.close();
  arguments << QStringLiteral("-d") << target.name << path;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(-1))
    Refuse(QStringLiteral("A fila %1 não recebeu a impressão: não foi possível executar %2 (%3).")
               .arg(target.name, program, process.errorString()));
  process.waitForFinished(-1);
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return;
  Refuse(QStringLiteral("A fila %1 não recebeu a impressão: %2 terminou com o código %3. %4")
             .arg(target.name, program)
             .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1)
             .arg(QString::fromLocal8Bit(process.readAll()).trimmed()));
}

}  // namespace

PortTarget ResolvePort(const QString& port, const QString& map) {
  if (port.trimmed().isEmpty()) Refuse(QStringLiteral("Porta de comunicação da impressora não informada."));
  const QString key = Key(port);
  for (const QString& entry : map.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = entry.indexOf(u'=');
    if (equals < 0) {
      if (entry.trimmed().isEmpty()) continue;
      Refuse(QStringLiteral("A entrada \"%1\" de %2 não tem a forma PORTA=DESTINO.").arg(entry.trimmed(), Setting));
    }
    if (Key(entry.left(equals)) == key) return Target(port.trimmed(), entry.mid(equals + 1));
  }
  const QString path = port.trimmed();
  if (QDir::isAbsolutePath(path))
    return {path.startsWith(QStringLiteral("/dev/")) ? PortTarget::Device : PortTarget::File, path};
  Refuse(QStringLiteral("A porta %1 não está mapeada: %2 deve dizer para onde ela vai (ex.: %3=queue:FILA).")
             .arg(path, Setting, key));
}

PortTarget ResolvePort(const QString& port) { return ResolvePort(port, qEnvironmentVariable(PortMapSetting)); }

void SendToPort(const QString& port, const QByteArray& bytes, int copies) {
  const PortTarget target = ResolvePort(port);
  copies = std::max(copies, 1);
  if (target.kind == PortTarget::Queue)
    Queue(target, bytes, copies);
  else
    Append(target, bytes, copies);
}

}  // namespace rdprint
