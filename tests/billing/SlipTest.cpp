// Bank slips on pre-printed forms: the layouts, the slip numbers and their commits, the printer dialog.
#include "SlipFixture.h"

#include "billing/Boletos.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

#include <sqlite3.h>
#include <algorithm>

namespace {

// Returns the text of the first placement on the page that starts exactly at (linha, coluna), or
// an empty string when none does; pages.at throws for a page past the end, so a missing page fails
// the test instead of reading out of range.
QString Texto(const rdprint::Document& documento, std::size_t pagina, int linha, int coluna) {
  for (const rdprint::Placement& p : documento.pages.at(pagina))
    if (p.line == linha && p.column == coluna) return p.text;
  return {};
}

// Same lookup as Texto, but it returns the placement's style flags, or -1 when nothing starts at
// that cell.
int Estilos(const rdprint::Document& documento, std::size_t pagina, int linha, int coluna) {
  for (const rdprint::Placement& p : documento.pages.at(pagina))
    if (p.line == linha && p.column == coluna) return p.styles;
  return -1;
}

// True only when no placement on the page starts on that line, whatever its column.
bool LinhaVazia(const rdprint::Document& documento, std::size_t pagina, int linha) {
  for (const rdprint::Placement& p : documento.pages.at(pagina))
    if (p.line == linha) return false;
  return true;
}

}  // namespace

// A single title, so there is exactly one page; amounts are right-aligned, so the column a value
// starts at depends on its width.
TEST_F(SlipTest, BancoDoBrasilLaysOutTheFirstTitle) {
  Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil, {10011});
  const rdprint::Document& d = Relatorio();
  EXPECT_EQ(d.lines, 24);
  EXPECT_EQ(d.columns, 82);
  EXPECT_EQ(d.defaultPitch, rdprint::S12cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_EQ(Texto(d, 0, 6, 73), "1.234,50");  // ends at column 80
  EXPECT_EQ(Texto(d, 0, 12, 2), "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  EXPECT_EQ(Texto(d, 0, 2, 67), "13/01/2027");
  EXPECT_EQ(Estilos(d, 0, 2, 67), rdprint::Negrito | rdprint::Comp12);
  EXPECT_EQ(Texto(d, 0, 5, 2), "14/12/2026");
  EXPECT_EQ(Texto(d, 0, 5, 14), "1234-1");
  EXPECT_EQ(Texto(d, 0, 8, 2), "500");
  EXPECT_EQ(Texto(d, 0, 9, 2), "Permanencia por dia: R$ 0,41");
  EXPECT_EQ(Texto(d, 0, 11, 2), "CNPJ cedente : 12.345.678/0001-95");
  EXPECT_EQ(Texto(d, 0, 15, 6), "Supermercados Boa Mesa Ltda - 04252011000110");
  EXPECT_EQ(Texto(d, 0, 16, 6), "Rua das Acácias 120 - Centro");
  EXPECT_EQ(Texto(d, 0, 17, 6), "13010-050 - Campinas");
  EXPECT_EQ(Texto(d, 0, 17, 75), "501/31");  // ends at column 80
}

// The value is right-aligned and not truncated: "1.234.567,89" has 12 characters, so it starts at
// 69 and still ends at 69 + 12 - 1 = 80, four columns left of the shorter value.
TEST_F(SlipTest, RightAlignedAmountGrowsToTheLeftUncut) {
  fx.db.RunScript("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1234567.89 WHERE SEQUENCIAL_TITULO_RECEBER = 10011");
  Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil, {10011});
  EXPECT_EQ(Texto(Relatorio(), 0, 6, 69), "1.234.567,89");
}

