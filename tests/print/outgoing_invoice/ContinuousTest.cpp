// Edition sorvane continuous: the item area runs on over pages (the last line that fits page 1, the
// first on page 2, the totals carried out and in, the asterisks, the header again), the dispatch, and
// the freight line by the company's state.
#include "FrameFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "print/outgoing_invoice/SorvaneContinuo.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Tests the continuous-form invoice printing of invoice 501, loaded from a SQL script into a
// FrameFixture. Each test may first reshape the item rows with Linhas, then calls Imprime, which
// opens the form's invoice query, selects 501 and runs one print routine. The checks then read the
// text placed at a line, column and page of the captured document. The Forma table holds each
// form's geometry, so one loop checks page breaks for all three routines.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql";

// Invoice 501 with n description rows of amounts 1, 2, ... n and nothing else in its item area.
void Linhas(FrameFixture& f, int n) {
  // Both statements touch every row, not only invoice 501's, so the item area holds exactly the n
  // rows inserted below.
  f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO; UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = 0");
  // Row i gets i as its sequence, its description number and its amount, so row i's amount is i.
  // With n = 0 the invoice has no rows.
  for (int i = 1; i <= n; ++i)
    f.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                           " SEQUENCIAL_NOTA_SAIDA, DESCRICAO, TOTAL_ITEM) VALUES (%1, 501, 'LINHA %1', %1)")
                       .arg(i));
}

using Rotina = void (*)(host::TF_Nota_Faturada*&);

