// The caldrixnorte and quelbra return invoices: the page whole, the run-on of a long return, the number
// taken at print from the company's sequence only where the state will be written, and the guards on
// the entry invoice's state.
#include "ReturnFixture.h"

#include "platform/db/Database.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"
#include "print/return_invoice/CaldrixNorte.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Expandido;

// gtest builds a new instance of this class for each test, so `f` and everything it sets up are
// built again for every TEST_F below.
class CaldrixNorte : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Controla(const char* valor) { f.Controla(valor); }
  // Prints the returns with these ids through `rotina`, which defaults to the caldrixnorte
  // routine; the quelbra tests pass `talvo::ImprimeNotaDevolucaoQuelbra` instead.
  void Imprime(std::initializer_list<int> ids,
               ReturnFixture::TRotina rotina = talvo::ImprimeNotaDevolucaoCaldrixNorte) {
    // Without this clear, the pages of earlier prints in the same test would stay in the sink, and
    // the looped cases would read the previous case's page 0.
    f.sink.documents.clear();
    f.Seleciona(ids);
    f.Imprime(rotina);
  }
  // The expected values join the state letter and the number with a slash, so a return with no
  // number reads "A/" and a numbered one reads "I/101".
  QString Estado(int id) { return f.Estado(id); }
  // The company's invoice sequence; the tests below start it at 100, so the first number drawn is
  // 101.
  QVariant Sequencia() { return f.Sequencia(); }
  // Return 6 (entry invoice 127, no carrier) with `itens` rows of 1 kg of product 1001 at 2,00.
  void Devolucao(int itens) {
    // Every row hangs on return note 61 and takes ids 600 + i, so Devolucao(14) inserts 600 to
    // 613. Any row added later must use an id outside that range, as 699 does below.
    f.DevolucaoComItens(0);
    for (int i = 0; i < itens; ++i)
      Executa(
          QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                  "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (%1, 61, 101, 1, 1, 2)")
              .arg(600 + i));
  }
  static QStringList Cabecalho6() {
    return {Celula(2, 101, "XX"),
            Celula(2, 145, "127", Expandido),
            Celula(10, 2, "77 - ACOUGUE BOM CORTE"),
            Celula(10, 110, "12.345.678/0001-95"),
            Celula(12, 2, "RUA A 10"),
            Celula(12, 90, "CENTRO"),
            Celula(12, 123, "01000-000"),
            Celula(14, 2, "SAO PAULO"),
            Celula(14, 64, "3333-4444"),
            Celula(14, 94, "SP"),
            Celula(14, 110, "111222333"),
            Celula(61, 142, "127", Expandido)};
  }
  static QStringList Linhas(int primeira, int quantas) {
    QStringList celulas;
    for (int linha = primeira; linha < primeira + quantas; ++linha)
      celulas << Celula(linha, 2, "   1001") << Celula(linha, 11, "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS")
              << Celula(linha, 86, "000") << Celula(linha, 91, "KG") << Celula(linha, 97, "    001")
              << Celula(linha, 105, "       1,000") << Celula(linha, 117, "      2,00")
              << Celula(linha, 138, "      2,00") << Celula(linha, 157, "12,0");
    return celulas;
  }

  // Holds the database, the captured print sink, the form and the selection that every helper
  // above works through.
  ReturnFixture f;
};