// The callback runs while the printer dialog is configured and records the bank number joined to
// the situation for each title; in SQL a NULL joined to anything is NULL, which reads back as "",
// so three empty strings show nothing was written before the dialog.
TEST_F(SlipTest, ThreeSlipsAreNumberedFromTheFirstNumberOnceTheyAreOutput) {
  QStringList antesDoDialogo;
  AoConfigurar resposta([&] {
    for (int titulo : {10011, 10012, 10013})
      antesDoDialogo << Valor(QString("SELECT NUMERO_TITULO_BANCO || SITUACAO FROM TALVO_FIN.TITULO_RECEBER"
                                      " WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                                  .arg(titulo))
                            .toString();
  });
  Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil);
  EXPECT_EQ(antesDoDialogo, (QStringList{"", "", ""}));
  const rdprint::Document& d = Relatorio();
  ASSERT_EQ(d.pages.size(), 3u);
  EXPECT_EQ(Texto(d, 0, 8, 2), "500");
  EXPECT_EQ(Texto(d, 1, 8, 2), "501");
  EXPECT_EQ(Texto(d, 2, 8, 2), "502");
  // After output, each title holds its number followed by the situation 'I', e.g. 500 || 'I' =
  // "500I".
  EXPECT_EQ(fx.db
                .Column("SELECT NUMERO_TITULO_BANCO || SITUACAO FROM TALVO_FIN.TITULO_RECEBER"
                        " WHERE SEQUENCIAL_TITULO_RECEBER IN (10011, 10012, 10013) ORDER BY SEQUENCIAL_TITULO_RECEBER")
                .join(' '),
            "500I 501I 502I");
  // A nonzero autocommit flag means no transaction is open, so the numbering was finished before
  // Imprime returned.
  EXPECT_NE(sqlite3_get_autocommit(fx.db.Connection().Native()), 0) << "a transaction is still open";
  // The billing type's last slip number follows in the same transaction: the next slips start after it.
  EXPECT_EQ(Valor("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1").toInt(),
            502);
}

// Another workstation numbered slips of the billing type while the printer was asked for: the slips are
// laid out again from the number that follows, which the titles and the billing type take.
TEST_F(SlipTest, SlipsNumberedMeanwhileElsewherePushTheRunOnAndAreLaidOutAgain) {
  // Raising the billing type's last number to 600 while the dialog is open moves the run to 601,
  // 602 and 603 for pages 0, 1 and 2.
  AoConfigurar resposta([&] { fx.db.RunScript("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET NUMERO_ULTIMO_BOLETO = 600"); });
  Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil);
  const rdprint::Document& d = Relatorio();
  ASSERT_EQ(d.pages.size(), 3u);
  for (std::size_t pagina = 0; pagina < 3; ++pagina) {
    EXPECT_EQ(Texto(d, pagina, 8, 2), QString::number(601 + pagina));
    // Exactly one placement at the number's cell per page: the run laid the pages out again rather
    // than writing the new numbers over the old ones.
    EXPECT_EQ(std::count_if(d.pages[pagina].begin(), d.pages[pagina].end(),
                            [](const rdprint::Placement& p) { return p.line == 8 && p.column == 2; }),
              1);
  }
  // The third page still carries the third title's own field after it is laid out again.
  EXPECT_EQ(Texto(d, 2, 5, 14), "1234-3");
  EXPECT_EQ(fx.db
                .Column("SELECT NUMERO_TITULO_BANCO || SITUACAO FROM TALVO_FIN.TITULO_RECEBER"
                        " WHERE SEQUENCIAL_TITULO_RECEBER IN (10011, 10012, 10013) ORDER BY SEQUENCIAL_TITULO_RECEBER")
                .join(' '),
            "601I 602I 603I");
  EXPECT_EQ(Valor("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1").toInt(),
            603);
}

// A bank number that another title of the same bank and billing type holds is never given twice: the
// run is refused, nothing is output and no title is numbered. A title of another billing type may
// hold it.
TEST_F(SlipTest, ABankNumberAnotherTitleHoldsRefusesTheRun) {
  // Adds billing type 2 of the same bank with title 10091 holding 500, and title 10092 of type 1
  // holding 501. The run would give 500, 501 and 502. 500 is held only under another billing type,
  // which is allowed, but 501 collides with 10092 under type 1.
  fx.db.RunScript(
      "INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, CODIGO_BANCO, NUMERO_ULTIMO_BOLETO)"
      "  VALUES (2, 1, 900);"
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_BANCO, ID_ESPECIE_COBRANCA,"
      "  NUMERO_TITULO_BANCO) VALUES (10091, 1, 2, 500), (10092, 1, 1, 501);");
  // EAbort ends the run silently after the refusal message has gone through the responder.
  EXPECT_THROW(Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil), rtl::EAbort);
  ASSERT_FALSE(fx.responder.Shown().empty());
  EXPECT_EQ(fx.responder.Shown().back().text,
            QString::fromUtf8("O número 501 do banco já pertence ao título 10092: nenhum boleto foi numerado."));
  EXPECT_TRUE(fx.sink.documents.empty());
  // The report is closed on refusal, so a later run starts from a closed report.
  EXPECT_FALSE(boletos.RDprint->RelatorioAberto());
  EXPECT_EQ(
      Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (10011, 10012, 10013)"
            " AND (SITUACAO = 'I' OR NUMERO_TITULO_BANCO IS NOT NULL)")
          .toInt(),
      0);
  // 499 is the billing type's last number before the run, which would start at 500; it is
  // unchanged.
  EXPECT_EQ(Valor("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1").toInt(),
            499);
}

