// The zendolo and fendris return invoices: one routine on two forms. Each page compared whole, the
// referenced invoices each form holds, and the twenty rows of the item area.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Zendolo.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Comp12;
using rdprint::Expandido;

// Fixture shared by the zendolo and fendris tests: it wraps a ReturnFixture, runs SQL against its
// database, reads back a return's status, seeds return 1, and builds the expected cells of the
// referenced-invoice block.
class ZendoloFendris : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // Reads the SITUACAO column of one return. The tests expect "I" after a print and "A" when the
  // print is refused or never happens.
  QString Situacao(int id) {
    return f.Valor(QString("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id))
        .toString();
  }
  // Return 1 with a discount, an entry-invoice observation of 140 characters and seven referenced
  // invoices, numbers 900 to 906.
  void Prepara() {
    // This discount on invoice 201 is what the page prints as "DESCONTO PROMOCIONAL.....:  5.00%"
    // with 12,50 in the value column.
    Executa("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (201, 'PR', 5, 12.5)");
    // 133 'O' followed by "SETE777" makes 140 characters. In pieces of 133, that is one full line
    // of O's and a second line holding "SETE777" alone.
    Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
                .arg(QString(133, 'O') + "SETE777"));
    // Adds invoices 901 to 906 under sequentials 211 to 216. Their emission days are 02 to 07 of
    // December (day i + 1). The fixture's own invoice 900, dated 01/12/2026, brings the block to
    // seven.
    for (int i = 1; i <= 6; ++i) {
      Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                      "DATA_EMISSAO) VALUES (%1, %2, 1, TO_DATE('2026-12-0%3', 'YYYY-MM-DD'))")
                  .arg(210 + i)
                  .arg(900 + i)
                  .arg(i + 1));
      // Links each new invoice to return 1 under keys 121 to 126.
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%1, 1, %2)").arg(120 + i).arg(210 + i));
    }
  }
  static QStringList Referencias(int linha, int coluna, int quantas) {
    QStringList celulas = {Celula(linha, coluna, "ENTRADA DEVOLUCAO REFERENTE A:"),
                           Celula(linha + 1, coluna, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026")};
    for (int i = 1; i < quantas; ++i)
      celulas << Celula(linha + 1 + i, coluna,
                        QString("NOTA FISCAL Nro. %1 EMITIDA EM: 0%2/12/2026").arg(900 + i).arg(i + 1));
    return celulas;
  }

  ReturnFixture f;
};

// The whole zendolo page is compared cell by cell, so any missing, extra or moved cell fails the
// test.
TEST_F(ZendoloFendris, ZendoloPageWhole) {
  Prepara();
  f.Seleciona({1});
  f.Imprime(talvo::ImprimeNotaDevolucaoZendolo);
  // ASSERT rather than EXPECT, so the test stops before documents[0] is read when nothing was
  // printed.
  ASSERT_EQ(f.Paginas(), 1u);
  const rdprint::Document& documento = f.sink.documents[0];
  // Page geometry of the zendolo form: 86 lines of 160 columns, line spacing Oito, default pitch
  // S20cpp.
  EXPECT_EQ(documento.lines, 86);
  EXPECT_EQ(documento.columns, 160);
  EXPECT_EQ(documento.lpp, rdprint::Oito);
  EXPECT_EQ(documento.defaultPitch, rdprint::S20cpp);
  EXPECT_EQ(f.Pagina(), Ordenada(QStringList{
                                     Celula(6, 113, "000123", Expandido),
                                     Celula(14, 12, "DEVOLUCAO DE VENDA"),
                                     Celula(14, 56, "2201"),
                                     Celula(18, 12, "77 - ACOUGUE BOM CORTE"),
                                     Celula(18, 101, "12.345.678/0001-95"),
                                     Celula(18, 140, "10/12/2026"),
                                     Celula(20, 12, "RUA A 10"),
                                     Celula(20, 83, "CENTRO"),
                                     Celula(20, 112, "01000-000"),
                                     Celula(20, 140, "11/12/2026"),
                                     Celula(23, 12, "SAO PAULO"),
                                     Celula(23, 65, "3333-4444"),
                                     Celula(23, 91, "SP"),
                                     Celula(23, 98, "111222333"),
                                     Celula(29, 12, "   1001"),
                                     Celula(29, 22, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                                     Celula(29, 73, "    005"),
                                     Celula(29, 85, "000"),
                                     Celula(29, 91, "KG"),
                                     Celula(29, 96, " 10,500"),
                                     Celula(29, 109, "      2,00"),
                                     Celula(29, 133, "     21,00"),
                                     Celula(29, 147, "12,0"),
                                     Celula(30, 12, "   1002"),
                                     Celula(30, 22, "CAIXA DE PAPELAO"),
                                     Celula(30, 73, "  012,5"),
                                     Celula(30, 85, "000"),
                                     Celula(30, 91, "UNI"),
                                     Celula(30, 96, "   ,000"),
                                     Celula(30, 109, "      3,00"),
                                     Celula(30, 133, "     37,50"),
                                     Celula(30, 147, "12,0"),
                                     Celula(31, 22, "DESCONTO PROMOCIONAL.....:  5.00%"),
                                     Celula(31, 133, "     12,50"),
                                     // After one blank line, the observations in pieces of 133.
                                     Celula(33, 22, QString(133, 'O')),
                                     Celula(34, 22, "SETE777"),
                                     Celula(57, 23, "58,50"),
                                     Celula(57, 52, "7,02"),
                                     Celula(57, 83, "0,00"),
                                     Celula(57, 111, "0,00"),
                                     Celula(57, 141, "58,50"),
                                     Celula(59, 23, "2,00"),
                                     Celula(59, 52, "0,00"),
                                     Celula(59, 83, "0,00"),
                                     Celula(59, 111, "0,00"),
                                     Celula(59, 141, "60,50"),
                                     Celula(63, 12, "TRANSPORTES FRIO LTDA"),
                                     Celula(63, 93, "1"),
                                     Celula(63, 100, "ABC1234", Comp12),
                                     Celula(63, 126, "07.123.456/0001-80"),
                                     Celula(65, 12, "AV C 5"),
                                     Celula(65, 85, "CAMPINAS"),
                                     Celula(65, 118, "SP"),
                                     Celula(65, 124, "999888"),
                                     Celula(68, 15, "17,5"),
                                     Celula(68, 38, "CAIXAS"),
                                     Celula(68, 120, "1.234,500"),
                                     Celula(68, 141, "   10,500"),
                                 } +
                                 Referencias(72, 12, 6)));
  // Printing moves the return from its open status to "I".
  EXPECT_EQ(Situacao(1), "I");
  // The company's sequence ends at 123, the same number the page prints zero-padded to six digits
  // as "000123".
  EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 123);
}

// Fendris: three lines higher at the top, lower at the foot, other columns; a discount's value stays at
// column 133, left of the products' totals; all seven referenced invoices.
TEST_F(ZendoloFendris, FendrisPageWhole) {
  // Same data and routine as the zendolo test. Only positions differ, and seven referenced
  // invoices are expected instead of six.
  Prepara();
  f.Seleciona({1});
  f.Imprime(talvo::ImprimeNotaDevolucaoFendris);
  ASSERT_EQ(f.Paginas(), 1u);
  // Fendris keeps the 86-line page height.
  EXPECT_EQ(f.sink.documents[0].lines, 86);
  EXPECT_EQ(f.Pagina(), Ordenada(QStringList{
                                     Celula(1, 127, "000123", Expandido),
                                     Celula(11, 12, "DEVOLUCAO DE VENDA"),
                                     Celula(11, 59, "2201"),
                                     Celula(15, 12, "77 - ACOUGUE BOM CORTE"),
                                     Celula(15, 114, "12.345.678/0001-95"),
                                     Celula(15, 149, "10/12/2026"),
                                     Celula(17, 12, "RUA A 10"),
                                     Celula(17, 89, "CENTRO"),
                                     Celula(17, 121, "01000-000"),
                                     Celula(17, 149, "11/12/2026"),
                                     Celula(20, 12, "SAO PAULO"),
                                     Celula(20, 66, "3333-4444"),
                                     Celula(20, 98, "SP"),
                                     Celula(20, 106, "111222333"),
                                     Celula(26, 11, "   1001"),
                                     Celula(26, 21, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                                     Celula(26, 79, "    005"),
                                     Celula(26, 91, "000"),
                                     Celula(26, 99, "KG"),
                                     Celula(26, 109, " 10,500"),
                                     Celula(26, 124, "      2,00"),
                                     Celula(26, 145, "     21,00"),
                                     Celula(26, 157, "12,0"),
                                     Celula(27, 11, "   1002"),
                                     Celula(27, 21, "CAIXA DE PAPELAO"),
                                     Celula(27, 79, "  012,5"),
                                     Celula(27, 91, "000"),
                                     Celula(27, 99, "UNI"),
                                     Celula(27, 109, "   ,000"),
                                     Celula(27, 124, "      3,00"),
                                     Celula(27, 145, "     37,50"),
                                     Celula(27, 157, "12,0"),
                                     Celula(28, 20, "DESCONTO PROMOCIONAL.....:  5.00%"),
                                     Celula(28, 133, "     12,50"),
                                     Celula(30, 22, QString(133, 'O')),
                                     Celula(31, 22, "SETE777"),
                                     Celula(58, 23, "58,50"),
                                     Celula(58, 52, "7,02"),
                                     Celula(58, 83, "0,00"),
                                     Celula(58, 111, "0,00"),
                                     Celula(58, 141, "58,50"),
                                     Celula(61, 23, "2,00"),
                                     Celula(61, 52, "0,00"),
                                     Celula(61, 83, "0,00"),
                                     Celula(61, 111, "0,00"),
                                     Celula(61, 141, "60,50"),
                                     Celula(65, 12, "TRANSPORTES FRIO LTDA"),
                                     Celula(65, 102, "1"),
                                     Celula(65, 107, "ABC1234", Comp12),
                                     Celula(65, 133, "07.123.456/0001-80"),
                                     Celula(67, 12, "AV C 5"),
                                     Celula(67, 87, "CAMPINAS"),
                                     Celula(67, 128, "SP"),
                                     Celula(67, 133, "999888"),
                                     Celula(70, 15, "17,5"),
                                     Celula(70, 28, "CAIXAS"),
                                     Celula(70, 120, "1.234,500"),
                                     Celula(70, 141, "   10,500"),
                                 } +
                                 Referencias(74, 12, 7)));
  EXPECT_EQ(Situacao(1), "I");
}

// Fendris's block holds eleven invoices, zendolo's six: a twelfth (seventh) is left out.
TEST_F(ZendoloFendris, ReferencedInvoicesEachFormHolds) {
  // Starts from Prepara's seven invoices, 900 to 906.
  Prepara();
  // Adds invoices 907 to 911 with no emission date, making twelve referenced invoices, 900 to 911.
  for (int i = 7; i <= 11; ++i) {
    Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) "
                    "VALUES (%1, %2, 1)")
                .arg(210 + i)
                .arg(900 + i));
    Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%1, 1, %2)").arg(120 + i).arg(210 + i));
  }
  // One form per case: the routine to call, the line of the block's title, and how many invoices
  // that form prints.
  struct TCaso {
    void (*rotina)(host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*);
    int titulo;
    int impressas;
  };
  // Both routines run on the same seeded data, one after the other.
  for (const TCaso& caso :
       {TCaso{talvo::ImprimeNotaDevolucaoZendolo, 72, 6}, TCaso{talvo::ImprimeNotaDevolucaoFendris, 74, 11}}) {
    // Cleared so f.Pagina reads only this run's page.
    f.sink.documents.clear();
    f.Seleciona({1});
    f.Imprime(caso.rotina);
    int notas = 0;
    // Each cell containing the invoice label adds 1, since the bool converts to 0 or 1.
    for (const QString& celula : f.Pagina()) notas += celula.contains("NOTA FISCAL Nro.");
    EXPECT_EQ(notas, caso.impressas);
    EXPECT_TRUE(f.Texto(caso.titulo + caso.impressas, 12)
                    .startsWith(QString("NOTA FISCAL Nro. %1 ").arg(899 + caso.impressas)));
  }
}

