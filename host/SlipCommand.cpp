/*
 * Runs the `slip` command in one of two modes: reading a bank's return file alone, or reading
 * titles by key from a database and writing their slips as pictures, a PDF, a remittance file, a
 * preview or a print. Every option is checked before the database is opened, and every title is
 * read and filled before any output is made. Each output then refills the slips it needs through
 * the same `filled` step, which tags an engine failure with the title's key.
 */
#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostResponder.h"
#include "host/PrintRequest.h"
#include "host/SlipFiles.h"
#include "host/SlipTitles.h"
#include "host/WholeFile.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"
#include "slipengine/model/Registro.h"
#include "slipengine/slip_forms/Escolha.h"
#include "slipengine/slip_forms/Saidas.h"

#include <QBuffer>
#include <QFile>

namespace host {

namespace {

// A return is read alone: it names its bank and carries its titles.
int ReadReturn(const Arguments& args, Streams io) {
  // --return itself counts as one option, so any second one is refused.
  if (args.options.size() > 1) throw UsageError(QStringLiteral("slip: --return FILE takes no other option"));
  talvo::slip::RegistraBancos();
  PrintReturn(args.Value(QStringLiteral("--return")), io.out);
  return ExitDone;
}

// The remittance's number at the bank, as its header carries it in six digits.
int FileNumber(const Arguments& args) {
  if (!args.Has(QStringLiteral("--file-number"))) return 1;
  bool ok = false;
  const int number = args.Value(QStringLiteral("--file-number")).toInt(&ok);
  // 1 to 999999 is what six digits hold; without the option the number is 1.
  if (!ok || number < 1 || number > 999999)
    throw UsageError(QStringLiteral("slip: --file-number takes a whole number from 1 to 999999, not \"%1\"")
                         .arg(args.Value(QStringLiteral("--file-number"))));
  return number;
}

}  // namespace

int RunSlip(const Arguments& args, Streams io) {
  if (args.Has(QStringLiteral("--return"))) return ReadReturn(args, io);
  if (!args.Has(QStringLiteral("--db"))) throw UsageError(QStringLiteral("slip: --db PATH missing"));
  if (!args.Has(QStringLiteral("--keys"))) throw UsageError(QStringLiteral("slip: --keys TITLE[,TITLE..] missing"));
  const QList<qint64> keys = ParseKeys(args.Value(QStringLiteral("--keys")));
  const QString pdf = args.Value(QStringLiteral("--pdf"));
  const QString printer = args.Value(QStringLiteral("--printer"));
  const bool preview = args.Has(QStringLiteral("--preview"));
  const QString image = args.Value(QStringLiteral("--image"));
  const QString compensation = args.Value(QStringLiteral("--compensation"));
  const QString remittance = args.Value(QStringLiteral("--remittance"));
  if (pdf.isEmpty() && printer.isEmpty() && !preview && image.isEmpty() && compensation.isEmpty() &&
      remittance.isEmpty())
    throw UsageError(
        QStringLiteral("slip: give --pdf FILE, --preview, --printer NAME, --image FILE, --compensation FILE "
                       "or --remittance FILE"));
  // --layout defaults to cnab400, which ParseLayout always accepts, so only a layout given
  // outright can fail there.
  if (remittance.isEmpty() && (args.Has(QStringLiteral("--layout")) || args.Has(QStringLiteral("--file-number"))))
    throw UsageError(QStringLiteral("slip: --layout and --file-number go with --remittance FILE"));
  const auto layout = ParseLayout(args.Has(QStringLiteral("--layout")) ? args.Value(QStringLiteral("--layout"))
                                                                       : QStringLiteral("cnab400"));
  const int fileNumber = FileNumber(args);
  // Pictures are drawn from the first title only, hence exactly one key.
  if ((!image.isEmpty() || !compensation.isEmpty()) && keys.size() != 1)
    throw UsageError(QStringLiteral("slip: --image and --compensation take one title"));

  talvo::slip::RegistraBancos();
  const std::unique_ptr<db::Connection> connection = OpenDatabase(args.Value(QStringLiteral("--db")));
  HostDatabase database(*connection);
  HostResponder responder(io.err, {}, false);

  // Every slip is filled before any is written: a refused title leaves no output behind. A filled slip is
  // let go at once and filled again where it is written, so that the call's memory does not grow with them.
  std::vector<std::unique_ptr<talvo::slip::TcbTitulo>> titles;
  // Index i serves both titles and keys: titles are pushed in key order, so a failure names the
  // right key.
  const auto filled = [&](std::size_t i) {
    try {
      return talvo::slip::forms::BoletoPreenchido(*titles[i]);
    } catch (const rtl::Exception& e) {
      throw rtl::Exception(QStringLiteral("slip: title %1: %2").arg(keys[qsizetype(i)]).arg(e.Message()));
    }
  };
  for (qint64 key : keys) {
    titles.push_back(ReadSlipTitle(database, key));
    filled(titles.size() - 1);
  }
  // The remittance is built before any file is written, so an engine refusal leaves no output; it
  // reaches its path only at WriteWholeFile below.
  const QByteArray remittanceFile = remittance.isEmpty() ? QByteArray() : Remittance(titles, layout, fileNumber);
  // The PNG is encoded in memory first, so a picture that cannot be encoded writes nothing at its
  // path.
  const auto save = [](const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
      throw rtl::Exception(QStringLiteral("slip: cannot make the picture for %1").arg(path));
    rtl::WriteOutputFile(path, png);
  };
  if (!image.isEmpty()) save(talvo::slip::forms::ImagemBoleto(*titles.front()), image);
  if (!compensation.isEmpty()) save(talvo::slip::forms::ImagemFichaCompensacao(*titles.front()), compensation);
  if (!pdf.isEmpty() && keys.size() == 1) {
    // One title: the engine's own PDF, copied from its temporary folder.
    QStringList instructions;
    QFile written(talvo::slip::forms::GerarPDF(*titles.front(), QString(), QStringLiteral("A"), instructions));
    if (!written.open(QIODevice::ReadOnly))
      throw rtl::Exception(QStringLiteral("slip: cannot read %1: %2").arg(written.fileName(), written.errorString()));
    rtl::WriteOutputFile(pdf, written.readAll());
  } else if (!pdf.isEmpty()) {
    // Several titles share one PDF file opened on the first slip. Each slip is refilled and its
    // prepared pages are added in key order, and the file is written at Finish.
    const auto first = filled(0);
    report::TPdfFile file(*first, pdf);
    for (std::size_t i = 0; i < titles.size(); ++i) file.Add(filled(i)->Prepare().pages);
    file.Finish();
  }
  if (!remittance.isEmpty()) {
    WriteWholeFile(remittance, remittanceFile);
    // The bank shown is the first title's, and the count is the number of keys given.
    io.out << "Remittance " << remittance << ": " << LayoutName(layout) << " of bank "
           << titles.front()->Cedente->ContaBancaria->Banco.Codigo() << ", " << titles.size() << " titles\n";
  }
  // The loop runs only when a preview or a printer is asked for. Each slip is refilled and, when
  // both are asked for, previewed before it is printed.
  for (std::size_t i = 0; (preview || !printer.isEmpty()) && i < titles.size(); ++i) {
    const auto slip = filled(i);
    if (preview) slip->Preview(slip->Titulo);
    if (!printer.isEmpty()) {
      slip->PrinterName = printer;
      slip->Print();
    }
  }
  return ExitDone;
}

}  // namespace host
