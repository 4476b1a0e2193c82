// The frame through a small edition: numbering, states, the item limit, the report cycle.
#include "FrameFixture.h"

#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Frame.h"
#include "tests/print/common/ChangeOnOutput.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <set>
#include <string>

using namespace talvo;
using namespace talvo::saida;

namespace {

// 30 lines of 40 columns: the number at 1/30, the customer at 2/1, two titles at 4/1 and 4/21, items from
// line 6, at most three item lines, observations in slices of 10, the freight at 20/1.
TEdicaoNotaSaida Pequena() {
  TEdicaoNotaSaida e;
  e.Geometria = TGeometria{30, 40, rdprint::Seis, rdprint::S10cpp, false};
  e.Numero = {{"numero", 1, 30, NumeroDocumento(), 0, TAjuste::Nenhum, 8}};
  e.Cabecalho = {{"cliente.nome", 2, 1, Campo("NOME_CLIENTE")}};
  e.Parcelas = {{{0, 1}, {0, 21}}, {{"parcela.titulo", 4, 0, TituloDaNota()}}};
  // The tests read the first item at 6/1. Invoice 104 needs more than these three item lines and
  // is refused.
  e.BaseItens = 5;
  e.MaximoLinhasItens = 3;
  // Prints the current item row's description at the running line, column 1. The tests read "ITEM
  // 10n" there to tell which invoice a document holds.
  e.ImprimeItem = [](TNotaImpressa& n) {
    n.RD.Imp(n.Linha, 1, n.Form.Q_Item_Nota->FieldByName("DESCRICAO").AsString());
  };
  // Slices of 10 characters: the test below expects "ICMS DIFERIDO1" as "ICMS DIFER" on one line
  // and "IDO1" on the next.
  e.Observacao = FatiasIguais(10, 1);
  e.Rodape = {{"totais.frete", 20, 1, FreteDaNota("#,##0.00")}};
  return e;
}

class Frame : public ::testing::Test {
 protected:
  // The default argument builds a fresh edition on every call, so a test can change its own copy
  // without touching later calls.
  void Imprime(const TEdicaoNotaSaida& edicao = Pequena()) { ImprimeNotaSaida(edicao, f.form); }
  QVariant Valor(const QString& sql) { return f.db.Value(sql); }
  QString Situacao(int nota) {
    return Valor(QString("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota))
        .toString();
  }
  QVariant Numero(int nota) {
    return Valor(QString("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
  }
  QString Titulo(int titulo) {
    return Valor(QString("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                     .arg(titulo))
        .toString();
  }
  // Company 1's last issued number. The script leaves it at 41, which every test that issues
  // nothing expects to find.
  int Sequencia() {
    return Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt();
  }
  // In preview the tests expect the next number to be shown while nothing is reserved or written.
  void Previa() { f.form->RDprint->OpcoesPreview.Preview = true; }

  // Each test gets its own fixture, so database writes and recorded documents never carry over
  // between tests.
  FrameFixture f{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/frame.sql"};
};

// With no key under CHAVE 0, the call produces no output, shows no dialog and leaves no report
// open.
TEST_F(Frame, EmptySelectionOpensNothing) {
  f.Seleciona({});
  Imprime();
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_TRUE(f.responder.Shown().empty());
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
}

// The sequence stands at 41, so the three invoices take 42, 43 and 44 in the order they print, and
// the sequence ends at the last one.
TEST_F(Frame, NewInvoicesTakeTheNextNumbersBoundToThemAndTheirTitles) {
  f.Seleciona({101, 102, 103});
  Imprime();
  ASSERT_EQ(f.sink.documents.size(), 3u);
  std::set<int> numeros;
  for (std::size_t i = 0; i < 3; ++i) {
    // Strips "ITEM " so the invoice key is left, for example "ITEM 102" gives 102.
    const int nota = f.Texto(i, 6, 1).mid(5).toInt();  // "ITEM 10n"
    const int numero = f.Texto(i, 1, 30).toInt();
    numeros.insert(numero);
    // Zero-padded to six digits, for example i = 2 gives "000044".
    EXPECT_EQ(f.Texto(i, 1, 30), QString("%1").arg(42 + int(i), 6, 10, QChar('0'))) << "one by one";
    EXPECT_EQ(f.Estilos(i, 1, 30) & rdprint::Expandido, rdprint::Expandido);
    EXPECT_EQ(Numero(nota).toInt(), numero);
    // The installments show the titles renumbered with the printed number, as stored.
    EXPECT_EQ(f.Texto(i, 4, 1), QString::number(numero) + "-1");
    // Each invoice's title has key 200 plus the invoice key: invoice 101 owns title 301.
    EXPECT_EQ(Titulo(200 + nota), QString::number(numero) + "-1");
    EXPECT_EQ(f.Texto(i, 2, 1), "ACOUGUE BOM CORTE");
    EXPECT_EQ(Situacao(nota), "I");
  }
  EXPECT_EQ(numeros, (std::set<int>{42, 43, 44}));
  EXPECT_EQ(Sequencia(), 44);
  EXPECT_EQ(f.form->ProximaNota, 44);
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
  EXPECT_EQ(f.form->RDprint->TamanhoQteColunas, 40);
}

// Table-driven cases. Each one sets the host's number to 500 and prints the same three invoices,
// once for real and once in preview.
TEST(FrameCases, HostNumberRunsOnWhenPrintedAndStandsStillInPreview) {
  struct Caso {
    bool previa;
    QString numeros[3];
    QString situacao;
    int sequencia;
    double proxima;
  };
  // Printed: 500, 501 and 502 are stored and the host moves on to 503. In preview all three show
  // 500, and the state, the sequence and the host number stay as they were.
  const Caso casos[] = {
      {false, {"000500", "000501", "000502"}, "I", 502, 503},
      {true, {"000500", "000500", "000500"}, "A", 41, 500},
  };
  for (const Caso& caso : casos) {
    // A fixture per case, so the first case's numbering does not reach the second.
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/frame.sql"};
    g.form->NotaInformada = 500;
    g.form->ProximaNota = 500;
    g.form->RDprint->OpcoesPreview.Preview = caso.previa;
    g.Seleciona({101, 102, 103});
    ImprimeNotaSaida(Pequena(), g.form);
    ASSERT_EQ(g.sink.documents.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(g.Texto(i, 1, 30), caso.numeros[i]) << caso.previa;
    EXPECT_EQ(g.db.Value("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 102").toString(),
              caso.situacao);
    EXPECT_EQ(g.db.Value("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt(), caso.sequencia);
    EXPECT_EQ(g.form->ProximaNota, caso.proxima);
  }
}

// Two previewed invoices both show 000042, because preview reserves nothing. The title is shown as
// 42-1 while the stored one keeps 9001-1, and the preview's print button is inactive.
TEST_F(Frame, PreviewShowsTheNextNumberAndReservesNothing) {
  Previa();
  f.Seleciona({101, 102});
  Imprime();
  ASSERT_EQ(f.sink.documents.size(), 2u);
  EXPECT_EQ(f.Texto(0, 1, 30), "000042");
  EXPECT_EQ(f.Texto(1, 1, 30), "000042");
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_TRUE(Numero(101).isNull());
  EXPECT_EQ(Sequencia(), 41);
  // The installments show the titles as the number shown makes them; nothing is stored.
  EXPECT_EQ(f.Texto(0, 4, 1), "42-1");
  EXPECT_EQ(Titulo(301), "9001-1");
  EXPECT_EQ(f.form->RDprint->OpcoesPreview.BotaoImprimir, rdprint::Inativo);
}

// Invoice 105 already holds number 7. It prints under that number whatever the host offers, and
// the sequence stays at 41.
TEST(FrameCases, PrintedInvoiceKeepsItsOwnNumber) {
  struct Caso {
    double informada;
    double proximaDepois;
  };
  // With 0 offered the host picks up the invoice's 7; with 500 offered the host keeps 500.
  for (const Caso& caso : {Caso{0, 7}, Caso{500, 500}}) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/frame.sql"};
    g.form->NotaInformada = caso.informada;
    g.form->ProximaNota = caso.informada;
    g.Seleciona({105});
    ImprimeNotaSaida(Pequena(), g.form);
    EXPECT_EQ(g.Texto(0, 1, 30), "000007") << caso.informada;
    EXPECT_EQ(g.Texto(0, 4, 1), "7-1");
    EXPECT_EQ(g.form->ProximaNota, caso.proximaDepois);
    EXPECT_EQ(g.db.Value("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt(), 41);
    EXPECT_EQ(g.db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 105").toInt(), 7);
  }
}

// Invoice 101 prints under 42 before 104 is refused, so the refusal ends the call at that invoice
// and leaves the earlier one printed.
TEST_F(Frame, TooManyItemLinesAreRefusedBeforeANumberIsTaken) {
  f.Seleciona({101, 104});
  EXPECT_THROW(Imprime(), rtl::EAbort);
  ASSERT_FALSE(f.responder.Shown().empty());
  EXPECT_EQ(f.responder.Shown().back().text, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(f.responder.Shown().back().icon, ui::mtInformation);
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Numero(101).toInt(), 42);
  // The refused invoice takes no number and nothing of it is written or comes out.
  EXPECT_EQ(Situacao(104), "A");
  EXPECT_TRUE(Numero(104).isNull());
  EXPECT_EQ(Titulo(304), "9004-1");
  EXPECT_EQ(Sequencia(), 42);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 6, 1), "ITEM 101");
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
}

// An output the printer refuses.
struct SaidaRecusada : rdprint::Sink {
  void Write(const rdprint::Document&) override {
    throw rtl::Exception("Não foi possível imprimir na impressora nenhuma.");
  }
};

// The output fails after the number is bound: 42 and the renamed title stay stored, but the state
// stays 'A'.
TEST_F(Frame, AFailedOutputLeavesTheInvoiceUnprintedUnderItsBoundNumber) {
  f.Seleciona({101});
  {
    SaidaRecusada recusa;
    rdprint::OutputRedirect desvio(recusa);
    try {
      Imprime();
      ADD_FAILURE() << "the failed output must reach the host";
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().contains("Nenhum documento foi marcado como impresso.")) << e.Message().toStdString();
    }
  }
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Numero(101).toInt(), 42);
  EXPECT_EQ(Titulo(301), "42-1");
  EXPECT_EQ(Sequencia(), 42);
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
  // The next print takes the invoice up under the same number: none lost, none drawn again.
  Imprime();
  EXPECT_EQ(f.Texto(0, 1, 30), "000042");
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(), 42);
}

// Another workstation printed the invoice under a number of the host's while this run's report went out:
// the state write, reading it again under the lock, leaves it printed under that number.
TEST_F(Frame, AnInvoicePrintedElsewhereBeforeTheWriteBackKeepsTheOtherPrintsNumber) {
  // The update runs as the report goes out, after this run has taken its number.
  f.Seleciona({101});
  ChangeOnOutput saida([&] {
    f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 101");
  });
  rdprint::OutputRedirect desvio(saida);
  Imprime();
  ASSERT_EQ(saida.documents.size(), 1u);
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Numero(101).toInt(), 77);
  // The sequence shows that 42 was still drawn by this run, while the invoice keeps 77.
  EXPECT_EQ(Sequencia(), 42);
}

// Invoice 106 already holds 42, the next number. The print is refused with a message naming 106,
// stores nothing and leaves no transaction open.
TEST_F(Frame, ANumberHeldByAnotherInvoiceIsRefusedNamingIt) {
  f.db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
      "  VALUES (106, 42, 1, 'A')");
  f.Seleciona({101});
  EXPECT_THROW(Imprime(), rtl::EAbort);
  ASSERT_FALSE(f.responder.Shown().empty());
  EXPECT_EQ(f.responder.Shown().back().text,
            "O número 42 já pertence à nota 106 da empresa 1: nenhum número foi emitido.");
  EXPECT_TRUE(Numero(101).isNull());
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Titulo(301), "9001-1");
  EXPECT_EQ(Sequencia(), 41);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.db.Connection().InTransaction());
}

// The item and two slices fill the three item lines, so the invoice prints.
TEST_F(Frame, ObservationSlicesCountAsItemLines) {
  // Three item lines: one item and a 15-character observation in two slices.
  f.db.RunScript(
      "UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 101;"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) VALUES (1, 11, 1);"
      "UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_PRODUTO = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 101;"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (1, 3, 1, '000', 12, 'ICMS DIFERIDO1');");
  f.Seleciona({101});
  Imprime();
  EXPECT_EQ(f.Texto(0, 7, 1), "ICMS DIFER");
  EXPECT_EQ(f.Texto(0, 8, 1), "IDO1");
  EXPECT_EQ(Situacao(101), "I");

  // 'ICMS DIFERIDO PARCIAL 1' has 23 characters, which makes three slices. With the item that is
  // four lines, over the limit of three. The state is reset to 'A' so the invoice is taken up
  // again.
  f.db.RunScript(
      "UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO PARCIAL 1';"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_SAIDA = 101;");
  EXPECT_THROW(Imprime(), rtl::EAbort);
}

// The queued cancel answers the printer set-up, so the call aborts before any number, title or
// document comes out.
TEST_F(Frame, CancelledSetupEndsTheCallBeforeAnythingIsWritten) {
  f.responder.QueueResult(ui::mrCancel);
  f.Seleciona({101, 102});
  EXPECT_THROW(Imprime(), rtl::EAbort);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Situacao(102), "A");
  EXPECT_EQ(Titulo(302), "9002-1");
  EXPECT_EQ(Sequencia(), 41);
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
}

// Printing twice must leave the query text of Q_Imprime_Nota unchanged, with the CLAUSULA_IN
// filter present exactly once.
TEST_F(Frame, RepeatedCallsNeverStackTheFilter) {
  Previa();
  f.Seleciona({101});
  Imprime();
  const QString primeira = f.form->Q_Imprime_Nota->SQL().Text();
  Imprime();
  EXPECT_EQ(f.form->Q_Imprime_Nota->SQL().Text(), primeira);
  EXPECT_EQ(primeira.count("CLAUSULA_IN"), 1);
  EXPECT_EQ(f.sink.documents.size(), 2u);
}

// With no sequence row for company 1, the print is refused with a message before anything is
// written, and no transaction or report is left open.
TEST_F(Frame, CompanyWithoutSequenceIsRefused) {
  f.db.RunScript("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA");
  f.Seleciona({101});
  EXPECT_THROW(Imprime(), rtl::EAbort);
  ASSERT_FALSE(f.responder.Shown().empty());
  EXPECT_EQ(f.responder.Shown().back().text, "A empresa 1 não possui sequência de notas fiscais cadastrada!");
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Titulo(301), "9001-1");
  EXPECT_FALSE(f.db.Connection().InTransaction());
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
}

// A host number of 0 aborts the call and leaves the invoice and its title untouched.
TEST_F(Frame, HostNumberZeroIsNeverWritten) {
  f.form->NotaInformada = 1;
  f.form->ProximaNota = 0;
  f.Seleciona({101});
  EXPECT_THROW(Imprime(), rtl::EAbort);
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Titulo(301), "9001-1");
}

// The invoice takes the host's 30, but the sequence stays at 41 because 30 is below it.
TEST_F(Frame, LowerHostNumberNeverLowersTheSequence) {
  f.form->NotaInformada = 30;
  f.form->ProximaNota = 30;
  f.Seleciona({101});
  Imprime();
  EXPECT_EQ(Numero(101).toInt(), 30);
  EXPECT_EQ(Sequencia(), 41);
}

// Each case builds its own fixture in preview, so only the printed freight is compared.
TEST(FrameCases, FreightShowsZeroOnlyWhenNeitherCompanyNorPriceTablePrintsIt) {
  struct Caso {
    int imprimeFrete;
    const char* tabela;  // the price table's row for the customer's city, or none
    QString frete;
  };
  // The invoices' freight mode is 'C'; the price table may have a row for it.
  const char* const tipo2 = "INSERT INTO TALVO_VEN.TABELA_FRETE VALUES (1, 100, 'C', 2, 0);";
  // Only the company's flag at 0 together with the 'C'/2 row prints 0,00. A row for mode 'F', or
  // one with 1 in place of 2, still prints 12,50.
  const Caso casos[] = {
      {1, "", "12,50"},
      {0, "", "12,50"},  // no price table row: freight type 1
      {0, tipo2, "0,00"},
      {1, tipo2, "12,50"},
      {0, "INSERT INTO TALVO_VEN.TABELA_FRETE VALUES (1, 100, 'F', 2, 0);", "12,50"},
      {0, "INSERT INTO TALVO_VEN.TABELA_FRETE VALUES (1, 100, 'C', 1, 0);", "12,50"},
  };
  for (const Caso& caso : casos) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/frame.sql"};
    g.db.RunScript(QString("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = %1;").arg(caso.imprimeFrete) +
                   caso.tabela);
    g.form->RDprint->OpcoesPreview.Preview = true;
    g.Seleciona({101});
    ImprimeNotaSaida(Pequena(), g.form);
    EXPECT_EQ(g.Texto(0, 20, 1), caso.frete) << caso.imprimeFrete << caso.tabela;
  }
}

// Column 41 lies past the 40 columns of the geometry. The text is not placed, and no message
// dialog is shown for it.
TEST_F(Frame, TextBeyondTheLastColumnIsDroppedSilently) {
  TEdicaoNotaSaida e = Pequena();
  e.Cabecalho.push_back({"cliente.fora", 2, 41, Literal("FORA")});
  Previa();
  f.Seleciona({101});
  Imprime(e);
  EXPECT_TRUE(f.Texto(0, 2, 41).isEmpty());
  for (const ui::DialogRequest& pedido : f.responder.Shown()) EXPECT_NE(pedido.kind, ui::DialogKind::Message);
}

// With one report per call and a forced preview, both invoices land as two pages of one document.
// The set comparison leaves their page order free, and preview keeps invoice 101 at 'A'.
TEST_F(Frame, VariantPointsOfTheReportCycle) {
  f.Seleciona({101, 102});
  TEdicaoNotaSaida e = Pequena();
  e.UmRelatorioPorChamada = true;
  e.PreviewForcado = true;
  Imprime(e);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(f.sink.documents[0].pages.size(), 2u);
  EXPECT_EQ((std::set<QString>{f.Texto(0, 6, 1, 0), f.Texto(0, 6, 1, 1)}), (std::set<QString>{"ITEM 101", "ITEM 102"}));
  EXPECT_EQ(Situacao(101), "A");
  // One printer set-up for the whole call.
  EXPECT_EQ(f.responder.Shown().size(), 1u);
}

// With the form's own dialog, the queued cancel ends the call without output and without an
// exception.
TEST_F(Frame, VariantPointsBeforeTheSelection) {
  f.Seleciona({101});
  TEdicaoNotaSaida e = Pequena();
  e.Dialogo = talvo::TDialogo::DoFormulario;
  e.Dialogo = talvo::TDialogo::DoFormulario;
  f.responder.QueueResult(ui::mrCancel);
  Imprime(e);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");

  e = Pequena();
  // With no geometry in the edition, the component picked here supplies its own column count, 33.
  e.Geometria.reset();
  e.Componente = [](host::TF_Nota_Faturada& form) -> rdprint::TRDprint& { return *form.RDprint1; };
  f.form->RDprint1->TamanhoQteColunas = 33;
  f.form->RDprint1->OpcoesPreview.Preview = true;
  Imprime(e);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.sink.documents[0].columns, 33);
}

