/*
 * Sends plain-text prints to a printer. The printer settings come from the deployment, and the
 * lines are encoded into bytes in the configured code page. The bytes then go to an active output
 * redirect that accepts text jobs. Otherwise they go through the queue command as the file
 * "Dup.txt".
 */
#include "print/common/ImpressoraTexto.h"

#include "core/DeploymentSettings.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/QueueCommand.h"
#include "platform/rtl/Exceptions.h"

#include <QStringEncoder>

namespace talvo {

namespace {

// Where a failing send is mended.
const QString OrigemDoComando =
    QStringLiteral("O comando de impressão vem de TALVO_TEXT_PRINTER_COMMAND, a fila de TALVO_TEXT_PRINTER_QUEUE.");

}  // namespace

TImpressoraTexto TImpressoraTexto::DaImplantacao() {
  const DeploymentSettings ajustes = ReadDeploymentSettings();
  return {ajustes.textPrinterCommand, ajustes.textPrinterQueue, ajustes.textPrinterCodePage};
}

QByteArray CodificaTexto(const QStringList& linhas, const QString& codigoPagina) {
  const QByteArray nome = codigoPagina.toLatin1();
  // The code page is checked once, up front, so an unknown name fails before any byte is produced.
  if (!QStringEncoder(nome.constData()).isValid())
    throw rtl::Exception(QStringLiteral("Código de página desconhecido: %1").arg(codigoPagina));
  QByteArray bytes;
  // Character by character, so that one the code page lacks is visible, never a control code; an
  // encoder keeps its error once it has one.
  for (const QString& linha : linhas) {
    for (int i = 0; i < linha.size(); ++i) {
      // A high surrogate followed by its low partner is encoded as one character of two units. A
      // high surrogate at the end of the line is encoded alone.
      const int tamanho = linha[i].isHighSurrogate() && i + 1 < linha.size() ? 2 : 1;
      // Under CP1252, for example, "é" gives one byte. A character CP1252 lacks sets this
      // encoder's error, and '?' goes out in its place.
      QStringEncoder codificador(nome.constData());
      const QByteArray caractere = codificador(linha.mid(i, tamanho));
      bytes += codificador.hasError() ? QByteArray("?") : caractere;
      // Skips the low surrogate just consumed along with its partner.
      i += tamanho - 1;
    }
    bytes += "\r\n";
  }
  return bytes;
}

void EnviaTextoImpressora(const QStringList& linhas, const TImpressoraTexto& impressora) {
  const QByteArray bytes = CodificaTexto(linhas, impressora.CodigoPagina);
  if (rdprint::Sink* saida = rdprint::OutputRedirect::Current())
    if (saida->WriteText({linhas, bytes})) return;
  rdprint::SendThroughCommand({impressora.Comando, impressora.Fila, QStringLiteral("Dup.txt"), OrigemDoComando}, bytes);
}

}  // namespace talvo
