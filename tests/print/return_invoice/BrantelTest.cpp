// The brantel return invoices: the first page whole, the referenced invoices' body observations in
// pieces, the pages of a return that runs on with their carried totals and labels, the guard on the
// entry invoice's state, and the company-6 hand-over with its own layout.
#include "ReturnFixture.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/LayoutCheck.h"
#include "print/return_invoice/Brantel.h"
#include "print/return_invoice/BrantelFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using rdprint::Expandido;

// Fixture for the brantel prints: it wraps one ReturnFixture and adds helpers that build the
// expected cells of return 6's pages, so a test can compare a whole page with Ordenada of the list
// it builds.
class Brantel : public ::testing::Test {
 protected:
  // Runs the SQL on the fixture's database. The updates here change the rows the print reads
  // afterwards.
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // The host's list standing on a return, the selection, and the print through an edition.
  void Imprime(std::initializer_list<int> ids, ReturnFixture::TRotina rotina = talvo::ImprimeNotaDevolucaoBrantel,
               int cursor = 0) {
    // The selection decides which returns print. The list's cursor, set below, stands on a return
    // of its own.
    f.Seleciona(ids);
    db::TQuery& lista = *f.form.Q_Devolucao;
    // Closing and reopening re-runs the list's query, so rows the test just inserted or changed,
    // such as return 7, are there for the cursor to find.
    lista.Close();
    lista.Open();
    // A cursor of 0 means the first id of the selection, so `ids` must not be empty then. For
    // example, Imprime({1, 5}, rotina, 5) stands on return 5 while printing both.
    const int naLista = cursor ? cursor : *ids.begin();
    // Walks the list to the row with that id. If no row has it, the loop stops at Eof and the list
    // is left past its last row.
    for (lista.First(); !lista.Eof() && lista.FieldByName("ID_DEVOLUCAO_CLIENTE").AsInteger() != naLista;) lista.Next();
    f.Imprime(rotina);
  }
  // Reads back the return's state as situation and number, for example "I/123" when written, or
  // "A/" with no number.
  QString Estado(int id) { return f.Estado(id); }
  // The company's sequence after the print. It is 100 in the untouched data, as the cancel test
  // shows.
  QVariant Sequencia() { return f.Sequencia(); }
  // Return 6 (entry invoice 127, no carrier) with `itens` rows of 1 kg of product 1001 at `valor`.
  void Devolucao(int itens, double valor = 2) {
    // Return 6 starts with no items, so the loop below supplies every row.
    f.DevolucaoComItens(0);
    Executa(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_NATUREZA_OPERACAO = '2201', VALOR_TOTAL = 99 "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    // Item ids 600 + i all go on return note 61, each with quantity 1, weight 1 and unit value
    // `valor`. For example, itens 15 inserts ids 600 to 614, and at 2 the first fourteen carry
    // 28,00.
    for (int i = 0; i < itens; ++i)
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                      "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                      "VALUES (%1, 61, 101, 1, 1, %2)")
                  .arg(600 + i)
                  .arg(valor));
  }

