// The plain-text route to the printer: the bytes of the code page, the private file, the command run to
// its end and its failures.
#include "RecordingPrinter.h"

#include "platform/rdprint/Output.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/ImpressoraTexto.h"

#include <gtest/gtest.h>
#include <QFileInfo>

using talvo::CodificaTexto;
using talvo::EnviaTextoImpressora;
using talvo::TImpressoraTexto;

TEST(CodificaTexto, EightBitBytesWithCrLf) {
  struct Caso {
    const char* codigoPagina;
    QString texto;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"CP1252", "Ação", "A\xe7\xe3o\r\n"},
      {"CP1252", "\x1b\x0f", "\x1b\x0f\r\n"},  // printer codes pass as they are
      {"CP1252", "€ 5", "\x80 5\r\n"},
      {"CP1252", "✓ ok", "? ok\r\n"},  // not in the code page: visible, never a control code
      {"CP1252", "𝄞", "?\r\n"},        // one mark for a character outside the basic plane
      {"CP850", "Ação", "A\x87\xc6o\r\n"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CodificaTexto({c.texto}, c.codigoPagina), c.bytes) << c.codigoPagina << " " << c.texto.toStdString();
  EXPECT_EQ(CodificaTexto({"a", "", "b"}, "CP1252"), QByteArray("a\r\n\r\nb\r\n"));
}

TEST(CodificaTexto, UnknownCodePageIsRefused) { EXPECT_THROW(CodificaTexto({"a"}, "CP-NENHUM"), rtl::Exception); }

TEST(EnviaTextoImpressora, TheCommandReceivesThePrivateFileAndTheQueue) {
  RecordingPrinter impressora;
  EnviaTextoImpressora({"Ação", "\x1b\x12"}, {impressora.Command() + " -o raw", "matricial", "CP1252"});
  EnviaTextoImpressora({"segunda"}, {impressora.Command() + " -o raw", "", "CP1252"});
  ASSERT_EQ(impressora.Runs(), 2);
  EXPECT_EQ(impressora.File(0), QByteArray("A\xe7\xe3o\r\n\x1b\x12\r\n"));
  const QStringList primeira = impressora.Arguments(0);
  ASSERT_EQ(primeira.size(), 5);
  EXPECT_EQ(primeira.mid(0, 4), (QStringList{"-o", "raw", "-d", "matricial"}));
  EXPECT_EQ(QFileInfo(primeira[4]).fileName(), "Dup.txt");
  const QStringList segunda = impressora.Arguments(1);
  EXPECT_EQ(segunda.mid(0, 2), (QStringList{"-o", "raw"}));
  ASSERT_EQ(segunda.size(), 3);
  // Each print writes in a folder of its own, removed once the command has ended.
  EXPECT_NE(QFileInfo(primeira[4]).path(), QFileInfo(segunda[2]).path());
  EXPECT_FALSE(QFileInfo::exists(primeira[4]));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(segunda[2]).path()));
}

TEST(EnviaTextoImpressora, AFailedSendRaises) {
  RecordingPrinter recusa(1);
  try {
    EnviaTextoImpressora({"x"}, {recusa.Command(), "", "CP1252"});
    FAIL() << "a failed command was taken for a print";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().contains("código 1")) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains("fila inexistente")) << e.Message().toStdString();
  }
  try {
    EnviaTextoImpressora({"x"}, {"/nao/existe/lp -o raw", "", "CP1252"});
    FAIL() << "a missing command was taken for a print";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().contains("/nao/existe/lp")) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains("TALVO_TEXT_PRINTER_COMMAND")) << e.Message().toStdString();
  }
  EXPECT_THROW(EnviaTextoImpressora({"x"}, {"", "", "CP1252"}), rtl::Exception);
}

// Keeps the reports and the plain-text jobs, as the reference host's outputs do.
struct GravaTudo : rdprint::RecordingSink {
  bool WriteText(const rdprint::TextJob& job) override {
    textJobs.push_back(job);
    return true;
  }
  std::vector<rdprint::TextJob> textJobs;
};

TEST(EnviaTextoImpressora, ARedirectThatTakesTextJobsGetsThemInPlaceOfTheCommand) {
  RecordingPrinter impressora;
  GravaTudo gravados;
  {
    rdprint::OutputRedirect redirecionada(gravados);
    EnviaTextoImpressora({"Ação", "\x1b\x12"}, {impressora.Command(), "", "CP1252"});
  }
  EXPECT_EQ(impressora.Runs(), 0);
  ASSERT_EQ(gravados.textJobs.size(), 1u);
  EXPECT_EQ(gravados.textJobs[0].lines, (QStringList{"Ação", "\x1b\x12"}));
  EXPECT_EQ(gravados.textJobs[0].bytes, QByteArray("A\xe7\xe3o\r\n\x1b\x12\r\n"));
  // A sink that keeps only reports leaves the job to the command.
  rdprint::RecordingSink relatorios;
  {
    rdprint::OutputRedirect redirecionada(relatorios);
    EnviaTextoImpressora({"x"}, {impressora.Command(), "", "CP1252"});
  }
  EXPECT_EQ(impressora.Runs(), 1);
}

TEST(EnviaTextoImpressora, DeploymentDefaultsToRawLpInCp1252) {
  qunsetenv("TALVO_TEXT_PRINTER_COMMAND");
  qunsetenv("TALVO_TEXT_PRINTER_QUEUE");
  qunsetenv("TALVO_TEXT_PRINTER_CODEPAGE");
  const TImpressoraTexto padrao = TImpressoraTexto::DaImplantacao();
  EXPECT_EQ(padrao.Comando, "lp -o raw");
  EXPECT_EQ(padrao.Fila, "");
  EXPECT_EQ(padrao.CodigoPagina, "CP1252");
  TextPrinterSetting ajuste("/usr/local/bin/imprime", "balcao");
  EXPECT_EQ(TImpressoraTexto::DaImplantacao().Comando, "/usr/local/bin/imprime");
  EXPECT_EQ(TImpressoraTexto::DaImplantacao().Fila, "balcao");
}
