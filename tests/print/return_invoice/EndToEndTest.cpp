// The return-invoice export called by the reference host on its demo database, as the application calls it.
#include "tests/print/common/DemoHost.h"

namespace {

class ReturnEndToEnd : public DemoHost {
 protected:
  QString Celulas() const { return DemoHost::Celulas("cells.txt"); }

  Saida Imprime(const QString& chaves, const QStringList& extra = {},
                const QString& exportacao = "ex_impressao_nota_devolucao_sorvane_tossin") {
    return Executa(QStringList{"print", exportacao, "--db", Banco(), "--keys", chaves, "--cells", Celulas()} + extra);
  }
  // `quantos` more boxes of product 105 on return 801.
  void MaisItens(int quantos) {
    ASSERT_EQ(Executa({"sql", "--db", Banco(),
                       QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                               "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                               "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "SELECT 90000 + i, 8011, 105, 1 FROM n")
                           .arg(quantos)})
                  .codigo,
              0);
  }
  // Return 894 of company 1, a second one of invoice 1234 on an entry invoice of the series not yet
  // numbered; then returns 801 and 894 printed by two workstations at once, and the numbers each page
  // shows at the line and column, sorted.
  QStringList DuasEstacoes(const QString& exportacao, const QString& serie, int linha, int coluna) {
    for (const QString& sql :
         {QString("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                  "CODIGO_CLIENTE, SITUACAO, ESPECIE, SERIE) VALUES (4904, 1, 502, 'N', 'NF', '%1')")
              .arg(serie),
          QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, "
                  "SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (894, 4904, 'A')"),
          QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (8941, 894, 1002)")})
      if (Executa({"sql", "--db", Banco(), sql}).codigo != 0) return {"failed: " + sql};
    const auto imprime = [&](const QString& chave, const QString& celulas) {
      return Inicia({"print", exportacao, "--db", Banco(), "--keys", chave, "--cells", DemoHost::Celulas(celulas)});
    };
    QProcess* primeira = imprime("801", "a.txt");
    QProcess* segunda = imprime("894", "b.txt");
    const Saida a = Termina(primeira);
    const Saida b = Termina(segunda);
    if (a.codigo != 0 || b.codigo != 0) return {a.err, b.err};
    QStringList numeros = DemoHost::Textos("a.txt", linha, coluna) + DemoHost::Textos("b.txt", linha, coluna);
    numeros.sort();
    return numeros;
  }
  // The texts at a line and column, page by page.
  QStringList Textos(int linha, int coluna) { return DemoHost::Textos("cells.txt", linha, coluna); }
};

TEST_F(ReturnEndToEnd, NewPrintedAndCancelledReturnsPrintAndOnlyTheNewOneIsWritten) {
  const Saida saida = Imprime("801,802,803");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  QStringList numeros = Textos(3, 120);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"000583", "001229", "001233"}));
  EXPECT_EQ(Sql("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                "WHERE ID_DEVOLUCAO_CLIENTE = 801"),
            "I/1229");
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 803"), "C");
  // The outgoing invoices numbered after the entry invoice keep the company's last number.
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1237");
  EXPECT_TRUE(Textos(24, 16).contains("DESCONTO PROMOCIONAL.....:  5.00%"));
  EXPECT_TRUE(Textos(24, 122).contains("     12,50"));
}

TEST_F(ReturnEndToEnd, RuralPropertyOfTheFormPrintsItsAddressAsStored) {
  const Saida saida = Imprime("801", {"--form", "IdPropriedadeRural=1"});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(Textos(13, 5), QStringList{QString::fromUtf8("Estrada do Sítio D'Ávila, km 12")});
}

TEST_F(ReturnEndToEnd, ReturnBeyondTheItemAreaIsRefused) {
  MaisItens(20);
  const Saida saida = Imprime("801");
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 801"), "A");
}

// Return 801 takes four rows of the morvalis item area: two products, the invoice's discount and one
// piece of the entry invoice's observations; nine more items fill its thirteen rows.
TEST_F(ReturnEndToEnd, MorvalisHoldsThirteenRowsAndRefusesTheFourteenth) {
  for (const int mais : {9, 10}) {
    SCOPED_TRACE(mais);
    ASSERT_EQ(Executa({"sql", "--db", Banco(),
                       "DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 90000"})
                  .codigo,
              0);
    MaisItens(mais);
    const Saida saida = Imprime("801", {}, "ex_ImpressaoNotaDevolucaoMorvalis");
    const QString estado = Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 801");
    if (mais == 9) {
      ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
      EXPECT_EQ(Textos(4, 128), QStringList{"001229"});
      EXPECT_EQ(estado, "I");
      ASSERT_EQ(Executa({"sql", "--db", Banco(),
                         "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 801"})
                    .codigo,
                0);
    } else {
      EXPECT_EQ(saida.codigo, 3);
      EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
      EXPECT_EQ(estado, "A");
    }
  }
}