// One boundary case of the item area: the item count, the observation length, and whether the
// print must be refused.
struct TCasoLimite {
  int itens;
  int observacao;  // characters of the entry invoice's observations, in pieces of 133
  bool recusada;
};

// Runs the fixture once for each TCasoLimite given to INSTANTIATE_TEST_SUITE_P.
class ZendoloItemArea : public ZendoloFendris, public ::testing::WithParamInterface<TCasoLimite> {};

// Item rows and the pieces of the observations share twenty rows; the refused return is not written.
TEST_P(ZendoloItemArea, HoldsTwentyRows) {
  const TCasoLimite caso = GetParam();
  // Builds return 6 with `itens` items and an observation of `observacao` 'O' characters.
  f.DevolucaoComItens(caso.itens, QString(caso.observacao, 'O'));
  f.Seleciona({6});
  if (caso.recusada) {
    // A refusal ends the routine with rtl::EAbort after the message, leaves the return at "A", and
    // opens no document.
    EXPECT_THROW(f.Imprime(talvo::ImprimeNotaDevolucaoZendolo), rtl::EAbort);
    EXPECT_TRUE(f.Mostrou("A nota possui mais itens que o permitido!"));
    EXPECT_EQ(Situacao(6), "A");
    EXPECT_TRUE(f.sink.documents.empty());
  } else {
    f.Imprime(talvo::ImprimeNotaDevolucaoZendolo);
    EXPECT_EQ(Situacao(6), "I");
    EXPECT_EQ(f.Texto(28 + caso.itens, 12), "   1001");
    EXPECT_EQ(f.Texto(29 + caso.itens, 12), "");
  }
}

// 20 items fit and 21 are refused. With a 140-character observation, which takes two pieces, 18
// items fit and 19 are refused.
INSTANTIATE_TEST_SUITE_P(Zendolo, ZendoloItemArea,
                         ::testing::Values(TCasoLimite{20, 0, false}, TCasoLimite{21, 0, true},
                                           TCasoLimite{18, 140, false}, TCasoLimite{19, 140, true}));

}  // namespace
