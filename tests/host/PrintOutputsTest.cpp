#include "host/HostResponder.h"
#include "host/Outputs.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(HostResponder, PrintsMessagesAndAnswersPrinterDialogsInOrder)
{
    QString err;
    QTextStream stream(&err);
    host::HostResponder responder(stream, {QStringLiteral("ok"), QStringLiteral("cancel")}, true);
    EXPECT_EQ(ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, ui::mbOK),
              ui::mrOk);
    EXPECT_EQ(err, QStringLiteral("INFORMATION: A nota possui mais itens que o permitido!\n"));

    rdprint::TRDprint rd;
    rd.Abrir();
    EXPECT_TRUE(rd.Setup());
    EXPECT_TRUE(rd.OpcoesPreview.Preview);  // the box was ticked
    rd.Descartar();
    rd.Abrir();
    EXPECT_FALSE(rd.Setup());  // the second answer
    EXPECT_FALSE(rd.RelatorioAberto());
    rd.Abrir();
    EXPECT_TRUE(rd.Setup());  // none left: ok
    rd.Descartar();
}

TEST(HostResponder, RefusesAnUnknownAnswer)
{
    QString err;
    QTextStream stream(&err);
    EXPECT_THROW(host::HostResponder(stream, {QStringLiteral("yes")}, false), std::exception);
}

// Two reports, as an export that prints one report per invoice leaves them.
void PrintTwoReports()
{
    rdprint::TRDprint rd;
    rd.TamanhoQteLinhas = 3;
    rd.TamanhoQteColunas = 10;
    for (const char* text : {"um", "dois"}) {
        rd.Abrir();
        rd.Imp(2, 3, QString::fromUtf8(text));
        rd.Fechar();
    }
}

TEST(Outputs, EveryReportOfTheCallReachesEachFile)
{
    QTemporaryDir dir;
    host::OutputFiles files;
    files.cells = dir.filePath(QStringLiteral("cells.tsv"));
    files.text = dir.filePath(QStringLiteral("pages.txt"));
    files.pdf = dir.filePath(QStringLiteral("pages.pdf"));
    {
        host::Outputs outputs(files);
        PrintTwoReports();
        EXPECT_EQ(outputs.Reports(), 2);
        outputs.Write();
    }
    EXPECT_EQ(ReadFile(files.text), QStringLiteral("\n  um\n\n\f\n  dois\n\n"));
    const QString cells = ReadFile(files.cells);
    EXPECT_TRUE(cells.contains(QStringLiteral("um"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("dois"))) << cells.toStdString();
    EXPECT_TRUE(ReadFile(files.pdf).startsWith(QStringLiteral("%PDF")));
}

TEST(Outputs, ReportsOfDifferentPageSizesDoNotShareAFile)
{
    rdprint::Document a, b;
    a.pages.resize(1);
    b.pages.resize(2);
    b.lines = 100;
    EXPECT_EQ(host::Joined({a, a}).pages.size(), 2u);
    EXPECT_THROW(host::Joined({a, b}), rtl::Exception);
}

}  // namespace
