#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostResponder.h"
#include "host/PrintRequest.h"
#include "host/SlipTitles.h"

#include "billing/slipengine/Registro.h"
#include "billing/slipengine/forms/Escolha.h"
#include "platform/rtl/Exceptions.h"

namespace host {

int RunSlip(const Arguments& args, Streams io)
{
    if (!args.Has(QStringLiteral("--db")))
        throw UsageError(QStringLiteral("slip: --db PATH missing"));
    if (!args.Has(QStringLiteral("--keys")))
        throw UsageError(QStringLiteral("slip: --keys TITLE[,TITLE..] missing"));
    const QList<qint64> keys = ParseKeys(args.Value(QStringLiteral("--keys")));
    const QString pdf = args.Value(QStringLiteral("--pdf"));
    const QString printer = args.Value(QStringLiteral("--printer"));
    const bool preview = args.Has(QStringLiteral("--preview"));
    if (pdf.isEmpty() && printer.isEmpty() && !preview)
        throw UsageError(QStringLiteral("slip: give --pdf FILE, --preview or --printer NAME"));

    talvo::slip::RegistraBancos();
    const std::unique_ptr<db::Connection> connection = OpenDatabase(args.Value(QStringLiteral("--db")));
    HostDatabase database(*connection);
    HostResponder responder(io.err, {}, false);

    // Every slip is filled before any is written: a refused title leaves no output behind.
    std::vector<std::unique_ptr<talvo::slip::TcbTitulo>> titles;
    std::vector<std::unique_ptr<talvo::slip::forms::TFormularioBoleto>> slips;
    for (qint64 key : keys) {
        titles.push_back(ReadSlipTitle(database, key));
        try {
            slips.push_back(talvo::slip::forms::BoletoPreenchido(*titles.back()));
        } catch (const rtl::Exception& e) {
            throw rtl::Exception(QStringLiteral("slip: title %1: %2").arg(key).arg(e.Message()));
        }
    }
    if (!pdf.isEmpty()) {
        std::vector<QPicture> pages;
        for (const auto& slip : slips)
            for (QPicture& page : slip->Prepare().pages)
                pages.push_back(std::move(page));
        slips.front()->SavePages(pages, pdf);
    }
    for (const auto& slip : slips) {
        if (preview)
            slip->Preview(slip->Titulo);
        if (!printer.isEmpty()) {
            slip->PrinterName = printer;
            slip->Print();
        }
    }
    return ExitDone;
}

}  // namespace host
