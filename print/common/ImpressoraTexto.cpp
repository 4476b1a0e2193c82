#include "print/common/ImpressoraTexto.h"

#include "core/DeploymentSettings.h"
#include "platform/rdprint/Output.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"

#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>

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
  if (!QStringEncoder(nome.constData()).isValid())
    throw rtl::Exception(QStringLiteral("Código de página desconhecido: %1").arg(codigoPagina));
  QByteArray bytes;
  // Character by character, so that one the code page lacks is visible, never a control code; an
  // encoder keeps its error once it has one.
  for (const QString& linha : linhas) {
    for (int i = 0; i < linha.size(); ++i) {
      const int tamanho = linha[i].isHighSurrogate() && i + 1 < linha.size() ? 2 : 1;
      QStringEncoder codificador(nome.constData());
      const QByteArray caractere = codificador(linha.mid(i, tamanho));
      bytes += codificador.hasError() ? QByteArray("?") : caractere;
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
  QStringList argumentos = QProcess::splitCommand(impressora.Comando);
  if (argumentos.isEmpty()) throw rtl::Exception(QStringLiteral("Nenhum comando de impressão configurado."));
  const QString programa = argumentos.takeFirst();

  QTemporaryDir pasta;
  if (!pasta.isValid())
    throw rtl::Exception(
        QStringLiteral("Não foi possível criar a pasta temporária da impressão: %1").arg(pasta.errorString()));
  const QString caminho = pasta.filePath(QStringLiteral("Dup.txt"));
  rtl::WriteOutputFile(caminho, bytes);

  if (!impressora.Fila.isEmpty()) argumentos << QStringLiteral("-d") << impressora.Fila;
  argumentos << caminho;
  QProcess processo;
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(programa, argumentos);
  if (!processo.waitForStarted(-1))
    throw rtl::Exception(QStringLiteral("A impressora não recebeu o arquivo: não foi possível executar %1 (%2). %3")
                             .arg(programa, processo.errorString(), OrigemDoComando));
  processo.waitForFinished(-1);
  if (processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0) return;
  QStringList mensagem{QStringLiteral("A impressora não recebeu o arquivo: %1 terminou com o código %2.")
                           .arg(programa)
                           .arg(processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1),
                       QString::fromLocal8Bit(processo.readAll()).trimmed(), OrigemDoComando};
  mensagem.removeAll(QString());
  throw rtl::Exception(mensagem.join(u' '));
}

}  // namespace talvo