// The sorvane export chooses the form by the company of the return the host's list stands on: companies
// 4 and 5 hand the call to the tossin and ruvet forms and end it with the silent abort, which the host
// reports on stderr (no message box was shown, so the exit code is 0); another company prints the
// edition's own form and the call ends normally.
TEST_F(ReturnEndToEnd, SorvaneChoosesTheFormByTheCompanyOfTheListsReturn) {
  struct TCaso {
    int empresa;
    int linha, coluna;  // of the form's entry mark
    bool aborta;
  };
  for (const TCaso& c : {TCaso{4, 3, 100, true}, TCaso{5, 2, 85, true}, TCaso{1, 6, 116, false}}) {
    SCOPED_TRACE(c.empresa);
    for (const QString& sql :
         {QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = 1002")
              .arg(c.empresa),
          QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 801")})
      ASSERT_EQ(Executa({"sql", "--db", Banco(), sql}).codigo, 0);
    const Saida saida = Imprime("801", {}, "ex_impressao_nota_devolucao_sorvane");
    EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_EQ(saida.err.contains("silent abort"), c.aborta) << saida.err.toStdString();
    EXPECT_EQ(Textos(c.linha, c.coluna), QStringList{"XX"});
    EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 801"), "I");
  }
}

TEST_F(ReturnEndToEnd, UnknownFormMemberIsAUsageError) {
  const Saida saida = Imprime("801", {"--form", "Q_Devolucao=1"});
  EXPECT_NE(saida.codigo, 0);
  EXPECT_TRUE(saida.err.contains("TF_Devolucao_Nota_Saida")) << saida.err.toStdString();
}

// Two workstations print brantelcp returns of one company at once, numbered at print from the run of
// series '6' (the cancelled entry invoice 1233 is its last number): each takes a number of its own.
TEST_F(ReturnEndToEnd, BrantelCPWorkstationsDrawDistinctNumbers) {
  for (const char* sql : {"UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '6' WHERE SEQUENCIAL_NOTA_ENTRADA IN (4001, 4003)",
                          "UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 4001"})
    ASSERT_EQ(Executa({"sql", "--db", Banco(), sql}).codigo, 0) << sql;
  EXPECT_EQ(DuasEstacoes("ex_impressao_nota_devolucao_brantelcp", "6", 4, 144), (QStringList{"001234", "001235"}));
  EXPECT_EQ(Coluna("SELECT SITUACAO || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                   "WHERE ID_DEVOLUCAO_CLIENTE IN (801, 894) ORDER BY NUMERO_NOTA_ENTRADA")
                .join(' '),
            "I1234 I1235");
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1237");
}

// The list standing on a return whose outgoing invoice is of company 6: the company-6 layout prints it
// and the call ends with the silent abort, which no message preceded.
TEST_F(ReturnEndToEnd, BrantelHandsCompanySixToItsOwnLayout) {
  ASSERT_EQ(Executa({"sql", "--db", Banco(),
                     "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA = 1002"})
                .codigo,
            0);
  const Saida saida = Imprime("801", {}, "ex_impressao_nota_devolucao_brantel");
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("silent abort")) << saida.err.toStdString();
  EXPECT_EQ(Textos(4, 108), QStringList{"XX"});
  EXPECT_EQ(Textos(62, 142), QStringList{"001229"});
  EXPECT_EQ(Sql("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                "WHERE ID_DEVOLUCAO_CLIENTE = 801"),
            "I/1229");
}

// Two workstations print caldrixnorte returns of company 1 at once, numbered at print from the
// company's sequence (1237): each takes a number of its own.
TEST_F(ReturnEndToEnd, CaldrixNorteWorkstationsDrawDistinctNumbers) {
  EXPECT_EQ(DuasEstacoes("ex_impressao_nota_devolucao_caldrixnorte", "1", 2, 145), (QStringList{"1238", "1239"}));
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1239");
}

// The same for virtonel, which numbers every return not yet printed without a dialog: the numbers are
// the returns' own, head and foot.
TEST_F(ReturnEndToEnd, VirtonelWorkstationsDrawDistinctNumbers) {
  EXPECT_EQ(DuasEstacoes("ex_impressao_nota_devolucao_virtonel", "1", 3, 130), (QStringList{"1238", "1239"}));
  QStringList pes = DemoHost::Textos("a.txt", 64, 124) + DemoHost::Textos("b.txt", 64, 124);
  pes.sort();
  EXPECT_EQ(pes, (QStringList{"1238", "1239"}));
  EXPECT_EQ(Coluna("SELECT SITUACAO || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                   "WHERE ID_DEVOLUCAO_CLIENTE IN (801, 894) ORDER BY NUMERO_NOTA_ENTRADA")
                .join(' '),
            "I1238 I1239");
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1239");
}

}  // namespace