// The invoice on which the host's list stands decides the plant for the whole selection; the hand-over
// ends the call with the silent abort and nothing of the edition's own layout.
TEST_F(Frame, CompanyOfTheListsCurrentRowHandsTheCallToThePlant) {
  // Only invoice 103 belongs to company 4, the company with a plant registered below.
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4 WHERE SEQUENCIAL_NOTA_SAIDA = 103;");
  struct Caso {
    int linhaDaLista;  // key of the list's current row; 0: a key that is not in the table
    bool entregue;
  };
  // 103 hands the call to plant 4 with the host's form. 101 stays with this edition. 0 replaces
  // the list with a row of key 999 that has no invoice, and that also stays.
  for (const Caso caso : {Caso{103, true}, Caso{101, false}, Caso{0, false}}) {
    SCOPED_TRACE(caso.linhaDaLista);
    // The fixture is shared by all three cases, so each case clears the documents the previous one
    // recorded.
    f.sink.documents.clear();
    db::TQuery& lista = *f.form->Q_Nota_Fiscal;
    lista.Close();
    lista.Open();
    while (!lista.Eof() && lista.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() != caso.linhaDaLista) lista.Next();
    if (caso.linhaDaLista == 0) {
      lista.Close();
      lista.SQL().SetText("SELECT 999 SEQUENCIAL_NOTA_SAIDA FROM DUAL");
      lista.Open();
    }
    f.Seleciona({101, 102});
    std::vector<int> entregas;
    TEdicaoNotaSaida e = Pequena();
    e.Despacho.Plantas = {{5, [&](host::TF_Nota_Faturada*&) { entregas.push_back(5); }},
                          {4, [&](host::TF_Nota_Faturada*& form) {
                             EXPECT_EQ(form, f.form);
                             entregas.push_back(4);
                           }}};
    if (caso.entregue) {
      // The hand-over ends the call with EAbort and prints none of the edition's own layout.
      EXPECT_THROW(Imprime(e), rtl::EAbort);
      EXPECT_EQ(entregas, std::vector<int>{4});
      EXPECT_TRUE(f.sink.documents.empty());
    } else {
      Imprime(e);
      EXPECT_TRUE(entregas.empty());
      EXPECT_EQ(f.sink.documents.size(), 2u);
    }
  }
}

