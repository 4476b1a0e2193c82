// Editions sorvane tossin and ruvet on the small invoice: blocks at their places, installments, the
// tax price list's cap, the producer line's slices and the item lines each form holds.
#include "FrameFixture.h"

#include "core/Extenso.h"
#include "core/TextRoutines.h"
#include "host/form_classes/Edit.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Every fixture here loads this SQL script, with the path joined at compile time from
// TALVO_SOURCE_DIR. Each test and loop pass builds a fresh FrameFixture, so no RunScript change
// carries over to another case.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql";
using Rotina = void (*)(host::TF_Nota_Faturada*&);

// Opens the host's invoice list before selecting invoice 501, then calls the routine with the form
// pointer and requires exactly one document in the sink. This is a fatal assertion inside a
// helper, so a failure leaves only this function and the calling test goes on.
void Imprime(FrameFixture& f, Rotina rotina) {
  f.form->Q_Nota_Fiscal->Open();
  f.Seleciona({501});
  rotina(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
}

// Counts the placements on the first page of the first document for which filtro holds, each true
// adding one. at() throws std::out_of_range when nothing was printed.
int Conta(const FrameFixture& f, const std::function<bool(const rdprint::Placement&)>& filtro) {
  int n = 0;
  for (const rdprint::Placement& p : f.sink.documents.at(0).pages.at(0)) n += filtro(p);
  return n;
}

// The line and column go into each failure message, so the wrong cell is named. An expected empty
// string pins a cell that must stay blank.
void Confere(const FrameFixture& f, const std::vector<std::tuple<int, int, QString>>& celulas) {
  for (const auto& [linha, coluna, texto] : celulas)
    EXPECT_EQ(f.Texto(0, linha, coluna), texto) << linha << "/" << coluna;
}

TEST(OutgoingTossin, EveryBlockAtItsPlace) {
  FrameFixture f{Script};
  Imprime(f, ImprimeNotaSaidaSorvaneTossin);
  EXPECT_EQ(f.sink.documents[0].lines, 96);
  EXPECT_EQ(f.sink.documents[0].columns, 150);
  Confere(f, {
                 {3, 87, "XX"},
                 {3, 120, "000100"},
                 {8, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
                 {8, 48, "5.101"},
                 {11, 5, "ACOUGUE BOM CORTE LTDA"},
                 {11, 92, "12.345.678/0001-95"},
                 {13, 104, "01001-000"},
                 {15, 83, "SP"},
                 {15, 92, "123456789"},
                 // Five titles: the fifth on the right half of line 19, its left half empty.
                 {17, 12, "100-1"},
                 {17, 38, "15/01/2027"},
                 {17, 57, "    300,00"},
                 {17, 79, "100-2"},
                 {18, 12, "100-3"},
                 {18, 79, "100-4"},
                 {19, 79, "100-5"},
                 {19, 123, "    312,50"},
                 {19, 12, ""},
                 {19, 38, ""},
                 {19, 57, ""},
                 {22, 6, "   1234"},
                 {22, 16, "PICANHA BOVINA RESFRIADA"},
                 {22, 68, "    010"},
                 {22, 78, "000"},
                 {22, 82, "KGS"},
                 {22, 91, " 100,00"},
                 {22, 104, "     15,00"},
                 {22, 122, "  1.500,00"},
                 {22, 134, "12,0"},
                 {31, 16, "."},
                 {32, 16, "LOTE 42"},
                 {32, 122, "      7,50"},
                 {33, 16, "Observacao um"},
                 {34, 16, "linha dois"},
                 {34, 122, "     25,00"},
                 {35, 16, "ICMS CONFORME RICMS"},
                 {37, 16, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 12,50"},
                 {43, 21, "1.500,00"},
                 {43, 75, "0,00"},
                 {43, 101, "0,00"},
                 {45, 21, "12,50"},
                 {45, 126, "1.512,50"},
                 {48, 5, "TRANSPORTES RAPIDO"},
                 {50, 120, "987654321"},
                 {52, 11, "3"},
                 {52, 120, "500,00"},
                 {54, 30, "Pedido No. - 9001"},
                 // The summary without heading; the tax price list in blocks of four.
                 {55, 54, "   5101"},
                 {55, 63, "    1.500,00"},
                 {55, 76, "ICMS NORMAL DE SAIDA"},
                 {55, 111, "12,00"},
                 {56, 5, "Pauta Fiscal:"},
                 {57, 5, "Produto   Valor Pauta"},
                 {58, 5, "   1234"},
                 {58, 14, "       20,00"},
                 {59, 5, "   2345"},
                 {60, 5, "   3456"},
                 {57, 32, ""},
                 {63, 5, "Motorista: JOAO MOTORISTA"},
                 {66, 20, "15/12/2026"},
                 {66, 36, "Cliente: ACOUGUE BOM CORTE LTDA"},
                 {66, 90, "Valor Total: 1.512,50"},
                 {66, 118, "000100"},
                 {70, 11, "ACOUGUE BOM CORTE LTDA"},
                 {70, 75, "1/000100"},
                 {70, 114, "15/12/2026"},
                 // The second list: product rows only, the text rows' lines left empty.
                 {72, 9, "   1234"},
                 {72, 17, "PICANHA BOVINA RESFRIADA"},
                 {72, 101, " 100,00"},
                 {72, 108, "     15,00"},
                 {72, 122, "  1.500,00"},
                 {80, 9, "   9012"},
                 {81, 9, ""},
                 {82, 17, ""},
             });
  // Only the count of placements in this block is pinned, not their text. Ruvet holds the same
  // eight three lines higher, on 59–60.
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line >= 62 && p.line <= 63 && p.column >= 54; }), 8);
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line > 84; }), 0);
}

