// Printer set-up and what closing a report does with it.
#include "ReportFixture.h"

#include "platform/rdprint/Escp.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

namespace rdprint {
namespace {

// The answer queued for the next printer setup dialog: its result, the preview choice and the
// number of copies.
ui::DialogAnswer SetupAnswer(int result, bool preview, int copies = 1) {
  ui::DialogAnswer answer;
  answer.result = result;
  answer.preview = preview;
  answer.copies = copies;
  return answer;
}

// Cancelling setup closes the open report. With OnErro cleared, a later Imp is reported as a
// dialog and does not throw.
TEST_F(ReportFixture, CancelledSetupLeavesNoReportAndNoOutput) {
  rd.OnErro = nullptr;
  responder.Queue(SetupAnswer(ui::mrCancel, false));
  rd.Abrir();
  rd.Imp(1, 1, "never printed");
  EXPECT_FALSE(rd.Setup());
  EXPECT_FALSE(rd.RelatorioAberto());
  rd.Imp(2, 1, "after");
  EXPECT_TRUE(recorded.documents.empty());
  // Only two dialogs appear: the setup, then the error text.
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::PrinterSetup);
  EXPECT_EQ(responder.Shown()[1].text, "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
}

TEST_F(ReportFixture, SetupTakesThePreviewChoice) {
  responder.Queue(SetupAnswer(ui::mrOk, true));
  responder.Queue(SetupAnswer(ui::mrOk, false));
  rd.Abrir();
  EXPECT_TRUE(rd.Setup());
  EXPECT_TRUE(rd.OpcoesPreview.Preview);
  EXPECT_TRUE(rd.Setup());
  EXPECT_FALSE(rd.OpcoesPreview.Preview);
  EXPECT_TRUE(rd.RelatorioAberto());
  EXPECT_FALSE(responder.Shown()[0].preview);
  // Each time, the dialog is offered the preview flag the component holds: false at first, then
  // true after the first setup set it.
  EXPECT_TRUE(responder.Shown()[1].preview);  // offered as the component holds it
}

// Geometry and preview options changed while a report is open reach the closed document and stay
// on the component.
TEST_F(ReportFixture, GeometrySetDuringAnOpenReportHoldsAtCloseAndAfter) {
  rd.Abrir();
  rd.TamanhoQteLinhas = 33;
  rd.TamanhoQteColunas = 136;
  rd.TamanhoQteLPP = Oito;
  rd.FonteTamanhoPadrao = S17cpp;
  rd.OpcoesPreview.Preview = true;
  rd.Fechar();
  EXPECT_EQ(Closed().lines, 33);
  EXPECT_EQ(Closed().columns, 136);
  EXPECT_EQ(Closed().lpp, Oito);
  EXPECT_EQ(Closed().defaultPitch, S17cpp);
  EXPECT_EQ(rd.TamanhoQteLinhas, 33);
  EXPECT_EQ(rd.TamanhoQteColunas, 136);
  EXPECT_TRUE(rd.OpcoesPreview.Preview);
}

// Closing without a redirect: the preview, then the raw port.
class DirectOutput : public ReportFixture {
 protected:
  // The port is a plain file path inside the temporary folder, so the bytes written to it can be
  // read back.
  DirectOutput() {
    redirect.reset();
    rd.UsaGerenciadorImpr = false;
    rd.PortaComunicacao = dir.filePath("lp0");
  }
  void PrintOnePage() {
    rd.Abrir();
    rd.ImpF(2, 5, "Ação", Negrito);
    rd.Fechar();
  }
  QByteArray Port() const {
    QFile file(dir.filePath("lp0"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QByteArray Expected(int copies) const {
    Document document;
    document.pages.push_back({Placement{2, 5, "Ação", Negrito | Normal, S10cpp}});
    // Each copy repeats the whole ESC/P document.
    return EscpBytes(document).repeated(copies);
  }
  QTemporaryDir dir;
};

TEST_F(DirectOutput, PrintsRawBytesToThePortOncePerCopy) {
  responder.Queue(SetupAnswer(ui::mrOk, false, 2));
  rd.Abrir();
  ASSERT_TRUE(rd.Setup());
  rd.ImpF(2, 5, "Ação", Negrito);
  rd.Fechar();
  EXPECT_EQ(Port(), Expected(2));
  // The copies chosen in setup stay in force for later reports that are opened without a setup.
  PrintOnePage();  // the next report comes after it, in the copies last chosen
  EXPECT_EQ(Port(), Expected(2) + Expected(2));
}

TEST_F(DirectOutput, PreviewShowsTheCellsAndPrintsOnlyWhenItsButtonIsUsable) {
  struct Case {
    TBotaoImprimir button;
    int answer;
    bool printed;
  };
  // Only an active print button answered with OK prints. Cancelling, or a button that is disabled
  // or hidden, leaves the port untouched.
  const Case cases[] = {
      {Ativo, ui::mrOk, true}, {Ativo, ui::mrCancel, false}, {Inativo, ui::mrOk, false}, {Invisivel, ui::mrOk, false}};
  for (const Case& c : cases) {
    QFile::remove(dir.filePath("lp0"));
    responder.ClearShown();
    responder.QueueResult(c.answer);
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.BotaoImprimir = c.button;
    PrintOnePage();
    ASSERT_EQ(responder.Shown().size(), 1u);
    EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::Preview);
    // The preview dialog's text for the single cell must match exactly, its tab-separated fields
    // included.
    EXPECT_EQ(responder.Shown()[0].text, "1\t2\t5\t17\tAção\t\n");
    // The dialog offers a print button only for the Ativo option.
    EXPECT_EQ(responder.Shown()[0].printButton, c.button == Ativo);
    EXPECT_EQ(Port(), c.printed ? Expected(1) : QByteArray()) << c.button << " " << c.answer;
  }
}

TEST_F(DirectOutput, FailingPortIsAnErrorAndLeavesNoReportOpen) {
  // Both an empty port and a port inside a missing folder throw at close and still leave no report
  // open.
  rd.PortaComunicacao.clear();
  rd.Abrir();
  rd.Imp(1, 1, "x");
  EXPECT_THROW(rd.Fechar(), rtl::Exception);
  EXPECT_FALSE(rd.RelatorioAberto());
  rd.PortaComunicacao = dir.filePath("missing/lp0");
  rd.Abrir();
  EXPECT_THROW(rd.Fechar(), rtl::Exception);
  EXPECT_FALSE(rd.RelatorioAberto());
}

}  // namespace
}  // namespace rdprint
