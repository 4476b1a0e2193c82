// The return-invoice frame on the stand-in database: which returns are written back, the item-area
// limit, the printer set-up, refusals and what becomes of the report after them.
#include "ReturnFixture.h"
#include "tests/print/common/ChangeOnOutput.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/MarvoskTrumbelo.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Each test gets its own fixture `f`, because gtest builds the fixture once per test. The helpers
// read back what a print left in the database: a return's state, its written number and company
// 1's last number.
class Frame : public ::testing::Test {
 protected:
  // Returns the state letter that the tests compare with 'A', 'I' or 'C'.
  QString Situacao(int id) {
    return f.Valor(QString("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id))
        .toString();
  }
  // Kept as a QVariant so that a null number can be told apart from a written 0.
  QVariant NumeroGravado(int id) {
    return f.Valor(
        QString("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id));
  }
  // Tests that write nothing expect 100, which is the value the fixture starts from.
  int Sequencia() {
    return f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt();
  }
  void DevolucaoComItens(int itens, const QString& observacoes = {}) { f.DevolucaoComItens(itens, observacoes); }
  bool Mostrou(const QString& texto) { return f.Mostrou(texto); }

  ReturnFixture f;
};

// Returns 1, 2 and 3 stand in the new, printed and cancelled states. All three print, but only
// return 1 is written, as 'I' with 123. Return 2 keeps its stored 124, and return 3 stays 'C' with
// no number.
TEST_F(Frame, OnlyTheNewReturnIsWrittenBackOfThreeInEachState) {
  f.Seleciona({1, 2, 3});
  f.Imprime();
  ASSERT_EQ(f.Paginas(), 3u);
  std::set<QString> numeros;
  // The pages are gathered into a set because the test does not fix their order.
  for (std::size_t p = 0; p < 3; ++p) numeros.insert(f.Texto(3, 120, p));
  EXPECT_EQ(numeros, (std::set<QString>{"000123", "000124", "000125"}));
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(NumeroGravado(1).toInt(), 123);
  EXPECT_EQ(Situacao(2), "I");
  EXPECT_EQ(NumeroGravado(2).toInt(), 124);
  EXPECT_EQ(Situacao(3), "C");
  EXPECT_TRUE(NumeroGravado(3).isNull());
  // The sequence follows only the number written at this print (123), not the 124 already stored
  // on return 2.
  EXPECT_EQ(Sequencia(), 123);
  // The report is closed once the print ends normally.
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
}

TEST_F(Frame, TheCompanysLastNumberIsOnlyEverRaised) {
  // The sequence ends at the larger of its old value and the written 123. So 100 becomes 123, 123
  // stays 123, and 500 stays 500.
  const struct { int antes, depois; } casos[] = {{100, 123}, {123, 123}, {500, 500}};
  for (const auto& caso : casos) {
    f.db.RunScript(QString("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(caso.antes));
    // Return 1 is put back to 'A' on each pass so that each pass writes it again.
    f.db.RunScript("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    f.Seleciona({1});
    f.Imprime();
    EXPECT_EQ(Situacao(1), "I") << caso.antes;
    EXPECT_EQ(Sequencia(), caso.depois) << caso.antes;
  }
}

// An empty selection still shows exactly one printer set-up dialog. After it, nothing is output
// and the sequence stays at 100.
TEST_F(Frame, EmptySelectionAsksForThePrinterAndOutputsAndWritesNothing) {
  f.Seleciona({});
  f.Imprime();
  ASSERT_EQ(f.responder.Shown().size(), 1u);
  EXPECT_EQ(f.responder.Shown()[0].kind, ui::DialogKind::PrinterSetup);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Sequencia(), 100);
}

TEST_F(Frame, CancelledPrinterSetUpEndsTheCallBeforeAnythingIsPrintedOrWritten) {
  f.Seleciona({1});
  // Queuing mrCancel answers the printer set-up with cancel. Imprime then throws rtl::EAbort
  // before any page exists.
  f.responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(f.Imprime(), rtl::EAbort);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(f.responder.Shown().size(), 1u);
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Sequencia(), 100);
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
}

struct TCasoLimite {
  int itens;
  int observacao;  // characters of the entry invoice's observations, printed in pieces of 122
  bool recusada;
};

// Runs the item-area test once for each TCasoLimite listed below.
class ItemArea : public Frame, public ::testing::WithParamInterface<TCasoLimite> {};

// Item rows and the pieces of the entry invoice's observations share the 20 rows.
TEST_P(ItemArea, HoldsTwentyRows) {
  const TCasoLimite caso = GetParam();
  // 130 characters of observations print as two pieces (122 + 8). So 18 items plus 2 pieces fill
  // the 20 rows, and 19 items plus 2 pieces need 21 rows and are refused.
  DevolucaoComItens(caso.itens, QString(caso.observacao, 'O'));
  f.Seleciona({6});
  if (caso.recusada) {
    EXPECT_THROW(f.Imprime(), rtl::EAbort);
    EXPECT_TRUE(Mostrou("A nota possui mais itens que o permitido!"));
    EXPECT_EQ(Situacao(6), "A");
    // Nothing of the report was written back: it is discarded.
    EXPECT_TRUE(f.sink.documents.empty());
  } else {
    f.Imprime();
    EXPECT_EQ(Situacao(6), "I");
    EXPECT_EQ(f.Paginas(), 1u);
  }
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
}

// Each pair of cases sits on either side of the 20-row limit, with and without observations.
INSTANTIATE_TEST_SUITE_P(Frame, ItemArea,
                         ::testing::Values(TCasoLimite{20, 0, false}, TCasoLimite{21, 0, true},
                                           TCasoLimite{18, 130, false}, TCasoLimite{19, 130, true}));

// Return 1 prints and is written before return 6, which has 21 items, is refused. The single page
// already output stays, return 1 stays 'I', and the sequence stays at 123.
TEST_F(Frame, RefusedReturnLeavesTheEarlierOneWrittenAndItsPageClosed) {
  DevolucaoComItens(21);
  f.Seleciona({1, 6});
  EXPECT_THROW(f.Imprime(), rtl::EAbort);
  EXPECT_TRUE(Mostrou("A nota possui mais itens que o permitido!"));
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Situacao(6), "A");
  EXPECT_EQ(Sequencia(), 123);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(3, 120, 0), "000123");
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
}

// Return 4's entry invoice has no number, so the refusal message shows 0. Its number stays null
// rather than being written as 0.
TEST_F(Frame, ReturnWhoseEntryInvoiceHasNoNumberIsRefusedAndNeverWritesZero) {
  f.Seleciona({4});
  EXPECT_THROW(f.Imprime(), rtl::EAbort);
  EXPECT_TRUE(Mostrou("Número de nota fiscal inválido: 0"));
  EXPECT_EQ(Situacao(4), "A");
  EXPECT_TRUE(NumeroGravado(4).isNull());
  EXPECT_EQ(Sequencia(), 100);
  EXPECT_TRUE(f.sink.documents.empty());
}

// Printed and cancelled returns are not numbered at print, so a null entry number prints as
// "000000" and leaves the sequence alone.
TEST_F(Frame, PrintedOrCancelledReturnWithoutNumberStillPrints) {
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA IN (302, 303)");
  f.Seleciona({2, 3});
  f.Imprime();
  EXPECT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(3, 120, 0), "000000");
  EXPECT_EQ(Sequencia(), 100);
}

// What the state write finds under the lock decides it, not the header read when the return was selected:
// a return cancelled or printed elsewhere meanwhile, or whose entry invoice was cancelled, is left as the
// other workstation left it, the company's sequence untouched.
TEST_F(Frame, ReturnCancelledOrPrintedElsewhereAfterItsLayoutIsNotWrittenBack) {
  // For each case: the print routine to run, the SQL applied when the page is output, the expected
  // "state/number" of return 1, and the expected sequence.
  const struct {
    const char* caso;
    ReturnFixture::TRotina rotina;
    const char* muda;
    const char* estado;
    int sequencia;
  } casos[] = {
      {"nothing changed", talvo::ImprimeNotaDevolucaoSorvaneTossin, "SELECT 1", "I/123", 123},
      {"return cancelled", talvo::ImprimeNotaDevolucaoSorvaneTossin,
       "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'C' WHERE ID_DEVOLUCAO_CLIENTE = 1", "C/", 100},
      {"return printed under another number", talvo::ImprimeNotaDevolucaoSorvaneTossin,
       "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 555 "
       "WHERE ID_DEVOLUCAO_CLIENTE = 1",
       "I/555", 100},
      {"entry invoice cancelled", talvo::ImprimeNotaDevolucaoMarvosk,
       "UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 301", "A/", 100},
  };
  for (const auto& caso : casos) {
    // Each case starts from return 1 new and unnumbered, entry invoice 301 not cancelled, and the
    // sequence at 100.
    f.db.RunScript(
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
        "WHERE ID_DEVOLUCAO_CLIENTE = 1;"
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 301;"
        "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
    // The redirect sends the finished document to `saida`, whose callback runs the case's change.
    // The change therefore lands after the page is laid out and before the state is written.
    ChangeOnOutput saida([&] { f.db.RunScript(caso.muda); });
    rdprint::OutputRedirect redirect(saida);
    f.Seleciona({1});
    f.Imprime(caso.rotina);
    // The page is output in every case, even when the return is then left unwritten.
    EXPECT_EQ(saida.documents.size(), 1u) << caso.caso;
    EXPECT_EQ(f.Estado(1), QString(caso.estado)) << caso.caso;
    EXPECT_EQ(Sequencia(), caso.sequencia) << caso.caso;
  }
}

// With the items table dropped, the item read fails. The error passes out of Imprime as
// rtl::Exception, with nothing output, no report left open, and return 6's header untouched.
TEST_F(Frame, DatabaseErrorPassesOnAndLeavesNoReportOpen) {
  f.db.RunScript("DROP TABLE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM");
  f.Seleciona({1});
  EXPECT_THROW(f.Imprime(), rtl::Exception);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
  EXPECT_EQ(Situacao(1), "A");
}

}  // namespace