// TIPO_PESSOA 'E' turns the CNPJ into a zero-filled mask. It also replaces the default 123456789
// at 15/92 with ISENTO.
TEST(OutgoingTossin, ForeignCustomer) {
  FrameFixture f{Script};
  f.db.RunScript("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'E'");
  Imprime(f, ImprimeNotaSaidaSorvaneTossin);
  Confere(f, {{11, 92, "00.000.000/0000-00"}, {15, 92, "ISENTO"}});
}

// Worked through: a 14-character name gives 34+14 = 48 characters, one slice; 15 gives 49, two
// slices; 62 gives 96, still two; 63 gives 97, three.
TEST(OutgoingTossin, ProducerLineInSlicesOfFortyEight) {
  // "MERCADORIA PRODUZIDA POR " + name + " SIF 1234": 34 characters besides the name.
  for (const auto& [nome, fatias] : {std::pair{14, 1}, std::pair{15, 2}, std::pair{62, 2}, std::pair{63, 3}}) {
    FrameFixture f{Script};
    // Without a state the tax price list leaves line 56 to the producer.
    f.db.RunScript(QString("UPDATE TALVO_FIS.EMPRESA SET SIF = '1234', RAZAO_SOCIAL = '%1';"
                           " UPDATE TALVO_FIN.CLIENTE SET UF = NULL")
                       .arg(QString(nome, 'P')));
    Imprime(f, ImprimeNotaSaidaSorvaneTossin);
    EXPECT_TRUE(f.Texto(0, 55, 5).startsWith("MERCADORIA PRODUZIDA POR P")) << nome;
    // The first slice is cut at 48 characters, e.g. min(48, 34+15) = 48.
    EXPECT_EQ(f.Texto(0, 55, 5).size(), std::min(48, 34 + nome)) << nome;
    EXPECT_EQ(Conta(f, [](const auto& p) { return p.line >= 55 && p.line <= 58 && p.column == 5; }), fatias) << nome;
  }
}

