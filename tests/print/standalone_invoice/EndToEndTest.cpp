// The standalone-invoice exports called by the reference host on its demo database, through the host's
// standalone-invoice form.
#include "tests/print/common/DemoHost.h"

namespace {

// Runs the host's print command against the demo database. Each test then reads the cells file
// that the run wrote and queries the database to see what the print wrote back.
class StandaloneEndToEnd : public DemoHost {
 protected:
  // Builds the host's command line from the export name, the demo database, a comma-separated list
  // of invoice keys and a cells file, which defaults to cells.txt. The returned Saida holds the
  // exit code and stderr.
  Saida Imprime(const QString& exportacao, const QString& chaves, const QString& celulas = "cells.txt") {
    return Executa({"print", exportacao, "--db", Banco(), "--keys", chaves, "--cells", Celulas(celulas)});
  }
};

TEST_F(StandaloneEndToEnd, SorvaneTossinPrintsTheDemoInvoicesAndWritesThemBack) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_tossin", "2001,2002");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // Textos returns the texts found at one line and column, here one for each printed invoice. The
  // list is sorted so the check does not depend on which invoice prints first.
  QStringList numeros = Textos("cells.txt", 3, 120);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"001235", "001236"}));
  EXPECT_EQ(Textos("cells.txt", 55, 5).value(0), "MERCADORIA PRODUZIDA POR Frigorífico Vale do Tal");
  // A successful print moves both invoices to situation 'I'.
  EXPECT_EQ(
      Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002) AND SITUACAO = 'I'"),
      "2");
  // Receivable title 20012 carries the printed number 1235 with its -2 suffix.
  EXPECT_EQ(Sql("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 20012"),
            "1235-2");
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1237");
}

// Demo invoice 2001 on the first form: items on lines 22 to 24, one empty line, the body and the ICMS
// observations on 26 and 27, the CIF freight line on 28.
TEST_F(StandaloneEndToEnd, TheFirstFormLeavesAnEmptyLineBeforeTheObservations) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_tossin", "2001");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // Each item line from 22 to 24 holds exactly one text at column 6.
  for (int linha : {22, 23, 24}) EXPECT_EQ(Textos("cells.txt", linha, 6).size(), 1) << linha;
  EXPECT_TRUE(Textos("cells.txt", 25, 16).isEmpty());
  EXPECT_EQ(Textos("cells.txt", 26, 16).size(), 1);
  EXPECT_EQ(Textos("cells.txt", 27, 16).size(), 1);
  // Only the start of the freight line is compared. The streamed message shows the whole line when
  // the check fails.
  EXPECT_TRUE(Textos("cells.txt", 28, 16).value(0).startsWith("VENDA SOB. CLAUSULA CIF."))
      << Textos("cells.txt", 28, 16).value(0).toStdString();
}

// The rural property chosen on the form prints in place of the customer's address; a member the form
// does not have is refused.
TEST_F(StandaloneEndToEnd, TheFormsRuralPropertyCanBeGiven) {
  // Prints invoice 2001 through the virtonel export into propriedade.txt, appending any extra
  // arguments. The file is removed first so that a file left by the previous call cannot satisfy
  // the checks. The lambda returns which of the two city names appear anywhere in the file, with
  // an empty slot for each one that is absent.
  const auto cidades = [&](const QStringList& extra) {
    QFile::remove(Celulas("propriedade.txt"));
    const Saida saida = Executa(QStringList{"print", "ex_impressao_nota_avulsa_virtonel", "--db", Banco(), "--keys",
                                            "2001", "--cells", Celulas("propriedade.txt")} +
                                extra);
    EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
    QFile celulas(Celulas("propriedade.txt"));
    EXPECT_TRUE(celulas.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(celulas.readAll());
    return QStringList{texto.contains("Dourados") ? "Dourados" : "", texto.contains("São Paulo") ? "São Paulo" : ""};
  };
  // With no form member given, the customer's city prints. Naming rural property 1 prints Dourados
  // instead, and São Paulo disappears.
  EXPECT_EQ(cidades({}), (QStringList{"", "São Paulo"}));
  EXPECT_EQ(cidades({"--form", "IdPropriedadeRural=1"}), (QStringList{"Dourados", ""}));

  // The same print, but with a member name that the form does not have.
  const Saida saida = Executa({"print", "ex_impressao_nota_avulsa_virtonel", "--db", Banco(), "--keys", "2001",
                               "--form", "IdPropriedade=1", "--cells", Celulas("outro.txt")});
  EXPECT_EQ(saida.codigo, 2);  // a member the form lacks is a usage error
  EXPECT_TRUE(saida.err.contains("IdPropriedade")) << saida.err.toStdString();
}

// Demo invoice 2003 holds more items than this form allows. The run exits with code 3 and the
// form's message, and the invoice stays in 'N', so nothing is marked printed.
TEST_F(StandaloneEndToEnd, AnInvoiceOverTheItemLimitIsRefused) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_tossin", "2003");
  EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 2003"), "N");
}

TEST_F(StandaloneEndToEnd, SorvaneRuvetPrintsTheDemoInvoicesOnTheShorterPage) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_ruvet", "2001,2002");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  QStringList numeros = Textos("cells.txt", 2, 120);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"001235", "001236"}));
  EXPECT_EQ(Textos("cells.txt", 51, 5).value(0), "MERCADORIA PRODUZIDA POR Frigorífico Vale do Tal");
  EXPECT_EQ(
      Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002) AND SITUACAO = 'I'"),
      "2");
}

