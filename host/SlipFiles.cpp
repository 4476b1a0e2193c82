/*
 * Connects the slip engine's collection object to the `slip` command. It builds a remittance
 * through a temporary folder and checks its line width, and it reads a return file into a
 * tab-separated table followed by the engine's report.
 */
#include "host/SlipFiles.h"

#include "host/CommandLine.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "slipengine/model/Cobranca.h"

#include <QFile>
#include <QTemporaryDir>

namespace host {

namespace {

using namespace talvo::slip;

// Gives 240 for CNAB240 and 400 for anything else; both LayoutName and the width check in
// Remittance rest on it.
int Width(TLayoutArquivo layout) { return layout == laCNAB240 ? 240 : 400; }

// An invalid date prints as an empty field, so the tab columns stay aligned.
QString Date(const QDate& d) { return d.isValid() ? rtl::DateToStr(rtl::FromQDate(d)) : QString(); }

QString Money(rtl::Currency v) { return rtl::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()); }

}  // namespace

QString LayoutName(TLayoutArquivo layout) { return QStringLiteral("CNAB%1").arg(Width(layout)); }

TLayoutArquivo ParseLayout(const QString& text) {
  if (text.compare(u"cnab400", Qt::CaseInsensitive) == 0) return laCNAB400;
  if (text.compare(u"cnab240", Qt::CaseInsensitive) == 0) return laCNAB240;
  throw UsageError(QStringLiteral("slip: --layout takes cnab400 or cnab240, not \"%1\"").arg(text));
}

QByteArray Remittance(const std::vector<std::unique_ptr<TcbTitulo>>& titles, TLayoutArquivo layout, int fileNumber) {
  TcbCobranca cobranca;
  cobranca.LayoutArquivo = layout;
  cobranca.TipoMovimento = tmRemessa;
  cobranca.NumeroArquivo = fileNumber;
  cobranca.DataArquivo = QDateTime::currentDateTime();
  for (const auto& title : titles) cobranca.Titulos().Add(*title);
  // The engine writes its file in place: into a private folder first, so that nothing reaches the
  // path asked for until the whole file is there.
  const QTemporaryDir scratch;
  // The folder and the engine's file in it are removed when scratch leaves scope, after the bytes
  // are read.
  if (!scratch.isValid())
    throw rtl::Exception(QStringLiteral("slip: cannot make a temporary folder for the remittance"));
  cobranca.NomeArquivo = scratch.filePath(QStringLiteral("remessa"));
  const QString bank = titles.front()->Cedente->ContaBancaria->Banco.Codigo();
  if (!cobranca.GerarRemessa())
    throw rtl::Exception(QStringLiteral("slip: bank %1 writes no remittance in %2").arg(bank, LayoutName(layout)));
  QFile written(cobranca.NomeArquivo);
  if (!written.open(QIODevice::ReadOnly))
    throw rtl::Exception(QStringLiteral("slip: cannot read the remittance back: %1").arg(written.errorString()));
  // The first line break must fall at the record width: a CNAB240 file has it at byte 240, so
  // asking for cnab400 and getting 240 fails below.
  const QByteArray bytes = written.readAll();
  // A bank with one layout writes it whatever was asked.
  if (bytes.indexOf("\r\n") != Width(layout))
    throw rtl::Exception(
        QStringLiteral("slip: bank %1 writes no remittance in %2; try the other layout").arg(bank, LayoutName(layout)));
  return bytes;
}

void PrintReturn(const QString& path, QTextStream& out) {
  TcbCobranca cobranca;
  cobranca.NomeArquivo = path;
  // The layout printed next is the one LerRetorno found in the file, not one asked for.
  if (!cobranca.LerRetorno())
    throw rtl::Exception(QStringLiteral("slip: %1 is no return file: it has fewer than three lines").arg(path));
  const TcbTituloList& titles = cobranca.Titulos();
  out << "Return " << path << ": " << LayoutName(cobranca.LayoutArquivo) << ", " << titles.Count() << " titles\n";
  out << "NOSSO_NUMERO\tSEU_NUMERO\tDOCUMENTO\tVENCIMENTO\tVALOR\tOCORRENCIA\tCREDITO\n";
  for (int i = 0; i < titles.Count(); ++i) {
    const TcbTitulo& t = titles[i];
    // Text fields are trimmed of their padding; dates and amounts go through Date and Money.
    out << t.NossoNumero.trimmed() << '\t' << t.SeuNumero.trimmed() << '\t' << t.NumeroDocumento.trimmed() << '\t'
        << Date(t.DataVencimento) << '\t' << Money(t.ValorDocumento) << '\t' << Date(t.DataOcorrencia) << '\t'
        << Date(t.DataCredito) << '\n';
  }
  // A blank line separates the table from the engine's report.
  out << '\n';
  const rtl::TStringList report = cobranca.GerarRelatorio();
  for (const QString& line : report.Lines()) out << line << '\n';
}

}  // namespace host