// The three base products stay listed and each extra row adds an entry, but the list is capped at
// twelve: 3+9 = 12 fills it, 3+10 = 13 is still cut to 12, and 3+8 = 11 leaves one slot free.
TEST(OutgoingTossin, TaxPriceListHoldsTwelve) {
  // Three listed products, then extra rows of product 1 sold below its list price.
  for (const auto& [extras, listados] : {std::pair{9, 12}, std::pair{10, 12}, std::pair{8, 11}}) {
    FrameFixture f{Script};
    // Only the three item rows whose products form the base list are kept. The inserted rows use
    // sequences from 100 so they never clash with them.
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO > 3");
    for (int i = 0; i < extras; ++i)
      f.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, VALOR_UNITARIO)"
                             " VALUES (%1, 501, 1, 'PICANHA', 1)")
                         .arg(100 + i));
    Imprime(f, ImprimeNotaSaidaSorvaneTossin);
    EXPECT_EQ(
        Conta(f, [](const auto& p) { return p.line >= 58 && p.line <= 61 && p.text.endsWith(",00") && p.column < 90; }),
        listados)
        << extras;
    // There is one heading per block of four entries, rounded up: (12+3)/4 = 3 and (11+3)/4 = 3.
    EXPECT_EQ(Conta(f, [](const auto& p) { return p.text == "Produto   Valor Pauta"; }), (listados + 3) / 4) << extras;
    EXPECT_EQ(f.Texto(0, 61, 59).isEmpty(), listados < 12) << extras;
  }
}

// Ruvet prints the same data mostly one line higher, with some columns shifted. It keeps four
// titles, puts the tax price list under the stub and has no second item list.
TEST(OutgoingRuvet, TheTossinFormMovedUp) {
  FrameFixture f{Script};
  Imprime(f, ImprimeNotaSaidaSorvaneRuvet);
  Confere(f, {
                 {2, 85, "XX"},
                 {2, 120, "000100"},
                 {7, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
                 {7, 47, "5.101"},
                 {10, 5, "ACOUGUE BOM CORTE LTDA"},
                 {11, 88, "12.345.678/0001-95"},
                 {11, 123, "15/12/2026"},
                 {12, 5, "RUA DAS FLORES 10"},
                 {13, 81, "CENTRO"},
                 {13, 103, "01001-000"},
                 {14, 5, "SAO PAULO"},
                 {15, 61, "1133334444"},
                 {15, 81, "SP"},
                 // Four titles: the fourth printed, the fifth dropped.
                 {18, 79, "100-4"},
                 {19, 79, ""},
                 {21, 6, "   1234"},
                 {21, 72, "    010"},
                 {21, 83, "000"},
                 {21, 87, "KGS"},
                 {21, 100, "     15,00"},
                 {21, 118, "  1.500,00"},
                 {21, 133, "12,0"},
                 {31, 16, "LOTE 42"},
                 {31, 122, "      7,50"},
                 {39, 21, "1.500,00"},
                 {41, 126, "1.512,50"},
                 {45, 5, "TRANSPORTES RAPIDO"},
                 {46, 5, "AV BRASIL 500"},
                 {47, 74, "CAMPINAS"},
                 {48, 11, "3"},
                 {48, 52, "BOI BOM"},
                 {49, 100, "510,50"},
                 {50, 30, "Pedido No. - 9001"},
                 {51, 54, "   5101"},
                 {61, 5, "Motorista: JOAO MOTORISTA"},
                 {64, 118, "000100"},
                 {64, 36, "Cliente: ACOUGUE BOM CORTE LTDA"},
                 // The tax price list under the stub.
                 {66, 5, "Pauta Fiscal:"},
                 {67, 5, "Produto   Valor Pauta"},
                 {68, 5, "   1234"},
             });
  EXPECT_FALSE(Conta(f, [](const auto& p) { return p.text == "100-5"; }));
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line >= 59 && p.line <= 60 && p.column >= 54; }), 8);
  // No second list: below the tax price list nothing.
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line > 71 || (p.line >= 65 && p.column > 90); }), 0);
}