// Invoice 2003 cut down to thirteen items, then to twelve; its ICMS rule's observation takes one more
// row: the morvalis form holds thirteen rows.
TEST_F(StandaloneEndToEnd, MorvalisHoldsThirteenRowsAndRefusesTheFourteenth) {
  // The deletions accumulate. The first pass keeps items up to 200313, which is thirteen items,
  // and the second keeps up to 200312. The invoice stays unprinted after the first pass, so the
  // second pass tries again.
  for (const int itens : {13, 12}) {
    SCOPED_TRACE(itens);
    ASSERT_EQ(Executa({"sql", "--db", Banco(),
                       QString("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 2003 "
                               "AND SEQUENCIAL_ITEM_NOTA_SERVICO > %1")
                           .arg(200300 + itens)})
                  .codigo,
              0);
    const Saida saida = Imprime("ex_ImpressaoNotaAvulsaMorvalis", "2003");
    const QString estado = Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 2003");
    // Thirteen items plus the observation row need fourteen rows, so the print is refused and 2003
    // stays 'N'. Twelve items plus the observation fit in thirteen rows, so the invoice prints and
    // becomes 'I'.
    if (itens == 13) {
      EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
      EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
      EXPECT_EQ(estado, "N");
    } else {
      ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
      EXPECT_EQ(Textos("cells.txt", 4, 128), QStringList{"001237"});
      EXPECT_EQ(Textos("cells.txt", 33, 9), QStringList{"Costela bovina congelada - lote 12"});
      EXPECT_EQ(estado, "I");
    }
  }
}

TEST_F(StandaloneEndToEnd, TheZendoloFamilyPrintsTheDemoInvoicesOnItsForms) {
  // Each zendolo-family export with the line and column where it prints the invoice number.
  struct Edicao {
    const char* exportacao;
    int linha, coluna;  // of the invoice number
  };
  for (const Edicao& e :
       {Edicao{"ex_impressao_nota_avulsa_zendolo", 4, 106}, Edicao{"ex_ImpressaoNotaAvulsaFendris", 1, 127},
        Edicao{"ex_impressao_nota_avulsa_vostrin", 7, 106}}) {
    // Each export writes its own cells file, named after the export, so the three runs do not
    // overwrite each other's output.
    const Saida saida = Imprime(e.exportacao, "2001,2002", QString(e.exportacao) + ".txt");
    ASSERT_EQ(saida.codigo, 0) << e.exportacao << saida.err.toStdString();
    QStringList numeros = Textos(QString(e.exportacao) + ".txt", e.linha, e.coluna);
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"001235", "001236"})) << e.exportacao;
  }
  EXPECT_EQ(
      Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002) AND SITUACAO = 'I'"),
      "2");
  EXPECT_EQ(Sql("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 20012"),
            "1235-2");
}

TEST_F(StandaloneEndToEnd, ACompanyThreeInvoiceGoesToTheCompanyThreeLayoutAndRunsOnToASecondPage) {
  // Invoices 2001 and 2004 are printed together through the zendolo export.
  const Saida saida = Imprime("ex_impressao_nota_avulsa_zendolo", "2001,2004");
  // The silent abort after the hand-over ends the call; no message refused anything.
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // The host reports the silent abort only as this stderr line, while the exit code stays 0.
  EXPECT_EQ(saida.err,
            "talvoprint: the library ended the call with the silent abort; nothing more was printed after "
            "that point\n");
  EXPECT_EQ(Textos("cells.txt", 5, 100), (QStringList{"001235", "000311", "000311"}));
  // The second page opens with the total brought forward from the first.
  EXPECT_EQ(Textos("cells.txt", 26, 8), QStringList{"DE TRANSPORTE ..... 77.800,00"});
  // The second service waits for the last goods rows; its tax line carries the running total.
  EXPECT_TRUE(Textos("cells.txt", 53, 8).contains("Imposto de Renda Retido na Fonte 1% : 10,00"));
  EXPECT_EQ(Textos("cells.txt", 54, 8), QStringList{"Imposto de Renda Retido na Fonte 1% : 15,00"});
  EXPECT_EQ(Coluna("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2004)"),
            (QStringList{"I", "I"}));
  // After this run, the sequence for company 3 reads 311.
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 3"), "311");
}

}  // namespace

namespace {

// Two workstations print unprinted invoices of one company at once: each takes a number of its own, one
// after the other.
TEST_F(StandaloneEndToEnd, TwoWorkstationsDrawDistinctConsecutiveNumbers) {
  // Clearing NOTA_SAIDA leaves both invoices unnumbered, so each workstation must draw a new
  // number from the sequence for company 1.
  ASSERT_EQ(Executa({"sql", "--db", Banco(),
                     "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002)"})
                .codigo,
            0);
  // Inicia starts the host as a separate process and does not wait for it. Termina later waits for
  // that process and collects its Saida.
  const auto imprime = [this](const QString& chave, const QString& celulas) {
    return Inicia({"print", "ex_impressao_nota_avulsa_caldrixnorte", "--db", Banco(), "--keys", chave, "--cells",
                   Celulas(celulas)});
  };
  // Both processes are started before either one is awaited. Awaiting the first before starting
  // the second would run the prints one after the other instead of at the same time.
  QProcess* primeira = imprime("2001", "a.txt");
  QProcess* segunda = imprime("2002", "b.txt");
  const Saida a = Termina(primeira);
  const Saida b = Termina(segunda);
  ASSERT_EQ(a.codigo, 0) << a.err.toStdString();
  ASSERT_EQ(b.codigo, 0) << b.err.toStdString();
  // Which process got which number is not fixed, so both numbers are merged and sorted. They must
  // be distinct and consecutive, 001238 and 001239, and the sequence must end at 1239.
  QStringList numeros = Textos("a.txt", 2, 88) + Textos("b.txt", 2, 88);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"001238", "001239"}));
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1239");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA IN (1238, 1239) AND SITUACAO = 'I'"), "2");
}

}  // namespace