  // The header of return 6 (no emission or entry date).
  static QStringList Cabecalho() {
    return {Celula(4, 123, "XX"),
            Celula(4, 144, "000127", Expandido),
            Celula(9, 2, "DEVOLUCAO DE VENDA", rdprint::Comp17),
            Celula(9, 49, "2201"),
            Celula(12, 2, "77 - ACOUGUE BOM CORTE"),
            Celula(12, 104, "12.345.678/0001-95"),
            Celula(14, 4, "RUA A 10"),
            Celula(14, 90, "CENTRO"),
            Celula(14, 124, "01000-000"),
            Celula(16, 4, "SAO PAULO"),
            Celula(16, 66, "3333-4444"),
            Celula(16, 95, "SP"),
            Celula(16, 106, "111222333")};
  }
  // Quantity is 1, so `valor` fills both the unit price at column 100 and the row total at column
  // 120.
  static QStringList Linha(int linha, const QString& valor) {
    // Every row shows product 1001, whatever the value.
    return {Celula(linha, 2, "   1001"),       Celula(linha, 12, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
            Celula(linha, 55, "       1,000"), Celula(linha, 75, "000"),
            Celula(linha, 81, "KG"),           Celula(linha, 87, "    001"),
            Celula(linha, 100, valor),         Celula(linha, 120, valor),
            Celula(linha, 136, "12,0")};
  }
  // The default is 2,00 right-aligned in ten characters, matching the cell Devolucao(n) prints at
  // its default value.
  static QStringList Linhas(int primeira, int quantas, const QString& valor = "      2,00") {
    // Rows run on consecutive lines from `primeira`, nine cells each.
    QStringList celulas;
    for (int i = 0; i < quantas; ++i) celulas << Linha(primeira + i, valor);
    return celulas;
  }
  static QStringList Continuacao(const QString& folha) {
    QStringList celulas = {Celula(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
                           Celula(44, 2, "****************"),
                           Celula(44, 98, "**"),
                           Celula(44, 102, "********"),
                           Celula(44, 128, "********"),
                           Celula(46, 2, "****************"),
                           Celula(46, 82, "****************"),
                           Celula(46, 120, "***"),
                           Celula(46, 128, "*********"),
                           Celula(48, 12, "***"),
                           Celula(48, 20, "*****"),
                           Celula(48, 116, "*******"),
                           Celula(48, 142, "*******"),
                           Celula(56, 2, folha),
                           Celula(62, 144, "000127", Expandido)};
    for (int linha : {39, 41})
      for (int coluna : {12, 44, 80, 110, 138}) celulas << Celula(linha, coluna, "******");
    return celulas;
  }
  // The last page of return 6 below its items: no carrier (its address is the blank that joins its
  // street and number), no weights.
  static QStringList Fim(int volumes) {
    QStringList celulas = {Celula(41, 138, "99,00"),
                           Celula(44, 2, "O PROPRIO"),
                           Celula(44, 98, "2"),
                           Celula(46, 2, " "),
                           Celula(48, 12, QString::number(volumes)),
                           Celula(48, 50, "BRANTEL"),
                           Celula(48, 96, "    0,000"),
                           Celula(48, 118, "    0,000"),
                           Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                           Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                           Celula(62, 144, "000127", Expandido)};
    for (int coluna : {12, 44, 80, 110, 138}) celulas << Celula(39, coluna, "0,00");
    for (int coluna : {12, 44, 80, 110}) celulas << Celula(41, coluna, "0,00");
    return celulas;
  }

  // gtest builds a new fixture for each test, so each test starts from the fixture's own data.
  ReturnFixture f;
};

// Return 1 of company 1: its two products, then the body observation of invoice 201 in pieces of 130.
TEST_F(Brantel, AsksThePrinterInTheFormsDialogAndPrintsTheFirstPageWhole) {
  // 300 characters in all, 130 A, 130 B and 40 C, expected as rows 22, 23 and 24 below the two
  // products.
  Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 201")
              .arg(QString(130, 'A') + QString(130, 'B') + QString(40, 'C')));
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  // The single page's geometry: 66 lines of 166 columns at six lines per inch, 20 characters per
  // inch by default.
  const rdprint::Document& documento = f.sink.documents[0];
  EXPECT_EQ(documento.lines, 66);
  EXPECT_EQ(documento.columns, 166);
  EXPECT_EQ(documento.lpp, rdprint::Seis);
  EXPECT_EQ(documento.defaultPitch, rdprint::S20cpp);
  // The forms dialog is shown once and the printer setup never.
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 0);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(4, 123, "XX"),
                            Celula(4, 144, "000123", Expandido),
                            Celula(9, 2, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                            Celula(9, 49, "2201"),
                            Celula(12, 2, "77 - ACOUGUE BOM CORTE"),
                            Celula(12, 104, "12.345.678/0001-95"),
                            Celula(12, 148, "10/12/2026"),
                            Celula(14, 4, "RUA A 10"),
                            Celula(14, 90, "CENTRO"),
                            Celula(14, 124, "01000-000"),
                            Celula(14, 148, "11/12/2026"),
                            Celula(16, 4, "SAO PAULO"),
                            Celula(16, 66, "3333-4444"),
                            Celula(16, 95, "SP"),
                            Celula(16, 106, "111222333"),
                            // 10,5 kg of 1001 (5 boxes) at 2,00; 12,5 units of 1002 at 3,00.
                            Celula(20, 2, "   1001"),
                            Celula(20, 12, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                            Celula(20, 55, "      10,500"),
                            Celula(20, 75, "000"),
                            Celula(20, 81, "KG"),
                            Celula(20, 87, "    005"),
                            Celula(20, 100, "      2,00"),
                            Celula(20, 120, "     21,00"),
                            Celula(20, 136, "12,0"),
                            Celula(21, 2, "   1002"),
                            Celula(21, 12, "CAIXA DE PAPELAO"),
                            Celula(21, 55, "        ,000"),
                            Celula(21, 75, "000"),
                            Celula(21, 81, "UNI"),
                            Celula(21, 87, "  012,5"),
                            Celula(21, 100, "      3,00"),
                            Celula(21, 120, "     37,50"),
                            Celula(21, 136, "12,0"),
                            Celula(22, 2, QString(130, 'A')),
                            Celula(23, 2, QString(130, 'B')),
                            Celula(24, 2, QString(40, 'C')),
                            Celula(39, 12, "58,50"),
                            Celula(39, 44, "7,02"),
                            Celula(39, 80, "0,00"),
                            Celula(39, 110, "0,00"),
                            Celula(39, 138, "58,50"),
                            Celula(41, 12, "2,00"),
                            Celula(41, 44, "0,00"),
                            Celula(41, 80, "0,00"),
                            Celula(41, 110, "0,00"),
                            Celula(41, 138, "60,50"),
                            Celula(44, 2, "TRANSPORTES FRIO LTDA"),
                            Celula(44, 98, "1"),
                            Celula(44, 102, "ABC1234", rdprint::Comp12),
                            Celula(44, 128, "07.123.456/0001-80"),
                            Celula(46, 2, "AV C 5"),
                            Celula(46, 82, "CAMPINAS"),
                            Celula(46, 120, "SP"),
                            Celula(46, 128, "999888"),
                            Celula(48, 12, "17,5"),
                            Celula(48, 20, "CAIXAS"),
                            Celula(48, 50, "BRANTEL"),
                            Celula(48, 96, "1.234,500"),
                            Celula(48, 118, "   10,500"),
                            Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                            Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                            Celula(62, 144, "000123", Expandido),
                        }));
  // Printing writes the return with the number it printed and raises the sequence from 100 to 123.
  EXPECT_EQ(Estado(1), "I/123");
  EXPECT_EQ(Sequencia(), 123);
}