// Each form refuses more item lines than it holds: tossin prints 20 and aborts at 21, and ruvet
// prints 18 and aborts at 19.
TEST(OutgoingSorvane, ItemLinesEachFormHolds) {
  struct Caso {
    Rotina rotina;
    int linhas;
    bool imprime;
  };
  const Caso casos[] = {{ImprimeNotaSaidaSorvaneTossin, 20, true},
                        {ImprimeNotaSaidaSorvaneTossin, 21, false},
                        {ImprimeNotaSaidaSorvaneRuvet, 18, true},
                        {ImprimeNotaSaidaSorvaneRuvet, 19, false}};
  for (const Caso& caso : casos) {
    FrameFixture g{Script};
    // With the default freight, a FRETE R$ text line also prints among the items. Clearing the
    // items and zeroing FRETE leaves only the inserted rows to count against capacity.
    g.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO; UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = 0");
    for (int i = 0; i < caso.linhas; ++i)
      g.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, DESCRICAO) VALUES (%1, 501, 'LINHA')")
                         .arg(100 + i));
    // The list is opened and selected here rather than through Imprime, because Imprime's
    // one-document assertion fails in the aborting cases.
    g.form->Q_Nota_Fiscal->Open();
    g.Seleciona({501});
    if (caso.imprime) {
      caso.rotina(g.form);
      EXPECT_EQ(g.sink.documents.size(), 1u) << caso.linhas;
      continue;
    }
    // Over capacity the routine throws rtl::EAbort, no document reaches the sink, and SITUACAO
    // stays 'A'. Printed invoices become 'I' in the next test.
    EXPECT_THROW(caso.rotina(g.form), rtl::EAbort) << caso.linhas;
    EXPECT_TRUE(g.sink.documents.empty());
    EXPECT_EQ(g.db.Value("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toString(),
              "A");
  }
}

// The host list's current invoice decides the form of the whole selection: the two plants' forms with
// the silent abort after them, the edition's own 86-line form for any other company.
TEST(OutgoingSorvaneOwn, TheListsCurrentInvoiceHandsTheCallToThePlant) {
  struct Caso {
    int empresa;
    int linhas;                  // of the printed page
    std::pair<int, int> numero;  // where the invoice number prints
    bool entregue;
  };
  const Caso casos[] = {
      {4, 96, {3, 120}, true}, {5, 96, {2, 120}, true}, {1, 86, {4, 98}, false}, {0, 86, {4, 98}, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.empresa);
    FrameFixture f{Script};
    // The list stands on invoice 502, of the case's company; the selection holds 501, of company 1.
    f.db.RunScript(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
                           " VALUES (502, %1, 'A')")
                       .arg(caso.empresa));
    // The cursor is walked to invoice 502 because the routine picks the form from the list's
    // current record, not from the selection.
    db::TQuery& lista = *f.form->Q_Nota_Fiscal;
    lista.Open();
    while (!lista.Eof() && lista.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() != 502) lista.Next();
    ASSERT_FALSE(lista.Eof());
    f.Seleciona({501});
    // Both branches expect one document afterwards, so the abort follows a delivered, printed
    // form. Invoice 501 ends 'I' in every case.
    if (caso.entregue)
      EXPECT_THROW(ImprimeNotaSaidaSorvane(f.form), rtl::EAbort);
    else
      ImprimeNotaSaidaSorvane(f.form);
    ASSERT_EQ(f.sink.documents.size(), 1u);
    EXPECT_EQ(f.sink.documents[0].lines, caso.linhas);
    EXPECT_EQ(f.Texto(0, caso.numero.first, caso.numero.second), "000100");
    EXPECT_EQ(f.db.Value("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toString(),
              "I");
  }
}