// The ASSERT inside a void helper ends only this helper on failure, not the calling test, so later
// checks still run against an empty sink.
void Imprime(FrameFixture& f, Rotina rotina = ImprimeNotaSaidaSorvaneContinuo) {
  f.form->Q_Nota_Fiscal->Open();
  f.Seleciona({501});
  rotina(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
}

// The amounts of rows 1 through ate, formatted like the form's money. Example: Soma(25) = 25·26/2
// = 325.
QString Soma(int ate) { return rtl::FormatFloat("##,###,##0.00", ate * (ate + 1) / 2.0); }

// The three continuous forms: the line before their item area, the lines a page holds, where the
// description rows print, and a total box, the carrier's name and the number of each form.
struct Forma {
  const char* nome;
  Rotina rotina;
  // The first row prints at line antes+1 and the carry-out line at antes+capacidade+1. For
  // continuo that is 27+25+1 = 53, the line checked in the second test.
  int antes, capacidade, colunaTexto;
  std::pair<int, int> total, transportadora, numero;
};
// Pardel holds one row fewer than the others, and kelmo's item area starts a line higher.
const Forma Formas[] = {
    {"continuo", ImprimeNotaSaidaSorvaneContinuo, 27, 25, 14, {59, 145}, {63, 3}, {4, 147}},
    {"pardel", ImprimeNotaSaidaSorvanePardel, 27, 24, 10, {56, 145}, {60, 3}, {1, 147}},
    {"kelmo", ImprimeNotaSaidaSorvaneKelmo, 26, 25, 14, {54, 145}, {58, 3}, {3, 145}},
};

TEST(OutgoingSorvaneContinuo, TheItemAreaRunsOnOverPages) {
  for (const Forma& forma : Formas) {
    const int n = forma.capacidade;
    // The last row that fits page 1, the first on page 2, the last that fits page 2, the first on page 3.
    for (const auto& [linhas, paginasEsperadas] :
         {std::pair{1, 1}, std::pair{n, 1}, std::pair{n + 1, 2}, std::pair{2 * n - 1, 2}, std::pair{2 * n, 3}}) {
      SCOPED_TRACE(std::string(forma.nome) + " " + std::to_string(linhas));
      FrameFixture f{Script};
      Linhas(f, linhas);
      Imprime(f, forma.rotina);
      const auto& paginas = f.sink.documents[0].pages;
      ASSERT_EQ(paginas.size(), std::size_t(paginasEsperadas));
      // Every document is 88 lines long, whatever its page count.
      EXPECT_EQ(f.sink.documents[0].lines, 88);
      const int saida = forma.antes + forma.capacidade + 1;
      EXPECT_EQ(f.Texto(0, forma.antes + 1, forma.colunaTexto), "LINHA 1");
      // The last slot of page 1 holds row n once there are at least n rows; with fewer rows it is
      // empty.
      EXPECT_EQ(f.Texto(0, saida - 1, forma.colunaTexto), linhas >= n ? QString("LINHA %1").arg(n) : "");
      for (std::size_t p = 1; p < paginas.size(); ++p) {
        // This is the count of rows printed before page p. Page 1 takes n rows and each later page
        // takes n-1, because its first item line holds the carried-in total. Example: n = 25, p =
        // 2 gives 25+24 = 49.
        const int antes = n + (n - 1) * int(p - 1);
        // Only the right end is compared, so the padding between the label and the right-aligned
        // sum is left free.
        EXPECT_EQ(f.Texto(0, saida, 10, p - 1).right(Soma(antes).size() + 1), " " + Soma(antes));
        EXPECT_TRUE(f.Texto(0, saida, 10, p - 1).startsWith("A TRANSPORTAR...."))
            << f.Texto(0, saida, 10, p - 1).toStdString();
        // On the next page the carried-in total takes line antes+1, and the rows resume one line
        // lower with row antes+1.
        EXPECT_EQ(f.Texto(0, forma.antes + 1, 10, p), "DE TRANSPORTE....           " + Soma(antes));
        EXPECT_EQ(f.Texto(0, forma.antes + 2, forma.colunaTexto, p), QString("LINHA %1").arg(antes + 1));
        // Every page but the last shows asterisks in the total box, keeps the invoice number and
        // leaves the carrier blank.
        EXPECT_EQ(f.Texto(0, forma.total.first, forma.total.second, p - 1), "********");
        EXPECT_EQ(f.Texto(0, forma.numero.first, forma.numero.second, p), "000100");
        EXPECT_EQ(f.Texto(0, forma.transportadora.first, forma.transportadora.second, p - 1), "");
      }
      // The totals and the carrier on the last page only; no carry-over on it.
      const std::size_t ultima = paginas.size() - 1;
      // The expected total is the same for every row count, so the total box does not follow the
      // inserted rows' amounts.
      EXPECT_EQ(f.Texto(0, forma.total.first, forma.total.second, ultima), "1.512,50");
      EXPECT_EQ(f.Texto(0, forma.transportadora.first, forma.transportadora.second, ultima), "TRANSPORTES RAPIDO");
      EXPECT_EQ(f.Texto(0, saida, 10, ultima), "");
    }
  }
}

TEST(OutgoingSorvaneContinuo, ContinuedPagesOfTheFirstFormInFull) {
  FrameFixture f{Script};
  // 26 rows on the continuo form is one more than page 1 holds, giving two pages.
  Linhas(f, 26);
  Imprime(f);
  for (const auto& [linha, coluna] : {std::pair{57, 19}, std::pair{59, 145}, std::pair{67, 151}})
    EXPECT_EQ(f.Texto(0, linha, coluna, 0), "********") << linha << "/" << coluna;
  EXPECT_EQ(f.Texto(0, 63, 99, 0), "*");
  EXPECT_EQ(f.Texto(0, 65, 126, 0), "**");
  EXPECT_EQ(f.Texto(0, 53, 10, 0), "A TRANSPORTAR....           " + Soma(25));
  EXPECT_EQ(f.Texto(0, 85, 147, 1), "000100");
  EXPECT_EQ(f.Texto(0, 13, 3, 1), "ACOUGUE BOM CORTE LTDA");
}

TEST(OutgoingSorvaneContinuo, HeaderWordsInstallmentsAndAProductRow) {
  FrameFixture f{Script};
  // The script's own rows are used here, with Linhas not called.
  Imprime(f);
  for (const auto& [linha, coluna, texto] : std::initializer_list<std::tuple<int, int, QString>>{
           {3, 102, "XX"},
           {4, 147, "000100"},
           {10, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
           {10, 55, "5.101"},
           {13, 104, "12.345.678/0001-95"},
           {15, 119, "01001-000"},
           {17, 93, "SP"},
           {17, 103, "123456789"},
           {20, 17, "UM MIL, QUINHENTOS E DOZE REAIS E CINQUENTA CENTAVOS"},
           // Four of the five titles.
           {21, 107, "100-1"},
           {21, 149, "    300,00"},
           {24, 107, "100-4"},
           {25, 107, ""},
           {28, 2, "   1234"},
           {28, 14, "PICANHA BOVINA RESFRIADA"},
           {28, 61, "     010"},
           {28, 100, "    100,00"},
           {28, 120, "     15,00"},
           {28, 140, "  1.500,00"},
           {28, 153, "12,0"},
           {85, 40, "Cliente: ACOUGUE BOM CORTE LTDA"},
           {85, 108, "Valor Total: 1.512,50"},
           {85, 147, "000100"},
       })
    EXPECT_EQ(f.Texto(0, linha, coluna), texto) << linha << "/" << coluna;
  // The freight line under the observations, for a company outside MS.
  bool cif = false;
  // The freight clause is searched for by its start and its end anywhere in column 11 of page 0,
  // so its line and padding are not pinned.
  for (const rdprint::Placement& p : f.sink.documents[0].pages[0])
    cif |= p.column == 11 && p.text.startsWith("VENDA SOB. CLAUSULA CIF.") && p.text.endsWith("12,50");
  EXPECT_TRUE(cif);
  EXPECT_TRUE(f.form->EditExtenso1->Text.isEmpty());
}

TEST(OutgoingSorvanePlants, PardelsNineTitlesAndKelmosSix) {
  struct Caso {
    Rotina rotina;
    std::vector<std::pair<int, int>> lugares;  // of titles 1, 2, ...
  };
  const Caso casos[] = {
      {ImprimeNotaSaidaSorvanePardel,
       {{22, 22}, {23, 22}, {24, 22}, {25, 22}, {22, 60}, {23, 60}, {24, 60}, {25, 60}, {26, 60}}},
      {ImprimeNotaSaidaSorvaneKelmo, {{19, 107}, {20, 107}, {21, 107}, {22, 107}, {23, 107}, {24, 107}}},
  };
  for (const Caso& caso : casos) {
    FrameFixture f{Script};
    // The five titles added here, 77-6 to 77-10, belong to order 201. The expected places hold
    // only 100-n numbers.
    for (int t = 6; t <= 10; ++t)
      f.db.RunScript(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,"
                             " DATA_VENCIMENTO, VALOR) VALUES (%1, '77-%2', TO_DATE('2027-02-15', 'YYYY-MM-DD'), 10);"
                             " INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                             " SEQUENCIAL_PEDIDO) VALUES (%1, 201)")
                         .arg(300 + t)
                         .arg(t));
    Imprime(f, caso.rotina);
    QStringList titulos;
    for (const auto& [linha, coluna] : caso.lugares) titulos << f.Texto(0, linha, coluna);
    QStringList esperados;
    for (std::size_t n = 1; n <= caso.lugares.size(); ++n) esperados << QString("100-%1").arg(n);
    EXPECT_EQ(titulos, esperados);
    int impressos = 0;
    // The bool adds 0 or 1, so this counts the title cells printed. Matching the place count shows
    // no title prints beyond pardel's nine or kelmo's six places.
    for (const rdprint::Placement& p : f.sink.documents[0].pages[0]) impressos += p.text.startsWith("100-");
    EXPECT_EQ(impressos, int(caso.lugares.size()));
  }
}

TEST(OutgoingSorvaneContinuo, ACompanyFourInvoiceUnderTheListGoesToTheTossinForm) {
  FrameFixture f{Script};
  // Invoice 502 belongs to company 4 and is in situation A.
  f.db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO) VALUES (502, 4, 'A')");
  db::TQuery& lista = *f.form->Q_Nota_Fiscal;
  lista.Open();
  while (!lista.Eof() && lista.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() != 502) lista.Next();
  f.Seleciona({501});
  // The routine throws EAbort, yet one document is still captured. Its 96 lines and the number at
  // 3/120 differ from the 88-line continuo form.
  EXPECT_THROW(ImprimeNotaSaidaSorvaneContinuo(f.form), rtl::EAbort);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.sink.documents[0].lines, 96);
  EXPECT_EQ(f.Texto(0, 3, 120), "000100");
}

}  // namespace