TEST_F(CaldrixNorte, NumbersAtPrintAndPrintsThePageWhole) {
  // With "0", a return whose state will be written draws its number from the sequence. In the "1"
  // case below, the entry invoice's own 123 prints instead.
  Controla("0");
  Executa(
      "INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA VALUES (301, 1, 3, '2201', 58.5, 12, 7.02, 'ICMS DESTACADO NA NOTA "
      "FISCAL')");
  Executa(
      "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'MERCADORIA AVARIADA' || CHR(13) || CHR(10) || "
      "'NA ENTREGA' WHERE ID_DEVOLUCAO_CLIENTE = 1");
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.sink.documents[0].lines, 66);
  EXPECT_EQ(f.sink.documents[0].columns, 166);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 0);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(2, 101, "XX"),
                            Celula(2, 145, "101", Expandido),
                            Celula(7, 2, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                            Celula(7, 51, "2201"),
                            Celula(10, 2, "77 - ACOUGUE BOM CORTE"),
                            Celula(10, 110, "12.345.678/0001-95"),
                            Celula(10, 145, "10/12/2026"),
                            Celula(12, 2, "RUA A 10"),
                            Celula(12, 90, "CENTRO"),
                            Celula(12, 123, "01000-000"),
                            Celula(12, 145, "11/12/2026"),
                            Celula(14, 2, "SAO PAULO"),
                            Celula(14, 64, "3333-4444"),
                            Celula(14, 94, "SP"),
                            Celula(14, 110, "111222333"),
                            Celula(22, 2, "   1001"),
                            Celula(22, 11, "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS"),
                            Celula(22, 86, "000"),
                            Celula(22, 91, "KG"),
                            Celula(22, 97, "    005"),
                            Celula(22, 105, "      10,500"),
                            Celula(22, 117, "      2,00"),
                            Celula(22, 138, "     21,00"),
                            Celula(22, 157, "12,0"),
                            Celula(23, 2, "   1002"),
                            Celula(23, 11, "CAIXA DE PAPELAO"),
                            Celula(23, 86, "000"),
                            Celula(23, 91, "UNI"),
                            Celula(23, 97, "  012,5"),
                            Celula(23, 105, "        ,000"),
                            Celula(23, 117, "      3,00"),
                            Celula(23, 138, "     37,50"),
                            Celula(23, 157, "12,0"),
                            Celula(36, 11, "MERCADORIA AVARIADA NA ENTREGA"),
                            // Both ICMS rows of the entry invoice make its base and tax.
                            Celula(40, 12, "117,00"),
                            Celula(40, 44, "14,04"),
                            Celula(40, 80, "0,00"),
                            Celula(40, 110, "0,00"),
                            Celula(40, 138, "58,50"),
                            Celula(42, 12, "2,00"),
                            Celula(42, 44, "0,00"),
                            Celula(42, 80, "0,00"),
                            Celula(42, 110, "0,00"),
                            Celula(42, 138, "60,50"),
                            Celula(45, 4, "TRANSPORTES FRIO LTDA"),
                            Celula(45, 94, "1"),
                            Celula(45, 103, "ABC1234", rdprint::Comp12),
                            Celula(45, 128, "07.123.456/0001-80"),
                            Celula(47, 4, "AV C 5"),
                            Celula(47, 82, "CAMPINAS"),
                            Celula(47, 120, "SP"),
                            Celula(47, 128, "999888"),
                            Celula(49, 15, "0"),
                            Celula(49, 34, "CAIXAS"),
                            Celula(49, 116, "1234,500"),
                            Celula(49, 142, "10,500"),
                            Celula(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
                            Celula(53, 4, "   2201"),
                            Celula(53, 13, "       58,50"),
                            Celula(53, 26, "ICMS DESTACADO NA NO  "),
                            Celula(53, 51, "        7,02"),
                            Celula(53, 68, "12,00"),
                            Celula(61, 142, "101", Expandido),
                        }));
  EXPECT_EQ(Estado(1), "I/101");
  EXPECT_EQ(Sequencia(), 101);
}

// The remark whole up to 120 characters; longer, in pieces of 150 on lines 36 and 37.
TEST_F(CaldrixNorte, TheReturnsRemarkInPieces) {
  struct TCaso {
    int tamanho;
    int linha36, linha37;
  };
  // 151 splits as 150 + 1. 320 gives 150 + 150, and its last 20 characters appear on neither line.
  for (const TCaso& caso :
       {TCaso{120, 120, 0}, TCaso{121, 121, 0}, TCaso{150, 150, 0}, TCaso{151, 150, 1}, TCaso{320, 150, 150}}) {
    SCOPED_TRACE(caso.tamanho);
    // Rewrites return 2's remark each round as `tamanho` copies of 'R', so the length is the only
    // thing that changes between cases.
    Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 2")
                .arg(QString(caso.tamanho, 'R')));
    Imprime({2});
    EXPECT_EQ(f.Texto(36, 11), QString(caso.linha36, 'R'));
    EXPECT_EQ(f.Texto(37, 11), QString(caso.linha37, 'R'));
  }
}