TEST(OutgoingSorvaneOwn, EveryBlockAtItsPlace) {
  FrameFixture f{Script};
  Imprime(f, ImprimeNotaSaidaSorvane);
  EXPECT_EQ(f.sink.documents[0].lines, 86);
  EXPECT_EQ(f.sink.documents[0].columns, 160);
  Confere(f, {
                 {4, 98, "000100"},
                 {6, 98, "XX"},
                 {12, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
                 {12, 51, "5.101"},
                 {16, 1, "ACOUGUE BOM CORTE LTDA"},
                 {16, 96, "12.345.678/0001-95"},
                 {16, 140, "15/12/2026"},
                 {19, 1, "RUA DAS FLORES 10"},
                 {19, 83, "CENTRO"},
                 {19, 112, "01001-000"},
                 {21, 89, "SP"},
                 {21, 96, "123456789"},
                 {25, 14, "UM MIL, QUINHENTOS E DOZE REAIS E CINQUENTA CENTAVOS"},
                 // Five titles from the words' line.
                 {25, 101, "100-1"},
                 {25, 123, "15/01/2027"},
                 {25, 145, "    300,00"},
                 {29, 101, "100-5"},
                 {33, 1, "   1234"},
                 {33, 11, "PICANHA BOVINA RESFRIADA"},
                 {33, 60, "    010"},
                 {33, 69, "A"},
                 {33, 76, "000"},
                 {33, 84, "KGS"},
                 {33, 97, " 100,00"},
                 {33, 113, "     15,00"},
                 {33, 135, "  1.500,00"},
                 {33, 149, "12,0"},
                 {43, 11, "LOTE 42"},
                 {43, 135, "      7,50"},
                 {44, 11, "Observacao um"},
                 {45, 11, "linha dois"},
                 {45, 135, "     25,00"},
                 {46, 11, "ICMS CONFORME RICMS"},
                 {48, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 12,50"},
                 {56, 19, "1.500,00"},
                 {59, 19, "12,50"},
                 {59, 50, "0,00"},
                 {59, 145, "1.512,50"},
                 {63, 2, "TRANSPORTES RAPIDO"},
                 {65, 126, "987654321"},
                 {68, 11, "3"},
                 {68, 146, "500,00"},
                 {70, 23, "Pedido No. - 9001"},
                 {72, 81, "   5101"},
                 {72, 90, "    1.500,00"},
                 {72, 145, "12,00"},
                 {72, 2, "Pauta Fiscal:"},
                 {73, 2, "Produto   Valor Pauta"},
                 {74, 2, "   1234"},
                 {74, 11, "       20,00"},
                 {78, 2, "Motorista: JOAO MOTORISTA"},
                 {86, 36, "Cliente: ACOUGUE BOM CORTE LTDA"},
                 {86, 104, "Valor Total: 1.512,50"},
             });
  EXPECT_EQ(f.form->EditExtenso1->Text, "UM MIL, QUINHENTOS E DOZE REAIS E CINQUENTA CENTAVOS");
  // Eight NCM codes, four to a line from column 84.
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line >= 77 && p.line <= 78 && p.column >= 84; }), 8);
  EXPECT_EQ(Conta(f, [](const auto& p) { return p.line > 86 || p.line == 30 || p.column > 160; }), 0);
}

// The words upper-cased in the form's field, printed without accents in slices of 80 from line 25; the
// first installment goes on the line of the last slice.
TEST(OutgoingSorvaneOwn, TheTotalInWordsAndItsFormField) {
  for (const double total : {0.0, 1512.5, 2345678.9, 987654321.99}) {
    SCOPED_TRACE(total);
    FrameFixture f{Script};
    // Fixed notation with two decimals, e.g. 1512.5 is written as 1512.50.
    f.db.RunScript(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = %1").arg(total, 0, 'f', 2));
    Imprime(f, ImprimeNotaSaidaSorvane);
    TExtenso extenso;
    extenso.SetValue(total);
    const QString palavras = rtl::UpperCase(extenso.Text());
    EXPECT_EQ(f.form->EditExtenso1->Text, palavras);
    // Slices of 80 are rounded up: the 52-character words for 1512.5 give (52+79)/80 = 1.
    const int fatias = int((palavras.size() + 79) / 80);
    // Past the end of the words, mid() yields an empty string, so unused lines of the three must
    // be blank.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(f.Texto(0, 25 + n, 14), RemoveAcentosSimbolos(palavras.mid(80 * n, 80))) << n;
    EXPECT_EQ(f.Texto(0, 25 + std::max(fatias, 1) - 1, 101), "100-1");
    // The assertions pin that rtl::UpperCase leaves the lowercase õ in MILHõES unchanged and that
    // the printed slice shows a plain o instead.
    if (total > 2e6) {
      EXPECT_TRUE(palavras.contains(QString::fromUtf8("MILHõES")));
      EXPECT_TRUE(f.Texto(0, 25, 14).contains("MILHoES"));
      EXPECT_GT(fatias, 1);
    }
  }
}

}  // namespace