// A batch is loaded in one load, and each invoice's header reads the first loading order of its load: it
// is found at the head of the load's index entries, not by reading every order of the load for every
// invoice, which grew a batch's print with the square of its invoices.
TEST_F(Frame, TheHeaderFindsTheFirstLoadingOrderByItsIndexAlone) {
  f.Seleciona({101});
  Imprime();
  sqlite3* db = f.db.Connection().Native();
  std::string cabecalho;
  // Walks every statement still prepared on the connection and keeps the last one that reads
  // MENOR_ORDEM_CARREGAMENTO. The header's statement must therefore still be prepared after the
  // print.
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
    if (std::string texto = sqlite3_sql(s); texto.find("MENOR_ORDEM_CARREGAMENTO") != std::string::npos)
      cabecalho = texto;
  ASSERT_FALSE(cabecalho.empty()) << "the header was not read";
  sqlite3_stmt* plano = nullptr;
  // Asks SQLite for the plan of that statement. Column 3 of each plan row is its detail text.
  ASSERT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + cabecalho).c_str(), -1, &plano, nullptr), SQLITE_OK);
  std::string pedidos;
  while (sqlite3_step(plano) == SQLITE_ROW)
    if (std::string passo = reinterpret_cast<const char*>(sqlite3_column_text(plano, 3));
        passo.find("PEDIDO_ROMANEIO") != std::string::npos)
      pedidos += passo + "\n";
  sqlite3_finalize(plano);
  // The load's orders must be reached only through the covering index PEDIDO_ROMANEIO, keyed by
  // SEQUENCIAL_ROMANEIO.
  EXPECT_NE(pedidos.find("COVERING INDEX PEDIDO_ROMANEIO (SEQUENCIAL_ROMANEIO=?)"), std::string::npos) << pedidos;
}

}  // namespace
