#include "platform/rdprint/CellDump.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>

namespace rdprint {

namespace {

QString Escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

QString CellDump(const Document& document) {
  QString out;
  for (std::size_t p = 0; p < document.pages.size(); ++p)
    for (const Placement& cell : document.pages[p])
      out += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                 .arg(p + 1)
                 .arg(cell.line)
                 .arg(cell.column)
                 .arg(cell.styles)
                 .arg(Escaped(cell.text));
  return out;
}

void CellDumpSink::Write(const Document& document) {
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | (first_ ? QIODevice::Truncate : QIODevice::Append)))
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
  QByteArray bytes = first_ ? QByteArray() : QByteArray("\n");
  bytes += CellDump(document).toUtf8();
  if (file.write(bytes) != bytes.size())
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
  first_ = false;
}

}  // namespace rdprint
