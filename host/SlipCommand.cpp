#include "host/Commands.h"
#include "host/HostDatabase.h"
#include "host/HostResponder.h"
#include "host/PrintRequest.h"
#include "host/SlipTitles.h"

#include "billing/slipengine/Registro.h"
#include "billing/slipengine/forms/Escolha.h"
#include "billing/slipengine/forms/Saidas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/OutputFile.h"

#include <QBuffer>
#include <QFile>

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
    const QString image = args.Value(QStringLiteral("--image"));
    const QString compensation = args.Value(QStringLiteral("--compensation"));
    if (pdf.isEmpty() && printer.isEmpty() && !preview && image.isEmpty() && compensation.isEmpty())
        throw UsageError(QStringLiteral("slip: give --pdf FILE, --preview, --printer NAME, --image FILE or --compensation FILE"));
    if ((!image.isEmpty() || !compensation.isEmpty()) && keys.size() != 1)
        throw UsageError(QStringLiteral("slip: --image and --compensation take one title"));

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
    const auto save = [](const QImage& picture, const QString& path) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            throw rtl::Exception(QStringLiteral("slip: cannot make the picture for %1").arg(path));
        rtl::WriteOutputFile(path, png);
    };
    if (!image.isEmpty())
        save(talvo::slip::forms::ImagemBoleto(*titles.front()), image);
    if (!compensation.isEmpty())
        save(talvo::slip::forms::ImagemFichaCompensacao(*titles.front()), compensation);
    if (!pdf.isEmpty() && keys.size() == 1) {
        // One title: the engine's own PDF, copied from its temporary folder.
        QStringList instructions;
        QFile written(talvo::slip::forms::GerarPDF(*titles.front(), QString(), QStringLiteral("A"), instructions));
        if (!written.open(QIODevice::ReadOnly))
            throw rtl::Exception(QStringLiteral("slip: cannot read %1: %2").arg(written.fileName(), written.errorString()));
        rtl::WriteOutputFile(pdf, written.readAll());
    } else if (!pdf.isEmpty()) {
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