// Fourteen rows fill lines 22 to 35; the fifteenth goes on a second page after the total carried in,
// the first page left with the total carried out, its totals struck out and both pages labelled.
TEST_F(CaldrixNorte, ALongReturnRunsOnOverPages) {
  Devolucao(14);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(
      f.Pagina(0),
      Ordenada(Cabecalho6() + Linhas(22, 14) +
               QStringList{Celula(49, 15, "0"), Celula(49, 116, ",000"), Celula(49, 142, ",000"),
                           Celula(45, 4, "O PROPRIO"), Celula(45, 94, "2"), Celula(47, 4, " "),
                           Celula(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")} +
               [] {
                 QStringList totais;
                 for (int linha : {40, 42})
                   for (int coluna : {12, 44, 80, 110, 138}) totais << Celula(linha, coluna, "0,00");
                 return totais;
               }()));

  // The fifteenth row takes id 699, clear of the 600 to 613 used by Devolucao(14).
  Executa(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (699, 61, 101, 1, 1, 2)");
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  QStringList primeira = Cabecalho6() + Linhas(22, 14);
  // The total carried out is 14 × 2,00 = 28,00, and the page is labelled 01 of 02.
  primeira << Celula(36, 11, "A TRANSPORTAR....    28,00") << Celula(38, 11, "Folha 01 / 02 - Continua...");
  for (int linha : {40, 42})
    for (int coluna : {12, 44, 80, 110, 138}) primeira << Celula(linha, coluna, "******");
  EXPECT_EQ(f.Pagina(0), Ordenada(primeira));
  EXPECT_EQ(f.Texto(22, 11, 1), "DE TRANSPORTE ..... 28,00");
  EXPECT_EQ(f.Texto(23, 2, 1), "   1001");
  EXPECT_EQ(f.Texto(24, 2, 1), "");
  EXPECT_EQ(f.Texto(38, 11, 1), "Folha 02 / 02");
  EXPECT_EQ(f.Texto(45, 4, 1), "O PROPRIO");
  EXPECT_EQ(f.Texto(61, 142, 1), "127");
}

// Three new returns of one company in one call take consecutive numbers of its sequence.
TEST_F(CaldrixNorte, ThreeReturnsTakeConsecutiveNumbers) {
  Controla("0");
  // Gives return 6 one item row, so it prints alongside returns 1 and 5.
  Devolucao(1);
  Imprime({1, 5, 6});
  ASSERT_EQ(f.Paginas(), 3u);
  // The numbers are sorted before the check, so the test fixes only which three numbers are used,
  // not which return prints on which page.
  QStringList numeros = {f.Texto(2, 145, 0), f.Texto(2, 145, 1), f.Texto(2, 145, 2)};
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"101", "102", "103"}));
  EXPECT_EQ(f.db.Column("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                        "WHERE ID_DEVOLUCAO_CLIENTE IN (1, 5, 6) ORDER BY 1"),
            (QStringList{"101", "102", "103"}));
  // The sequence ends on the last number handed out: 100 plus three draws.
  EXPECT_EQ(Sequencia(), 103);
}

// A number is drawn only for a return whose state will be written; otherwise the entry invoice's own
// prints, no lock is held afterwards and nothing is written. A printed return keeps its number.
TEST_F(CaldrixNorte, DrawsANumberOnlyWhereTheStateWillBeWritten) {
  Controla("0");
  for (const TCasoNumeracao& caso :
       {TCasoNumeracao{"0", "I", "A", "123", "A/", 100}, TCasoNumeracao{"0", "C", "A", "123", "A/", 100},
        TCasoNumeracao{"0", "A", "C", "123", "C/", 100}, TCasoNumeracao{"1", "A", "A", "123", "I/123", 123},
        TCasoNumeracao{"0", "A", "A", "101", "I/101", 101}}) {
    SCOPED_TRACE(Nome(caso));
    f.Prepara(caso);
    Imprime({1});
    EXPECT_EQ(f.Texto(2, 145), caso.impresso);
    EXPECT_EQ(Estado(1), caso.estado);
    EXPECT_EQ(Sequencia(), caso.sequencia);
    // Checked after every case, whether a number was drawn or not.
    EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  }
  // Printed under 101, printed again: the same number, the sequence left as it is.
  Executa("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 150");
  Imprime({1});
  EXPECT_EQ(f.Texto(2, 145), "101");
  EXPECT_EQ(Estado(1), "I/101");
  EXPECT_EQ(Sequencia(), 150);
}

// A number that cannot be bound to its return is rolled back with everything of it: nothing written,
// no lock held.
TEST_F(CaldrixNorte, AFailedBindingLeavesNothingWritten) {
  Controla("0");
  // This trigger rejects every update of DEVOLUCAO_CLIENTE, so writing the drawn number and state
  // onto return 1 fails.
  f.db.RunSqlite(
      "CREATE TRIGGER TALVO_VEN.RECUSA BEFORE UPDATE ON DEVOLUCAO_CLIENTE BEGIN SELECT RAISE(ABORT, 'recusada'); END");
  // The failure must reach the caller as an exception. The checks after it then show that the draw
  // from the sequence was undone along with the write.
  EXPECT_ANY_THROW(Imprime({1}));
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  EXPECT_EQ(Estado(1), "A/");
  EXPECT_EQ(Sequencia(), 100);
}

// Quelbra: 72 lines of 170 columns, always previewed; an entry invoice cancelled but not printed is
// numbered and written like any other, one printed is not.
TEST_F(CaldrixNorte, QuelbraPreviewsAndWritesACancelledEntryInvoice) {
  Controla("0");
  f.form.RDprint1->OpcoesPreview.Preview = false;
  // The "C" round runs first and writes I/101 onto return 1. The two resets below put the return
  // and the sequence back before the "I" round.
  for (const char* entrada : {"C", "I"}) {
    SCOPED_TRACE(entrada);
    Executa(
        QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301").arg(entrada));
    Executa(
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL WHERE ID_DEVOLUCAO_CLIENTE "
        "= 1");
    Executa("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
    // Same selection as before, but printed through the quelbra routine on its 72 × 170 page.
    Imprime({1}, talvo::ImprimeNotaDevolucaoQuelbra);
    ASSERT_EQ(f.Paginas(), 1u);
    EXPECT_EQ(f.sink.documents[0].lines, 72);
    EXPECT_EQ(f.sink.documents[0].columns, 170);
    EXPECT_TRUE(f.form.RDprint1->OpcoesPreview.Preview);
    const bool gravada = QString(entrada) == "C";
    EXPECT_EQ(f.Texto(7, 144), gravada ? "101" : "123");
    EXPECT_EQ(f.Texto(68, 107), gravada ? "101" : "123");
    EXPECT_EQ(Estado(1), gravada ? "I/101" : "A/");
    EXPECT_EQ(f.Texto(28, 18), "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS");
    EXPECT_EQ(f.Texto(28, 70), "      10,500");
    EXPECT_EQ(f.Texto(28, 156), "12,00");
    EXPECT_EQ(f.Texto(45, 26), "58,50");
    EXPECT_EQ(f.Texto(54, 20), "0");
    EXPECT_EQ(f.Texto(57, 10), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  }
}

// Thirteen rows fill lines 28 to 40 of quelbra; a fourteenth goes to line 29 of the next page.
TEST_F(CaldrixNorte, QuelbraRunsOnAfterThirteenRows) {
  Devolucao(14);
  Imprime({6}, talvo::ImprimeNotaDevolucaoQuelbra);
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(40, 18, 0), "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS");
  EXPECT_EQ(f.Texto(41, 9, 0), "A TRANSPORTAR....    26,00");
  EXPECT_EQ(f.Texto(43, 9, 0), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(f.Texto(45, 148, 0), "******");
  EXPECT_EQ(f.Texto(68, 107, 0), "127");
  EXPECT_EQ(f.Texto(28, 9, 1), "DE TRANSPORTE ..... 26,00");
  EXPECT_EQ(f.Texto(29, 18, 1), "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS");
  EXPECT_EQ(f.Texto(43, 9, 1), "Folha 02 / 02");
}

}  // namespace
