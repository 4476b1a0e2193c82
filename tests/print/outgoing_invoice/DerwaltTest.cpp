// Editions derwalt and palquena: the load forms printed from the host's key list, their continuation
// forms, the running number, the index of the titles and the printed state.
#include "ListFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace talvo {
// Tests the derwalt and palquena routines, which print the invoices named in the form's
// NotasSelecionadas key list and write their number and situation back to the database. Each test
// builds a FrameFixture over derwalt.sql, sets the key list and sometimes the host's numbering
// fields, and calls one routine. The whole-page checks compare the placed cells with Pagina and
// Ordenadas after SemHora masks the clock cell, while spot checks read single cells with Texto.
// Database effects are read back with Valor or db.Column. The cases cover full layouts, rows
// running onto continuation forms, host and sequence-table numbering, a cancelled dialog and a
// failing update that must leave the invoice unmarked.
void ImprimeNotaSaidaDerwalt(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaPalquena(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo

using namespace talvo;

namespace {

const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/derwalt.sql";

// The printing time of derwalt's header, which no fixture can know.
std::vector<TCelulaPagina> SemHora(std::vector<TCelulaPagina> celulas) {
  // Static, so the pattern is built once. The anchors accept only a whole hh:mm:ss text.
  static const QRegularExpression hora("^\\d\\d:\\d\\d:\\d\\d$");
  // The cells arrive by value, so the caller's vector is left as printed. The reference binding
  // edits this copy.
  for (auto& [linha, coluna, texto] : celulas)
    if (linha == 14 && coluna == 126 && hora.match(texto).hasMatch()) texto = "hh:nn:ss";
  return celulas;
}

TEST(Derwalt, EveryCellOfTheFormUnderTheInvoicesOwnNumber) {
  FrameFixture f{Script};
  // Invoice 101 already has a number, 55, which prints at 3/124 and again at 63/124.
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaDerwalt(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 66);
  EXPECT_EQ(d.columns, 136);
  // Derwalt prints on a 66-line, 136-column page at 17 cpi by default. Palquena uses 96 columns at
  // 12 cpi.
  EXPECT_EQ(d.defaultPitch, rdprint::S17cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  const std::vector<TCelulaPagina> esperada = {
      {2, 90, "XX"},
      {3, 124, "55"},
      {7, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {7, 47, "5101"},
      {10, 2, "ACOUGUE BOM CORTE"},
      {10, 90, "12.345.678/0001-95"},
      {10, 125, "15/12/2026"},
      {12, 2, "RUA DAS FLORES 10"},
      {12, 65, "CENTRO"},
      {12, 104, "01001-000"},
      {12, 125, "16/12/2026"},
      {14, 2, "SAO PAULO"},
      {14, 84, "SP"},
      {14, 90, "123456789"},
      {14, 126, "hh:nn:ss"},
      // Two titles a line, the fifth alone.
      {17, 2, "55-1"},
      {17, 24, "15/01/2027"},
      {17, 44, "               100,00"},
      {17, 66, "55-2"},
      {17, 88, "15/02/2027"},
      {17, 108, "               200,00"},
      {18, 2, "55-3"},
      {18, 24, "15/03/2027"},
      {18, 44, "               300,00"},
      {18, 66, "55-4"},
      {18, 88, "15/04/2027"},
      {18, 108, "               400,00"},
      {19, 2, "55-5"},
      {19, 24, "15/05/2027"},
      {19, 44, "               500,00"},
      {21, 1, "    1234"},
      {21, 10, "PICANHA BOVINA RESFRIADA"},
      {21, 62, "A"},
      {21, 67, "000"},
      {21, 74, "KG"},
      {21, 84, "100,00"},
      {21, 95, "       15,00"},
      {21, 119, "      1.500,00"},
      {21, 132, "  12%"},
      {22, 1, "    2345"},
      {22, 10, "ALCATRA"},
      {22, 62, "B"},
      {22, 67, "040"},
      {22, 74, "KG"},
      {22, 84, "  1,00"},
      {22, 95, "       10,00"},
      {22, 119, "         10,00"},
      {22, 132, "    %"},
      // The discount leaves line 23 blank; each observation takes a blank line and its text.
      {25, 15, "(3) ICMS CONFORME RICMS"},
      {27, 15, "MERCADORIA RESFRIADA"},
      {42, 10, "       1.500,00"},
      {42, 35, "         180,00"},
      {42, 72, "0,00"},
      {42, 99, "0,00"},
      {42, 114, "             1.510,00"},
      {44, 10, "          12,50"},
      {44, 72, "0,00"},
      {44, 91, "        0,00"},
      {44, 114, "             1.522,50"},
      {47, 2, "TRANSPORTES RAPIDO"},
      {47, 81, "1"},
      {47, 85, "ABC1D23"},
      {47, 107, "98.765.432/0001-10"},
      {49, 2, "AV BRASIL 500"},
      {49, 64, "CAMPINAS"},
      {49, 101, "SP"},
      {49, 107, "987654321"},
      {51, 4, "3"},
      {51, 21, "CAIXAS"},
      {51, 103, "  510,500"},
      {51, 126, "  500,000"},
      {54, 10, "ENTREGAR PELA MANHA"},
      {63, 124, "55"}};
  EXPECT_EQ(SemHora(Pagina(f, 0, 0)), Ordenadas(esperada));
  // After printing, the situation becomes I, the series stays null (shown as -) and the number
  // stays 55.
  EXPECT_EQ(Valor(f,
                  "SELECT SITUACAO || '/' || NVL(SERIE, '-') || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = 101"),
            "I/-/55");
  // The sequence table reads 41, far below the printed 55, since derwalt printed under the
  // invoice's stored number.
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "41");
}

TEST(Derwalt, InvoiceOfTwoLoadItemsPrintsAndIsMarkedOnce) {
  FrameFixture f{Script};
  // ProdutosDeDez gives invoice 102 one product row.
  ProdutosDeDez(f, 102, 1);
  // 102 is listed first, yet page 0 carries 55, which is invoice 101's number. Pages are therefore
  // not in key-list order.
  f.form->NotasSelecionadas = "102,101";
  ImprimeNotaSaidaDerwalt(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(f.sink.documents[0].pages.size(), 2u);
  EXPECT_EQ(f.Texto(0, 3, 124, 0), "55");
  EXPECT_EQ(f.Texto(0, 3, 124, 1), "56");
  // Without a carrier: its own name and the CNPJ's separators alone.
  EXPECT_EQ(f.Texto(0, 47, 2, 1), "O PROPRIO");
  EXPECT_EQ(f.Texto(0, 47, 107, 1), "../-");
  // Invoice 102's customer document prints in the 11-digit CPF layout where 101 showed a CNPJ.
  EXPECT_EQ(f.Texto(0, 10, 90, 1), "123.456.789-01");
}

TEST(Derwalt, HostNumberRunsOnByOneOrTwoAndMarksTheSeries) {
  struct Caso {
    int controla;
    std::vector<QString> numeros;
    double depois;
  };
  // With CONTROLA_FORMULARIO = 0 the numbers are 500 and 501 and the next is 502. With 1 the
  // numbers step by two: 500, 502, then 504.
  for (const Caso& c : {Caso{0, {"500", "501"}, 502}, Caso{1, {"500", "502"}, 504}}) {
    SCOPED_TRACE(c.controla);
    FrameFixture f{Script};
    f.db.RunScript(QStringLiteral("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = %1").arg(c.controla));
    // These host fields make the routine number from ProximaNota instead of the stored numbers.
    // The next number is written back to ProximaNota.
    f.form->NotaInformada = 1;
    f.form->ProximaNota = 500;
    f.form->NotasSelecionadas = "101, 102";
    ImprimeNotaSaidaDerwalt(f.form);
    EXPECT_EQ(f.Texto(0, 3, 124, 0), c.numeros[0]);
    EXPECT_EQ(f.Texto(0, 63, 124, 1), c.numeros[1]);
    EXPECT_DOUBLE_EQ(f.form->ProximaNota, c.depois);
    EXPECT_EQ(f.db.Column("SELECT SITUACAO || SERIE FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA"),
              (QStringList{"IU", "IU"}));
    // The invoices are stored under the numbers they printed under.
    EXPECT_EQ(f.db.Column("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA"),
              (QStringList{c.numeros[0], c.numeros[1]}));
  }
}

TEST(Derwalt, LongNumberPrintsItsLastSixDigitsAndACancelledDialogWritesNothing) {
  {
    FrameFixture f{Script};
    f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
    f.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaDerwalt(f.form);
    // A seven-digit number keeps its last six digits: 1234567 prints as 234567.
    EXPECT_EQ(f.Texto(0, 3, 124), "234567");
  }

  FrameFixture g{Script};
  // The queued mrCancel answers the next dialog.
  g.responder.QueueResult(ui::mrCancel);
  g.form->NotasSelecionadas = "101";
  EXPECT_THROW(ImprimeNotaSaidaDerwalt(g.form), rtl::EAbort);
  EXPECT_TRUE(g.sink.documents.empty());
  // After the cancel, no document is captured and no invoice reaches situation I.
  EXPECT_EQ(Valor(g, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"), "0");
}

// Invoice 102 with its rows: eighteen item lines on the first form, seventeen after the brought-forward line.
TEST(Derwalt, RowsRunOnOverFurtherForms) {
  struct Caso {
    int produtos;
    std::vector<int> ultimaLinha;
  };
  for (const Caso& c : {Caso{18, {38}}, Caso{19, {38, 22}}, Caso{35, {38, 38}}, Caso{36, {38, 38, 22}}}) {
    SCOPED_TRACE(c.produtos);
    FrameFixture f{Script};
    ProdutosDeDez(f, 102, c.produtos);
    f.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaDerwalt(f.form);
    ConfereFormas(f, {10, 18, 17, 39, 39, 28, 21, 10, {51, 127}, {44, 114}}, c.ultimaLinha);
    for (std::size_t p = 0; p < c.ultimaLinha.size(); ++p) {
      EXPECT_EQ(f.Texto(0, 10, 2, p), "JOSE DA SILVA");
      // Every form repeats the customer and invoice 102's number, 56.
      EXPECT_EQ(f.Texto(0, 63, 124, p), "56");
      EXPECT_EQ(f.Texto(0, 17, 2, p), p == 0 ? "56-1" : "");  // the installments on the first form only
    }
  }
}

TEST(Palquena, EveryCellOfTheFormNumberedBeforeItPrints) {
  FrameFixture f{Script};
  // With no stored number, the routine assigns one from the sequence. Here that is 42, with series
  // 1.
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 101");
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaPalquena(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 66);
  EXPECT_EQ(d.columns, 96);
  EXPECT_EQ(d.defaultPitch, rdprint::S12cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  const QString declaracao =
      "Declaramos que o(s) produto(s) esta(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
      "os riscos de carregamento, transporte, descarga e transbordo conf. Legislacao em vigor."
      "Siga as instrucoes contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";
  std::vector<TCelulaPagina> esperada = {{2, 63, "XX"},
                                         {7, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
                                         {7, 34, "5101"},
                                         {10, 2, "ACOUGUE BOM CORTE"},
                                         {10, 64, "12.345.678/0001-95"},
                                         {10, 87, "15/12/2026"},
                                         {12, 2, "RUA DAS FLORES 10"},
                                         {12, 48, "CENTRO"},
                                         {12, 73, "01001-000"},
                                         {12, 87, "16/12/2026"},
                                         {14, 2, "SAO PAULO"},
                                         {14, 60, "SP"},
                                         {14, 64, "123456789"},
                                         // Four titles in the index, quoted 2,5: the fifth does not print.
                                         {17, 2, "42-1"},
                                         {17, 17, "15/01/2027"},
                                         {17, 31, "         250,00"},
                                         {18, 2, "42-2"},
                                         {18, 17, "15/02/2027"},
                                         {18, 31, "         500,00"},
                                         {17, 50, "42-3"},
                                         {17, 65, "15/03/2027"},
                                         {17, 78, "               750,00"},
                                         {18, 50, "42-4"},
                                         {18, 65, "15/04/2027"},
                                         {18, 78, "             1.000,00"},
                                         {21, 2, "1234"},
                                         {21, 8, "PICANHA BOVINA RESFRIADA/"},
                                         {21, 48, "000"},
                                         {21, 52, "KG"},
                                         {21, 55, "100,00"},
                                         {21, 65, "   15,000000"},
                                         {21, 79, "      1.500,00"},
                                         {21, 92, "  12%"},
                                         {22, 7, "MANTER REFRIGERADO ENTRE 0 E 4 GRAUS, CONSUMIR EM ATE 3"},
                                         {23, 7, "0 DIAS"},
                                         {24, 2, "2345"},
                                         {24, 8, "ALCATRA/"},
                                         {24, 48, "040"},
                                         {24, 52, "KG"},
                                         {24, 55, "  1,00"},
                                         {24, 65, "   10,000000"},
                                         {24, 79, "         10,00"},
                                         {24, 92, "    %"},
                                         {34, 2, "(3) ICMS CONFORME RICMS"},
                                         {35, 2, "MERCADORIA RESFRIADA"},
                                         {39, 8, "Nr. Pedido: 9001"},
                                         {42, 3, "1.500,00"},
                                         {42, 22, "180,00"},
                                         {42, 50, "0,00"},
                                         {42, 70, "0,00"},
                                         {42, 82, "1.510,00"},
                                         {44, 3, "12,50"},
                                         {44, 22, "0,00"},
                                         {44, 50, "0,00"},
                                         {44, 70, "0,00"},
                                         {44, 82, "1.522,50"},
                                         {47, 4, "TRANSPORTES RAPIDO - PEDRO"},
                                         {47, 58, "1"},
                                         {47, 60, "ABC1D23"},
                                         {47, 75, "98.765.432/0001-10"},
                                         {49, 4, "AV BRASIL 500"},
                                         {49, 48, "CAMPINAS"},
                                         {49, 71, "SP"},
                                         {49, 75, "987654321"},
                                         {51, 10, "3"},
                                         {51, 20, "CAIXAS"},
                                         {51, 72, "  510,500"},
                                         {51, 85, "  500,000"},
                                         {54, 10, "ENTREGAR PELA MANHA"}};
  for (int i = 0; i < 5; ++i) esperada.push_back({53 + i, 2, declaracao.mid(60 * i, 60)});
  EXPECT_EQ(Pagina(f, 0, 0), Ordenadas(esperada));
  // The description, carrier and declaration cells carry the Comp17 style bit.
  EXPECT_EQ(f.Estilos(0, 21, 8) & rdprint::Comp17, rdprint::Comp17);
  EXPECT_EQ(f.Estilos(0, 47, 4) & rdprint::Comp17, rdprint::Comp17);
  EXPECT_EQ(f.Estilos(0, 53, 2) & rdprint::Comp17, rdprint::Comp17);

  EXPECT_EQ(Valor(f,
                  "SELECT SITUACAO || '/' || SERIE || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE "
                  "SEQUENCIAL_NOTA_SAIDA = 101"),
            "I/1/42");
  // Rows 801 and 802 take the printed number as their document, and row 803 keeps OUTRA.
  EXPECT_EQ(f.db.Column("SELECT SEQUENCIAL_CONTA_CORRENTE || '=' || NVL(DOCUMENTO, '-') FROM "
                        "TALVO_VEN.CONTA_CORRENTE_PRODUTO ORDER BY SEQUENCIAL_CONTA_CORRENTE"),
            (QStringList{"801=42", "802=42", "803=OUTRA"}));
}

TEST(Palquena, IndexFactorIsOneForTheRealAndForAnIndexWithoutValue) {
  struct Caso {
    const char* preparo;
    QString primeira;
  };
  // SELECT 1 changes nothing, so the first case keeps the script's quote and prints 100 at 2.5 as
  // 250,00. The other three remove the index, its quotes or the index table, and each prints the
  // plain 100,00.
  for (const Caso& c : {Caso{"SELECT 1", "         250,00"},
                        Caso{"UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = 1", "         100,00"},
                        Caso{"DELETE FROM TALVO_FIN.COTACAO_INDICE", "         100,00"},
                        Caso{"DELETE FROM TALVO_FIN.INDICE", "         100,00"}}) {
    SCOPED_TRACE(c.preparo);
    FrameFixture f{Script};
    f.db.RunScript(c.preparo);
    f.form->NotasSelecionadas = "101";
    ImprimeNotaSaidaPalquena(f.form);
    EXPECT_EQ(f.Texto(0, 17, 31), c.primeira);
  }
}

// Invoice 102 with its rows: sixteen item lines on the first form, fifteen after the brought-forward line;
// rows of no product print nothing and take a line of the budget.
TEST(Palquena, RowsRunOnOverFurtherForms) {
  struct Caso {
    int produtos;
    int descontos;
    std::vector<int> ultimaLinha;
  };
  for (const Caso& c : {Caso{16, 0, {36}}, Caso{17, 0, {36, 23}}, Caso{31, 0, {36, 37}}, Caso{32, 0, {36, 37, 23}},
                        Caso{16, 3, {36}}}) {
    SCOPED_TRACE(testing::Message() << c.produtos << " + " << c.descontos);
    FrameFixture f{Script};
    ProdutosDeDez(f, 102, c.produtos);
    for (int i = 0; i < c.descontos; ++i)
      f.db.RunScript("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (102, 'DS', 0, 5)");
    f.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaPalquena(f.form);
    ConfereFormas(f, {8, 16, 15, 38, 39, 28, 22, 1, {42, 8}, {53, 2}}, c.ultimaLinha);
    for (std::size_t p = 0; p < c.ultimaLinha.size(); ++p) {
      // Every form repeats the header mark and the order number.
      EXPECT_EQ(f.Texto(0, 2, 63, p), "XX");
      EXPECT_EQ(f.Texto(0, 39, 8, p), "Nr. Pedido: 9002");
    }
  }
}

TEST(Palquena, NumberSkipsSixZerosAndAFailureRollsBack) {
  FrameFixture f{Script};
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL");
  // The next number would be 999999+1 = 1000000. The test expects 1000001, skipping the number of
  // six zeros.
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaPalquena(f.form);
  EXPECT_EQ(Valor(f, "SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101"), "1000001");
  // The current-account row takes the same number as the invoice.
  EXPECT_EQ(Valor(f, "SELECT DOCUMENTO FROM TALVO_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQUENCIAL_CONTA_CORRENTE = 801"),
            "1000001");

  // The update now names a table that does not exist, so printing invoice 102 fails.
  f.form->Q_Atualiza_Nota->SQL().SetText("BEGIN UPDATE TALVO_MAT.NAO_EXISTE SET X = :nota; END;");
  f.form->NotasSelecionadas = "102";
  EXPECT_ANY_THROW(ImprimeNotaSaidaPalquena(f.form));
  // After the failure the report is closed. Invoice 102 keeps no number and situation A, and the
  // sequence stays at 1000001, the value from the first print.
  EXPECT_FALSE(f.form->RDprint3->RelatorioAberto());
  EXPECT_EQ(Valor(f,
                  "SELECT NVL(NOTA_SAIDA, 0) || NVL(SITUACAO, '-') FROM TALVO_MAT.NOTA_SAIDA WHERE "
                  "SEQUENCIAL_NOTA_SAIDA = 102"),
            "0A");
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "1000001");
}

}  // namespace