TEST_F(SlipTest, AFailedWriteLeavesEveryTitleOfTheReportUnnumbered) {
  // The trigger aborts only the update of the third title, 10013, so the count of 0 below shows
  // that the updates of the first two titles were undone too.
  fx.db.RunSqlite(
      "CREATE TRIGGER TALVO_FIN.RECUSA BEFORE UPDATE ON TITULO_RECEBER"
      " WHEN NEW.SEQUENCIAL_TITULO_RECEBER = 10013 BEGIN SELECT RAISE(ABORT, 'titulo bloqueado'); END;");
  // The SQLite abort reaches the caller as the base rtl::Exception.
  EXPECT_THROW(Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil), rtl::Exception);
  EXPECT_NE(sqlite3_get_autocommit(fx.db.Connection().Native()), 0);
  EXPECT_EQ(
      Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' OR NUMERO_TITULO_BANCO IS NOT NULL")
          .toInt(),
      0);
  EXPECT_EQ(Valor("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1").toInt(),
            499);
  EXPECT_FALSE(boletos.RDprint->RelatorioAberto());
}

TEST_F(SlipTest, AFailedOutputNumbersNothing) {
  struct SaidaRecusada : rdprint::Sink {
    // A sink that throws on every document, so the output step fails after the slips have been
    // laid out.
    void Write(const rdprint::Document&) override {
      throw rtl::Exception("Não foi possível imprimir na impressora X.");
    }
  } recusa;
  {
    // The redirect applies only inside this block, and the recording sink is used again after it.
    rdprint::OutputRedirect desvio(recusa);
    try {
      Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil);
      // Reached only if Imprime returned normally.
      ADD_FAILURE() << "the failed output must reach the host";
    } catch (const rtl::Exception& e) {
      // The printer's error reaches the host together with the note that no document was marked
      // printed.
      EXPECT_TRUE(e.Message().contains("Nenhum documento foi marcado como impresso.")) << e.Message().toStdString();
    }
  }
  // Titles are marked 'I' only after output succeeds; here none are.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'").toInt(), 0);
  EXPECT_FALSE(boletos.RDprint->RelatorioAberto());
}

TEST_F(SlipTest, EmptyDatasetOutputsAndWritesNothing) {
  // An empty key list produces no pages and changes no row.
  Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil, {});
  EXPECT_TRUE(fx.sink.documents.empty());  // no blank form fed out
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO IS NOT NULL").toInt(), 0);
}

TEST_F(SlipTest, CancelledDialogWritesNothingAndEndsWithTheSilentAbort) {
  // The printer dialog is answered with Cancel.
  fx.responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(Imprime(talvo::ImprimeBoletosNotaSaidaBancoDoBrasil), rtl::EAbort);
  EXPECT_TRUE(fx.sink.documents.empty());
  // Exactly one dialog is shown: cancelling produces no further error message.
  ASSERT_EQ(fx.responder.Shown().size(), 1u);  // the dialog alone: no error of a closed report
  EXPECT_EQ(fx.responder.Shown()[0].kind, ui::DialogKind::PrinterSetup);
  EXPECT_EQ(
      Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' OR NUMERO_TITULO_BANCO IS NOT NULL")
          .toInt(),
      0);
  EXPECT_FALSE(boletos.RDprint->RelatorioAberto());
}

TEST_F(SlipTest, BradescoPrintsTheFeeOnlyBelowTheLeastAmount) {
  // 10012 is worth exactly the least amount: no fee.
  Imprime(talvo::ImprimeBoletosNotaSaidaBradesco, {10011, 10012});
  const rdprint::Document& d = Relatorio();
  EXPECT_EQ(Texto(d, 0, 6, 70), "1.234,50");  // ends at column 77
  EXPECT_EQ(Texto(d, 0, 1, 68), "13/01/2027");
  EXPECT_EQ(Texto(d, 0, 8, 1), "R$ 12,35");
  EXPECT_EQ(Texto(d, 0, 8, 23), "08/01/2027");
  EXPECT_EQ(Texto(d, 0, 8, 35), "R$ 0,41");
  EXPECT_EQ(Texto(d, 0, 10, 1), "500");
  EXPECT_EQ(Texto(d, 0, 14, 1), "Não receber após 30 dias");
  EXPECT_EQ(Texto(d, 0, 17, 5), "13010-050 - Campinas - SP");
  EXPECT_EQ(Texto(d, 0, 17, 72), "501/31");
  EXPECT_TRUE(LinhaVazia(d, 1, 13));
  EXPECT_TRUE(Texto(d, 1, 8, 23).isEmpty());
}