TEST_F(Brantel, CancelledDialogPrintsAndWritesNothing) {
  // The queued answer makes the print dialog return cancel.
  f.responder.QueueResult(ui::mrCancel);
  Imprime({1});
  // Nothing reaches the sink, no report is left open, and neither the state nor the sequence
  // moves.
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
  EXPECT_EQ(Estado(1), "A/");
  EXPECT_EQ(Sequencia(), 100);
}

// A body observation takes one row per started piece of 130 characters, three at most: what lies past
// the 390th character is not printed.
TEST_F(Brantel, BodyObservationOfAReferencedInvoiceInPieces) {
  struct TCaso {
    int tamanho;
    std::vector<int> pedacos;  // the lengths printed from line 22 on
  };
  // Rows are the started pieces of 130, at most three. For example, 261 gives 130, 130 and 1,
  // while 400 gives three full pieces and loses the last 10 characters.
  for (const TCaso& caso : {TCaso{130, {130}}, TCaso{131, {130, 1}}, TCaso{260, {130, 130}}, TCaso{261, {130, 130, 1}},
                            TCaso{400, {130, 130, 130}}}) {
    SCOPED_TRACE(caso.tamanho);
    Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 201")
                .arg(QString(caso.tamanho, 'X')));
    // Clearing the sink makes Paginas and Texto see only this case's print.
    f.sink.documents.clear();
    // Puts return 1 back to open, so every case starts from the same state as the first.
    Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    Imprime({1});
    ASSERT_EQ(f.Paginas(), 1u);
    for (int linha = 22; linha < 26; ++linha) {
      const std::size_t k = linha - 22;
      EXPECT_EQ(f.Texto(linha, 2), k < caso.pedacos.size() ? QString(caso.pedacos[k], 'X') : QString()) << linha;
    }
  }
}

