// The frame's variant points that no landed edition combines this way: the ways of choosing the
// printer and the number drawn at print.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Frame.h"

namespace {

using talvo::TDialogo;
using talvo::avulsa::TEdicaoNotaAvulsa;

// A canonical edition that prints only the number of each invoice.
TEdicaoNotaAvulsa Edicao(TDialogo dialogo, bool numera) {
  TEdicaoNotaAvulsa e = talvo::avulsa::PerfilCanonico();
  e.Geometria = talvo::TGeometria{100, 165, rdprint::Oito, rdprint::S20cpp};
  e.Topo = {{"numero", 4, 106, talvo::NumeroDocumento()}};
  e.Area.LinhaAntes = 34;
  e.Area.ColunaDescricao = e.Area.ColunaObservacao = e.Area.ColunaContinuacao = 20;
  e.Dialogo = dialogo;
  // NumeraNaImpressao decides whether a number is drawn from the sequence at print time.
  e.NumeraNaImpressao = numera;
  return e;
}

// Prints through the library directly, against the fixture's form, its RDprint component, the
// dialog responder and the document sink.
class Frame : public StandaloneFixture {
 protected:
  // True when the call ended with the silent abort.
  bool Imprime(const TEdicaoNotaAvulsa& edicao, std::initializer_list<int> chaves) {
    // Seleciona selects the invoices to print, and ImprimeNotaAvulsa prints them. Only EAbort is
    // caught, so any other exception fails the test.
    Seleciona(chaves);
    try {
      talvo::avulsa::ImprimeNotaAvulsa(edicao, &form, form.RDprint);
    } catch (const rtl::EAbort&) {
      return true;
    }
    return false;
  }
  // Returns the kinds of the dialogs the responder showed, in the order they were shown.
  std::vector<ui::DialogKind> Dialogos() const {
    std::vector<ui::DialogKind> kinds;
    for (const auto& d : responder.Shown()) kinds.push_back(d.kind);
    return kinds;
  }
  QString Numeros() const {
    QString numeros;
    for (std::size_t p = 0; p < sink.documents.at(0).pages.size(); ++p) numeros += Texto(4, 106, p) + ' ';
    return numeros.trimmed();
  }
};

struct Escolha {
  const char* caso;
  TDialogo dialogo;
  std::vector<ui::DialogKind> mostrados;
};

class Impressora : public Frame, public ::testing::WithParamInterface<Escolha> {};

TEST_P(Impressora, TheDialogsShownAndACancelOfTheFirstPrintsNothing) {
  const Escolha& e = GetParam();
  // The first run shows the expected dialogs, prints one document and marks invoice 101 as 'I'.
  EXPECT_FALSE(Imprime(Edicao(e.dialogo, false), {101}));
  EXPECT_EQ(Dialogos(), e.mostrados);
  EXPECT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Situacao(101), "I");

  if (e.mostrados.empty()) return;
  // Invoice 101 is reset to 'A', and a cancel is queued for the next dialog, which is the first
  // one this way shows.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  sink.documents.clear();
  responder.QueueResult(ui::mrCancel);
  // Only the component's set-up ends the call with the silent abort; the form's dialog returns quietly.
  EXPECT_EQ(Imprime(Edicao(e.dialogo, false), {101}), e.dialogo == TDialogo::Setup);
  // Whichever dialog is cancelled, nothing prints, the invoice stays 'A' and the report is left
  // closed.
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

// Test names come from caso. The None case shows no dialog, so its test ends after the first run.
INSTANTIATE_TEST_SUITE_P(Ways, Impressora,
                         ::testing::Values(Escolha{"Setup", TDialogo::Setup, {ui::DialogKind::PrinterSetup}},
                                           Escolha{"FormDialog", TDialogo::DoFormulario, {ui::DialogKind::PrintDialog}},
                                           Escolha{"FormDialogThenSetup",
                                                   TDialogo::DoFormularioESetup,
                                                   {ui::DialogKind::PrintDialog, ui::DialogKind::PrinterSetup}},
                                           Escolha{"None", TDialogo::Nenhum, {}}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Frame, NumbersAtPrintComeOneByOneFromTheSequence) {
  Nota(102, 0);
  Nota(103, 77);
  // With form control off, invoices 101 and 102 draw 4001 and 4002 from the sequence. Invoice 103
  // is already 'I', so it keeps its 77.
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 103");
  EXPECT_FALSE(Imprime(Edicao(TDialogo::Nenhum, true), {101, 102, 103}));
  EXPECT_EQ(Numeros(), "004001 004002 000077") << "a printed invoice keeps its number";
  EXPECT_EQ(
      db.Column("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA").join(' '),
      "4001I 4002I 77I");
  // The sequence is left at the last number drawn.
  EXPECT_EQ(Sequencia(1).toInt(), 4002);
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "4001-2");
}

TEST_F(Frame, InvoicesKeepTheirNumbersWhenTheFormsAreControlled) {
  // With forms controlled, invoice 101 prints its stored 4567 even though numbering at print is
  // requested.
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
  EXPECT_FALSE(Imprime(Edicao(TDialogo::Nenhum, true), {101}));
  EXPECT_EQ(Numeros(), "004567");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
}

TEST_F(Frame, TheRegistrationAsTheDatabaseFormatsIt) {
  // The same registration prints as stored when InscricaoFormatada is false, and with separators
  // when it is true.
  for (bool formatada : {false, true}) {
    TEdicaoNotaAvulsa e = Edicao(TDialogo::Nenhum, false);
    e.Topo.push_back({"municipio.inscricao", 23, 104, talvo::avulsa::InscricaoCliente()});
    e.InscricaoFormatada = formatada;
    Run("UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = '110042490114'");
    sink.documents.clear();
    EXPECT_FALSE(Imprime(e, {101}));
    EXPECT_EQ(Texto(23, 104), formatada ? "110.042.490.114" : "110042490114");
  }
}

TEST_F(Frame, ACompanyWithoutASequenceIsRefusedAndNothingIsWritten) {
  // The sequence for company 1 is removed while numbering at print is on.
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
      "DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  // The refusal ends the call with the silent abort. Its message is the last dialog shown, invoice
  // 101 keeps 4567 and 'A', nothing is printed and the report is closed.
  EXPECT_TRUE(Imprime(Edicao(TDialogo::Nenhum, true), {101}));
  EXPECT_EQ(responder.Shown().back().text, "A empresa 1 não possui sequência de notas fiscais cadastrada!");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA").toString(), "4567A");
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

}  // namespace
