/*
 * Turns a title into output: a preview or print of the chosen form, or a PDF written to a private
 * temporary folder and then optionally printed or previewed. It also produces a monochrome picture
 * of the common form's first page, and a picture of its compensation slip alone.
 */
#include "slipengine/slip_forms/Saidas.h"

#include "slipengine/model/Titulo.h"
#include "slipengine/slip_forms/Escolha.h"
#include "slipengine/slip_forms/Preencher.h"

#include <QDir>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtMath>

namespace talvo::slip::forms {
namespace {

// Characters a file name cannot hold on any system the slips are written on.
QString ParaNomeDeArquivo(const QString& texto) {
  // Control characters below 32 and the reserved characters are dropped, not replaced; "12/3"
  // becomes "123".
  QString limpo;
  for (const QChar c : texto)
    if (c.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(c)) limpo += c;
  return limpo;
}

}  // namespace

void Visualizar(TcbTitulo& titulo) {
  const auto boleto = BoletoPreenchido(titulo);
  boleto->Preview(boleto->Titulo);
}

void Imprimir(TcbTitulo& titulo) { BoletoPreenchido(titulo)->Print(); }

QString NomeArquivoPDF(const TcbTitulo& titulo, const QDateTime& quando) {
  QString digitos;
  for (const QChar c : quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
    if (c.isDigit()) digitos += c;
  // The 14 timestamp digits run ddMMyyyyhhmmss, so two PDFs of one title made in the same second
  // share a name.
  return QStringLiteral("Tit") + ParaNomeDeArquivo(titulo.NossoNumero) + ParaNomeDeArquivo(titulo.NumeroDocumento) +
         digitos + QStringLiteral(".pdf");
}

QString PastaTemporaria() {
  static QTemporaryDir pasta;  // created with mode 0700, removed when the process ends
  return QDir(pasta.path()).absolutePath() + u'/';
}

// The first name containing PDF, in any case, wins; with none, the report's printer is left as it
// was.
void SelecionarImpressoraPDF(report::TReport& relatorio, const QStringList& impressoras) {
  for (const QString& nome : impressoras)
    if (nome.toUpper().contains(u"PDF")) {
      relatorio.PrinterName = nome;
      return;
    }
}

QString GerarPDF(TcbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao) {
  const QString arquivo = PastaTemporaria() + NomeArquivoPDF(titulo, QDateTime::currentDateTime());
  const auto boleto = BoletoPreenchido(titulo);
  // The base name with no suffix is the receipt's memo.
  MensagemInstrucao = boleto->Memo(QStringLiteral("txtInstrucoes")).Lines;
  if (OrigemGeracao != u"A") SelecionarImpressoraPDF(*boleto, QPrinterInfo::availablePrinterNames());
  boleto->SavePdf(arquivo);
  if (Operacao.startsWith(u'I'))
    boleto->Print();
  else if (Operacao.startsWith(u'V'))
    boleto->Preview(boleto->Titulo);
  return arquivo;
}

QImage ImagemBoleto(TcbTitulo& titulo) {
  TBoleto boleto;
  PreencherBoleto(titulo, boleto);
  const report::TPreparedReport paginas = boleto.Prepare();
  // The whole sheet in whole form units: 794 by 1123 for A4.
  const QSizeF folha = boleto.PageUnits();
  QImage imagem(qCeil(folha.width()), qCeil(folha.height()), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  {
    QPainter pintor(&imagem);
    boleto.PlayPage(pintor, paginas.pages.front(), report::kUnitsPerInch);
  }
  return imagem.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(TcbTitulo& titulo) {
  const QImage pagina = ImagemBoleto(titulo);
  // Keeps the rows from 720 down and columns 35 to 762, stretched to the page's width: 794 by 404
  // for A4.
  QImage ficha(pagina.width(), pagina.height() - 719, QImage::Format_RGB32);
  ficha.fill(Qt::white);
  QPainter pintor(&ficha);
  pintor.drawImage(QRect(0, 0, ficha.width(), ficha.height()), pagina,
                   QRect(QPoint(35, 720), QPoint(762, pagina.height() - 1)));
  return ficha;
}

}  // namespace talvo::slip::forms