// One case per page layout of return 6.
struct TCasoFolhas {
  int itens;
  double valor;
  std::vector<int> linhas;          // item rows of each page
  // An empty string means the page carries no sheet label. The single-page return is such a case.
  std::vector<const char*> folhas;  // line 56 of each page; empty: none
};

// gtest uses this to name a case in failure output, for example "15 rows at 2".
void PrintTo(const TCasoFolhas& caso, std::ostream* os) { *os << caso.itens << " rows at " << caso.valor; }

// Reuses Brantel's helpers and database with a TCasoFolhas parameter.
class BrantelFolhas : public Brantel, public ::testing::WithParamInterface<TCasoFolhas> {};

// Fourteen rows fill a page, thirteen once a total has been carried in; a page filled by the last row
// is left too, and the totals stand alone on the next. Every label counts the pages really printed.
TEST_P(BrantelFolhas, PagesOfAReturnThatRunsOn) {
  // The expected pages are rebuilt from the case alone, page by page, with `impressas` counting
  // the rows placed so far.
  const TCasoFolhas caso = GetParam();
  Devolucao(caso.itens, caso.valor);
  Imprime({6});
  const std::size_t paginas = caso.linhas.size();
  ASSERT_EQ(f.Paginas(), paginas);
  // Formats whole values only, with no decimals plus ",00": 28 gives "28,00".
  const auto valor = [](double v) { return QString("%1,00").arg(v, 0, 'f', 0); };
  // Right-aligned in ten characters: 2 gives "      2,00".
  const QString celula = QString("%1").arg(valor(caso.valor), 10);
  int impressas = 0;
  for (std::size_t p = 0; p < paginas; ++p) {
    const bool ultima = p + 1 == paginas;
    QStringList esperada = Cabecalho();
    int primeira = 20;
    if (p > 0 && caso.valor > 0 && caso.linhas[p] > 0) {
      // The carried amount is value times the rows already printed: after 14 rows at 2 it is
      // 28,00.
      esperada << Celula(21, 10, "DE TRANSPORTE .....  " + valor(caso.valor * impressas));
      primeira = 22;
    } else if (p > 0) {
      primeira = 21;
    }
    esperada << Linhas(primeira, caso.linhas[p], celula);
    impressas += caso.linhas[p];
    // The last page ends with Fim. Earlier pages show "A TRANSPORTAR" on the line right after
    // their last row, then the masked Continuacao cells.
    if (ultima) {
      esperada << Fim(caso.itens);
      if (caso.folhas[p][0]) esperada << Celula(56, 2, caso.folhas[p]);
    } else {
      esperada << Celula(primeira + caso.linhas[p], 28, "A TRANSPORTAR....    " + valor(caso.valor * impressas))
               << Continuacao(caso.folhas[p]);
    }
    EXPECT_EQ(f.Pagina(p), Ordenada(esperada)) << "page " << p + 1;
  }
  // Checks that the case's page rows add up to its item count.
  EXPECT_EQ(impressas, caso.itens);
  // Return 6 is written with 127, the number printed at its head.
  EXPECT_EQ(Estado(6), "I/127");
}

