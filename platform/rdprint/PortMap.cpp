/*
 * Turns a printer port name into a target and sends bytes to it. The map setting is a list of
 * PORTA=DESTINO entries separated by semicolons, matched by a key that ignores surrounding space,
 * a trailing colon and case. A port that no entry names is accepted only as an absolute path.
 * Queue targets go through the raw queue command; device and file targets have the bytes appended.
 */
#include "platform/rdprint/PortMap.h"

#include "platform/rdprint/QueueCommand.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"

#include <QDir>

#include <algorithm>

namespace rdprint {

namespace {

// For example, " lpt1: " and "LPT1" both give the key "LPT1".
QString Key(QString port) {
  port = port.trimmed();
  if (port.endsWith(u':')) port.chop(1);
  return port.toUpper();
}

[[noreturn]] void Refuse(const QString& text) { throw rtl::Exception(text); }

const QString Setting = QString::fromLatin1(PortMapSetting);

PortTarget Target(const QString& port, const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  // Without a colon, colon is -1: kind is empty and name is the whole text, and the colon > 0 test
  // refuses it. "queue:" with an empty name is refused too.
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

// Each report after the last, as a device would print each report sent to it.
void Append(const PortTarget& target, const QByteArray& bytes, int copies) {
  // The bytes are repeated once per copy and appended in a single call.
  rtl::TOutputFile(target.name, true).Append(bytes.repeated(copies));
}

void Queue(const PortTarget& target, const QByteArray& bytes, int copies) {
  SendThroughCommand({qEnvironmentVariable(RawQueueCommandSetting, QStringLiteral("lp -o raw")), target.name,
                      QStringLiteral("porta.prn"),
                      QStringLiteral("O comando vem de %1.").arg(QString::fromLatin1(RawQueueCommandSetting))},
                     bytes.repeated(copies));
}

}  // namespace

PortTarget ResolvePort(const QString& port, const QString& map) {
  if (port.trimmed().isEmpty()) Refuse(QStringLiteral("Porta de comunicação da impressora não informada."));
  const QString key = Key(port);
  // Doubled semicolons give empty parts that are skipped, as are entries made only of spaces. Any
  // other entry without '=' is refused. The first entry whose key matches wins.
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
  // A copy count of zero or less sends one copy.
  copies = std::max(copies, 1);
  if (target.kind == PortTarget::Queue)
    Queue(target, bytes, copies);
  else
    Append(target, bytes, copies);
}

}  // namespace rdprint