TEST_F(SlipTest, BradescoFeeBelowTheLeastAmount) {
  // Raising the least amount above 10012's value puts that title below it, so the fee row appears.
  fx.db.RunScript("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET VALOR_MINIMO_BOLETO = 1000.01");
  Imprime(talvo::ImprimeBoletosNotaSaidaBradesco, {10012});
  EXPECT_EQ(Texto(Relatorio(), 0, 13, 1), "Taxa Adicional: 3,50");
}

TEST_F(SlipTest, CredinospAndRealPrintTheInvoiceNumbersOfACooperative) {
  struct Caso {
    RotinaBoleto rotina;
    int linhas, linhaObservacao, linhaValor, colunaValor;
  };
  // Each case gives the routine, its page length, its observation row, and where its amount lands.
  for (const Caso& c : {Caso{talvo::ImprimeBoletosNotaSaidaCredinosp, 32, 15, 9, 62},
                        Caso{talvo::ImprimeBoletosNotaSaidaReal, 24, 12, 7, 70}}) {
    // Each case starts with no recorded documents, so it checks only its own output.
    fx.sink.documents.clear();
    Imprime(c.rotina, {10011, 10012});
    const rdprint::Document& d = Relatorio();
    EXPECT_EQ(d.lines, c.linhas);
    EXPECT_EQ(Texto(d, 0, c.linhaValor, c.colunaValor), "1.234,50");
    // The first title has no observation rows; the second carries the invoice numbers in 20 cpp.
    EXPECT_TRUE(LinhaVazia(d, 0, c.linhaObservacao)) << "a title without observation rows";
    EXPECT_EQ(Texto(d, 1, c.linhaObservacao, 1), "Nota Fiscal: 1234/1240");
    EXPECT_EQ(Estilos(d, 1, c.linhaObservacao, 1), rdprint::Comp20);
  }
}

TEST_F(SlipTest, CredinospTakesEightLinesPerInch) {
  Imprime(talvo::ImprimeBoletosNotaSaidaCredinosp, {10011});
  // The line spacing is eight lines per inch, and the page holds 32 lines.
  EXPECT_EQ(Relatorio().lpp, rdprint::Oito);
  EXPECT_EQ(Texto(Relatorio(), 0, 12, 1), "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA");
  EXPECT_EQ(Texto(Relatorio(), 0, 21, 3), "Supermercados Boa Mesa Ltda - 04252011000110");
}

TEST_F(SlipTest, NoCooperativeNoInvoiceNumbers) {
  // Both values are pasted into the SQL as written, so the column becomes 0 or SQL NULL; either
  // one means no cooperative, and no invoice row is printed.
  for (const char* codigo : {"0", "NULL"}) {
    fx.sink.documents.clear();
    fx.db.RunScript(QString("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = %1").arg(codigo));
    Imprime(talvo::ImprimeBoletosNotaSaidaReal, {10012});
    EXPECT_TRUE(LinhaVazia(Relatorio(), 0, 12)) << codigo;
  }
}

TEST_F(SlipTest, QuelbraChargesTheRateOfTheAmountOnTheHostsPage) {
  // This routine takes its page length from the host's setting: the 40 lines set here appear as
  // the document's line count.
  boletos.RDprint->TamanhoQteLinhas = 40;
  Imprime(talvo::ImprimeBoletoQuelbra, {10011});
  const rdprint::Document& d = Relatorio();
  EXPECT_EQ(d.lines, 40);
  EXPECT_EQ(d.defaultPitch, rdprint::S10cpp);
  // 0,2% of 1.234,50 per day is 2,469, which prints rounded to 2,47.
  EXPECT_EQ(Texto(d, 0, 9, 36), "R$ 2,47");   // 0,2% a day
  EXPECT_EQ(Texto(d, 0, 7, 64), "1.234,50");  // ends at column 71
  EXPECT_EQ(Texto(d, 0, 6, 30), "DUPL.");
  EXPECT_EQ(Texto(d, 0, 18, 9), "13010-050 - Campinas");
}