// 14 rows at 2 fill page one and leave the totals alone on page two with no rows. 27 rows run 14,
// 13 and then an empty third page.
INSTANTIATE_TEST_SUITE_P(
    Brantel, BrantelFolhas,
    ::testing::Values(
        TCasoFolhas{13, 2, {13}, {""}}, TCasoFolhas{14, 2, {14, 0}, {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}},
        TCasoFolhas{15, 2, {14, 1}, {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}},
        TCasoFolhas{
            27, 2, {14, 13, 0}, {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"}},
        TCasoFolhas{
            28, 2, {14, 13, 1}, {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"}},
        // Nothing carried in: every page holds fourteen rows.
        TCasoFolhas{27, 0, {14, 13}, {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}},
        TCasoFolhas{
            28, 0, {14, 14, 0}, {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"}}));

// The entry invoice's own state decides whether the return is written; a cancelled return never is,
// and a reprint never lowers the company's sequence.
TEST_F(Brantel, WritesTheReturnUnlessItsEntryInvoiceIsPrintedOrCancelled) {
  // `entrada` is the entry invoice's SITUACAO, null for a NULL column. `devolucao` is the
  // return's. `sequencia` and `depois` are the sequence before and after the print.
  struct TCaso {
    const char* entrada;
    const char* devolucao;
    int sequencia;  // before the print
    const char* estado;
    int depois;
  };
  // Entry invoice 'I' or 'C' leaves the return unwritten, and a cancelled return stays "C/". A
  // return already 'I', or an entry invoice with NULL state, is written. Sequence 150 stays 150
  // even though 123 is printed.
  for (const TCaso& caso :
       {TCaso{"I", "A", 100, "A/", 100}, TCaso{"C", "A", 100, "A/", 100}, TCaso{"A", "I", 100, "I/123", 123},
        TCaso{nullptr, "A", 100, "I/123", 123}, TCaso{"A", "C", 100, "C/", 100}, TCaso{"A", "A", 150, "I/123", 150}}) {
    SCOPED_TRACE(std::string(caso.entrada ? caso.entrada : "null") + "/" + caso.devolucao);
    // A null case writes SQL NULL unquoted; otherwise the state is quoted.
    Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
                .arg(caso.entrada ? QString("'%1'").arg(caso.entrada) : QString("NULL")));
    // Clearing NUMERO_NOTA_ENTRADA unbinds the return, so no case inherits the number an earlier
    // case bound.
    Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = '%1', NUMERO_NOTA_ENTRADA = NULL "
                    "WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(caso.devolucao));
    // Sets every row of NOTA_SAIDA_SEQUENCIA to the case's starting value.
    Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(caso.sequencia));
    f.sink.documents.clear();
    Imprime({1});
    ASSERT_EQ(f.Paginas(), 1u);
    // In every case the head shows 000123, whether or not anything is written.
    EXPECT_EQ(f.Texto(4, 144), "000123");
    EXPECT_EQ(Estado(1), caso.estado);
    EXPECT_EQ(Sequencia(), caso.depois);
  }
}

// Return 5 refers to invoice 202 of company 6.
class BrantelEmpresa6 : public Brantel {
 protected:
  // Invoice 202 is number 950, issued on 02/12/2026; page two of the company-6 test expects
  // exactly that number and date. Its one item is product 101, and return note 51 is pointed at
  // it.
  BrantelEmpresa6() {
    Executa(
        "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (202, 950, 6, 11, 1, TO_DATE('2026-12-02', 'YYYY-MM-DD'))");
    Executa(
        "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO) VALUES (4, 202, 101)");
    Executa(
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA SET SEQUENCIAL_NOTA_SAIDA = 202 WHERE ID_DEVOLUCAO_CLIENTE_NOTA = 51");
  }
};

// The list standing on a return of company 6: the company-6 layout prints every selected return, then
// the call ends with the silent abort; brantel's own dialog is never shown.
TEST_F(BrantelEmpresa6, TheCompanySixLayoutPrintsTheWholeSelection) {
  // IPI rate 5 on product 101 and value 12,5 on item 1. The ICMS rate of 17,5 prints rounded as
  // "18" on both rows.
  Executa("UPDATE TALVO_VEN.PRODUTO SET ALIQUOTA_IPI = 5 WHERE SEQUENCIAL_PRODUTO = 101");
  Executa("UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET VALOR_IPI = 12.5 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 1");
  Executa("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA = 17.5 WHERE SEQUENCIAL_GRUPO_ICMS = 1");
  // Cursor 5 stands the list on the company-6 return, so the company-6 layout prints both returns
  // and the call ends in EAbort.
  EXPECT_THROW(Imprime({1, 5}, talvo::ImprimeNotaDevolucaoBrantel, 5), rtl::EAbort);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0), Ordenada({
                             Celula(4, 108, "XX"),
                             Celula(4, 144, "000123", Expandido),
                             Celula(9, 5, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                             Celula(9, 50, "2201"),
                             Celula(12, 5, "77 - ACOUGUE BOM CORTE"),
                             Celula(12, 105, "12.345.678/0001-95"),
                             Celula(12, 148, "10/12/2026"),
                             Celula(14, 5, "RUA A 10"),
                             Celula(14, 90, "CENTRO"),
                             Celula(14, 124, "01000-000"),
                             Celula(14, 148, "11/12/2026"),
                             Celula(16, 5, "SAO PAULO"),
                             Celula(16, 66, "3333-4444"),
                             Celula(16, 96, "SP"),
                             Celula(16, 106, "111222333"),
                             // No weight; the ICMS rate rounded, the IPI rate and value.
                             Celula(20, 6, "   1001"),
                             Celula(20, 22, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                             Celula(20, 67, "000"),
                             Celula(20, 75, "KG"),
                             Celula(20, 82, "    005"),
                             Celula(20, 97, "      2,00"),
                             Celula(20, 112, "     21,00"),
                             Celula(20, 135, "18"),
                             Celula(20, 142, "5"),
                             Celula(20, 150, "12,50"),
                             Celula(21, 6, "   1002"),
                             Celula(21, 22, "CAIXA DE PAPELAO"),
                             Celula(21, 67, "000"),
                             Celula(21, 75, "UNI"),
                             Celula(21, 82, "  012,5"),
                             Celula(21, 97, "      3,00"),
                             Celula(21, 112, "     37,50"),
                             Celula(21, 135, "18"),
                             Celula(21, 142, "0"),
                             Celula(21, 150, "0,00"),
                             Celula(39, 12, "58,50"),
                             Celula(39, 44, "7,02"),
                             Celula(39, 80, "0,00"),
                             Celula(39, 110, "0,00"),
                             Celula(39, 138, "58,50"),
                             Celula(41, 12, "2,00"),
                             Celula(41, 44, "0,00"),
                             Celula(41, 80, "0,00"),
                             Celula(41, 110, "0,00"),
                             Celula(41, 138, "60,50"),
                             Celula(44, 4, "TRANSPORTES FRIO LTDA"),
                             Celula(44, 100, "1"),
                             Celula(44, 104, "ABC1234", rdprint::Comp12),
                             Celula(44, 128, "07.123.456/0001-80"),
                             Celula(46, 4, "AV C 5"),
                             Celula(46, 84, "CAMPINAS"),
                             Celula(46, 122, "SP"),
                             Celula(46, 128, "999888"),
                             Celula(48, 12, "17,5"),
                             Celula(48, 21, "CAIXAS"),
                             Celula(48, 52, "BRANTEL"),
                             Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                             Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                             Celula(62, 142, "000123", Expandido),
                         }));
  // Return 5 prints 000126 and is written with it, as the state check below shows.
  EXPECT_EQ(f.Texto(4, 144, 1), "000126");
  EXPECT_EQ(f.Texto(54, 23, 1), "NOTA FISCAL Nro. 950 EMITIDA EM: 02/12/2026");
  EXPECT_EQ(Estado(1), "I/123");
  EXPECT_EQ(Estado(5), "I/126");
}

// The list on a return of company 1, or on one that refers to no invoice: brantel prints the whole
// selection, the return of company 6 included, and the call ends normally.
TEST_F(BrantelEmpresa6, AnotherCompanyUnderTheCursorKeepsTheCallWithBrantel) {
  // Return 7 on entry invoice 302 has no return note, so the cursor on it stands on a return that
  // refers to no invoice.
  Executa(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
      "VALUES (7, 302, 'A')");
  // Cursor 1 stands on company 1's return, and cursor 7 on the return with no invoice.
  for (const int cursor : {1, 7}) {
    SCOPED_TRACE(cursor);
    f.sink.documents.clear();
    Imprime({1, 5}, talvo::ImprimeNotaDevolucaoBrantel, cursor);
    ASSERT_EQ(f.Paginas(), 2u);
    // Brantel's own marks, XX at column 123 and BRANTEL at column 50, are on both pages. The
    // company-6 layout puts them at columns 108 and 52.
    EXPECT_EQ(f.Texto(4, 123, 0), "XX");
    EXPECT_EQ(f.Texto(4, 123, 1), "XX");
    EXPECT_EQ(f.Texto(48, 50, 1), "BRANTEL");
  }
}

// The company-6 layout has no export, so the registry's check does not reach it.
TEST(BrantelQuimica, LayoutHasNoCellOffThePageNorAnUndeclaredOverlap) {
  // ConfereLeiaute gives an empty list when it finds nothing to report.
  EXPECT_EQ(talvo::ConfereLeiaute(talvo::devolucao::Leiaute(talvo::devolucao::EdicaoBrantelQuimica())), QStringList());
}

// After a carry-over the company-6 layout brings the total in on line 20 and goes on from line 21.
TEST_F(Brantel, CompanySixLayoutRunsOnFromLineTwenty) {
  Devolucao(15);
  Imprime({6}, talvo::ImprimeNotaDevolucaoBrantelQuimica);
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(34, 28, 0), "A TRANSPORTAR....    28,00");
  EXPECT_EQ(f.Texto(37, 12, 0), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(f.Texto(56, 3, 0), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(f.Texto(62, 142, 0), "000127");
  EXPECT_EQ(f.Texto(20, 10, 1), "DE TRANSPORTE .....  28,00");
  EXPECT_EQ(f.Texto(21, 6, 1), "   1001");
  EXPECT_EQ(f.Texto(56, 3, 1), "Folha 02 / 02");
}

// The company-6 layout: an ICMS rule marked for the decree's regime gives its observation only to a
// customer under the regime; an unmarked rule gives it to every customer.
TEST_F(Brantel, CompanySixObservationOfADecreeRuleOnlyForACustomerUnderIt) {
  // `regra` marks ICMS group 2 for the regime, `cliente` marks every customer, and `impressa` says
  // whether the observation appears.
  struct Caso {
    int regra, cliente;
    bool impressa;
  };
  for (const Caso c : {Caso{0, 0, true}, Caso{0, 1, true}, Caso{1, 0, false}, Caso{1, 1, true}}) {
    f.sink.documents.clear();
    // Group 2's flag decides whether the rule is marked for the regime.
    Executa(
        QString("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET REGIME_RICMS_DECRETO_49113 = %1 WHERE SEQUENCIAL_GRUPO_ICMS = 2")
            .arg(c.regra));
    Executa(QString("UPDATE TALVO_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = %1").arg(c.cliente));
    // Item 9, product 103 on invoice 201, is inserted only when absent, so later iterations do not
    // repeat the key.
    Executa(
        "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO) SELECT 9, 201, 103 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_SAIDA_PRODUTO "
        "WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 9)");
    // Return item 119 for product 103 on note 11, with quantity 1 and zero weight and value, is
    // inserted once in the same way.
    Executa(
        "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) SELECT 119, 11, 103, 1, 0, 0 FROM DUAL WHERE NOT EXISTS "
        "(SELECT 1 FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 119)");
    // Puts return 1 back to open before each print, so every case starts from the same state.
    Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    Imprime({1}, talvo::ImprimeNotaDevolucaoBrantelQuimica);
    ASSERT_GE(f.Paginas(), 1u);
    // The observation is found by searching the whole first page for "LINHA 1".
    EXPECT_EQ(f.Pagina(0).join('\n').contains("LINHA 1"), c.impressa) << c.regra << "/" << c.cliente;
  }
}

}  // namespace
