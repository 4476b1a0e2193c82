// The ombrela return invoice: its dialog, the first page whole, the pages of a return that runs on with
// their carried totals and labels, the carrier's document and the guard on the entry invoice's state.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/return_invoice/Ombrela.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using rdprint::Expandido;

// Wraps a ReturnFixture for the ombrela print routine. The static helpers build the cells a page
// is expected to hold, so whole pages can be compared at once rather than cell by cell.
class Ombrela : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // Selects only the given return and runs the print routine. It asserts no page count, so the
  // cancel and guard tests can call it when they expect nothing printed.
  void Imprime(int id) {
    f.Seleciona({id});
    f.Imprime(talvo::ImprimeNotaDevolucaoOmbrela);
  }
  // Reads the return's status. The tests show "A" before printing, "I" once the return is written,
  // and "C" left untouched.
  QString Situacao(int id) {
    return f.Valor(QString("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id))
        .toString();
  }
  // Return 6 (entry invoice 127, no carrier) with `itens` rows of 1 kg of product 1001 at `valor`.
  void Devolucao(int itens, double valor = 2) {
    f.DevolucaoComItens(0);
    Executa(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_NATUREZA_OPERACAO = '2201', VALOR_TOTAL = 99 "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    // Each row has its own id (600 + i) under note 61, with quantity and weight 1. Its value is
    // therefore both the unit price and the row total. With the default of 2, the carried total
    // after n rows is 2 × n: for example, 17 rows carry 34,00.
    for (int i = 0; i < itens; ++i)
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                      "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                      "VALUES (%1, 61, 101, 1, 1, %2)")
                  .arg(600 + i)
                  .arg(valor));
  }

  // The header of return 6; the emission date has no value, so only its column differs after a carry.
  static QStringList Cabecalho() {
    // These cells are the same on every page of return 6. Only the expanded number differs from
    // return 1's header: 000127 here against 000123.
    return {Celula(3, 119, "XX"),
            Celula(3, 144, "000127", Expandido),
            Celula(8, 1, "DEVOLUCAO DE VENDA", rdprint::Comp17),
            Celula(8, 56, "2201"),
            Celula(11, 1, "77 - ACOUGUE BOM CORTE"),
            Celula(11, 104, "12.345.678/0001-95"),
            Celula(13, 1, "RUA A 10"),
            Celula(13, 80, "CENTRO"),
            Celula(13, 124, "01000-000"),
            Celula(15, 1, "SAO PAULO"),
            Celula(15, 66, "3333-4444"),
            Celula(15, 97, "SP"),
            Celula(15, 106, "111222333")};
  }
  // One row of product 1001 at `linha`. The value appears at column 106 and again at 126 because
  // the quantity is 1.
  static QStringList Linha(int linha, const QString& valor) {
    return {Celula(linha, 2, "   1001"),       Celula(linha, 14, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT - 001"),
            Celula(linha, 55, "       1,000"), Celula(linha, 77, "000"),
            Celula(linha, 85, "KG"),           Celula(linha, 91, "       1,000"),
            Celula(linha, 106, valor),         Celula(linha, 126, valor),
            Celula(linha, 140, "12,0")};
  }
  // Builds `quantas` consecutive rows starting at `primeira`, each valued 2,00. This matches only
  // the default value of Devolucao.
  static QStringList Linhas(int primeira, int quantas) {
    QStringList celulas;
    for (int i = 0; i < quantas; ++i) celulas << Linha(primeira + i, "      2,00");
    return celulas;
  }
  // The receipt line at 63 appears on continuation pages as well as the last one. It always shows
  // the entry invoice's 99,00, never a carried total.
  static QStringList Recibo() {
    return {Celula(63, 40, "Cliente: 77 - ACOUGUE BOM CORTE"), Celula(63, 105, "Valor Total: 99,00"),
            Celula(63, 144, "000127", Expandido)};
  }
  static QStringList Continuacao(const QString& folha) {
    QStringList celulas = {Celula(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
                           Celula(47, 2, "****************"),
                           Celula(47, 94, "**"),
                           Celula(47, 102, "********"),
                           Celula(47, 128, "********"),
                           Celula(49, 2, "****************"),
                           Celula(49, 82, "****************"),
                           Celula(49, 120, "***"),
                           Celula(49, 128, "*********"),
                           Celula(51, 5, "***"),
                           Celula(51, 20, "*****"),
                           Celula(51, 116, "*******"),
                           Celula(51, 142, "*******"),
                           Celula(59, 2, folha)};
    for (int linha : {42, 44})
      for (int coluna : {12, 44, 80, 110, 138}) celulas << Celula(linha, coluna, "******");
    return celulas + Recibo();
  }
  // The last page of return 6 below its items: no remark, no carrier (its address is the blank that
  // joins its street and number).
  static QStringList Fim(int volumes) {
    QStringList celulas = {Celula(47, 1, "O PROPRIO"),
                           Celula(47, 94, "2"),
                           Celula(49, 1, " "),
                           Celula(51, 5, QString::number(volumes)),
                           Celula(51, 116, ",00"),
                           Celula(51, 142, ",00"),
                           Celula(54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                           Celula(55, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026")};
    for (int coluna : {12, 44, 80, 110, 138}) celulas << Celula(42, coluna, "0,00");
    for (int coluna : {12, 44, 80, 110}) celulas << Celula(44, coluna, "0,00");
    celulas << Celula(44, 138, "99,00");
    return celulas + Recibo();
  }

  // Gives access to the database, form, sink, responder and dialog counts. gtest builds a new
  // fixture for each test, so data changed in one test never reaches another.
  ReturnFixture f;
};

TEST_F(Ombrela, AsksThePrinterInTheFormsDialogAndPrintsTheFirstPageWhole) {
  Executa(
      "INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) "
      "VALUES (3, 79, 'TRANSPORTES FRIO LTDA', 'J')");
  Executa("UPDATE TALVO_VEN.TRANSPORTADORA SET ID_ENTIDADE = 3");
  Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
              .arg(QString(152, 'A') + QString(152, 'B') + QString(152, 'C') + QString(44, 'D')));
  Imprime(1);
  ASSERT_EQ(f.Paginas(), 1u);
  const rdprint::Document& documento = f.sink.documents[0];
  EXPECT_EQ(documento.lines, 66);
  EXPECT_EQ(documento.columns, 160);
  EXPECT_EQ(documento.lpp, rdprint::Seis);
  EXPECT_EQ(documento.defaultPitch, rdprint::S20cpp);
  // The printer is chosen in the form's print dialog, shown exactly once. The separate printer
  // setup dialog is never opened.
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 0);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(3, 119, "XX"),
                            Celula(3, 144, "000123", Expandido),
                            Celula(8, 1, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                            Celula(8, 56, "2201"),
                            Celula(11, 1, "77 - ACOUGUE BOM CORTE"),
                            Celula(11, 104, "12.345.678/0001-95"),
                            Celula(11, 146, "10/12/2026"),
                            Celula(13, 1, "RUA A 10"),
                            Celula(13, 80, "CENTRO"),
                            Celula(13, 124, "01000-000"),
                            Celula(13, 146, "11/12/2026"),
                            Celula(15, 1, "SAO PAULO"),
                            Celula(15, 66, "3333-4444"),
                            Celula(15, 97, "SP"),
                            Celula(15, 106, "111222333"),
                            // 10,5 kg of 1001 (5 boxes) at 2,00; 12,5 units of 1002 at 3,00.
                            Celula(19, 2, "   1001"),
                            Celula(19, 14, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT - 005"),
                            Celula(19, 55, "      10,500"),
                            Celula(19, 77, "000"),
                            Celula(19, 85, "KG"),
                            Celula(19, 91, "      10,500"),
                            Celula(19, 106, "      2,00"),
                            Celula(19, 126, "     21,00"),
                            Celula(19, 140, "12,0"),
                            Celula(20, 2, "   1002"),
                            Celula(20, 14, "CAIXA DE PAPELAO"),
                            Celula(20, 55, "        ,000"),
                            Celula(20, 77, "000"),
                            Celula(20, 85, "UNI"),
                            Celula(20, 94, "  012,5"),
                            Celula(20, 106, "      3,00"),
                            Celula(20, 126, "     37,50"),
                            Celula(20, 140, "12,0"),
                            // The remark in three pieces of 152; the last 44 characters are not printed.
                            Celula(37, 1, QString(152, 'A')),
                            Celula(38, 1, QString(152, 'B')),
                            Celula(39, 1, QString(152, 'C')),
                            Celula(42, 12, "58,50"),
                            Celula(42, 44, "7,02"),
                            Celula(42, 80, "0,00"),
                            Celula(42, 110, "0,00"),
                            Celula(42, 138, "58,50"),
                            Celula(44, 12, "2,00"),
                            Celula(44, 44, "0,00"),
                            Celula(44, 80, "0,00"),
                            Celula(44, 110, "0,00"),
                            Celula(44, 138, "60,50"),
                            Celula(47, 1, "TRANSPORTES FRIO LTDA"),
                            Celula(47, 94, "1"),
                            Celula(47, 102, "ABC1234", rdprint::Comp12),
                            Celula(47, 128, "07.123.456/0001-80"),
                            Celula(49, 1, "AV C 5"),
                            Celula(49, 82, "CAMPINAS"),
                            Celula(49, 120, "SP"),
                            Celula(49, 128, "999888"),
                            Celula(51, 5, "17,5"),
                            Celula(51, 20, "CAIXAS"),
                            Celula(51, 116, "1234,50"),
                            Celula(51, 142, "10,50"),
                            Celula(54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                            Celula(55, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                            Celula(63, 40, "Cliente: 77 - ACOUGUE BOM CORTE"),
                            Celula(63, 105, "Valor Total: 60,50"),
                            Celula(63, 144, "000123", Expandido),
                        }));
  // Printing writes the return: its status becomes "I" and it takes number 123. Company 1's
  // sequence, 100 in the cancel test, is then 123.
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(f.Valor("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1"), 123);
  EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 123);
}

TEST_F(Ombrela, CancelledDialogPrintsAndWritesNothing) {
  // Queues a cancel answer for the print dialog. Nothing may be printed or written after it, and
  // the report must be left closed.
  f.responder.QueueResult(ui::mrCancel);
  Imprime(1);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
  EXPECT_EQ(Situacao(1), "A");
  // The sequence stays at its starting value of 100 because no number was taken.
  EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 100);
}

// Seventeen rows fill the first page, lines 19 to 35, with no label.
TEST_F(Ombrela, SeventeenRowsTakeOnePage) {
  Devolucao(17);
  Imprime(6);
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho() + Linhas(19, 17) + Fim(17)));
}

// The eighteenth row runs on: the first page is closed with the total of its seventeen rows, the
// notice, asterisks and its label; the second carries the total in and ends the return.
TEST_F(Ombrela, EighteenRowsTakeTwoPages) {
  Devolucao(18);
  Imprime(6);
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0),
            Ordenada(Cabecalho() + Linhas(19, 17) + QStringList{Celula(36, 28, "A TRANSPORTAR....    34,00")} +
                     Continuacao("Folha 01 / 02 - Continua...")));
  QStringList segunda = Cabecalho();
  segunda << Celula(19, 10, "DE TRANSPORTE .....  34,00") << Linha(20, "      2,00") << Celula(59, 2, "Folha 02 / 02");
  EXPECT_EQ(f.Pagina(1), Ordenada(segunda + Fim(18)));
  EXPECT_EQ(Situacao(6), "I");
}

struct TCasoFolhas {
  int itens;
  std::vector<const char*> folhas;  // line 59 of each page
};

class OmbrelaFolhas : public Ombrela, public ::testing::WithParamInterface<TCasoFolhas> {};

// A page after a carry-in holds sixteen rows: 33 rows take two pages, 34 three, and every label counts
// the pages really printed. Each full page carries out the total of the rows so far.
TEST_P(OmbrelaFolhas, LabelsCountThePagesPrinted) {
  const TCasoFolhas caso = GetParam();
  Devolucao(caso.itens);
  Imprime(6);
  // The number of labels given is the number of pages expected.
  const std::size_t paginas = caso.folhas.size();
  ASSERT_EQ(f.Paginas(), paginas);
  int impressas = 0;
  for (std::size_t p = 0; p < paginas; ++p) {
    const bool ultima = p + 1 == paginas;
    const int linhas = std::min(caso.itens - impressas, p == 0 ? 17 : 16);
    QStringList esperada = Cabecalho();
    int primeira = 19;
    if (p > 0) {
      // The carried-in total is 2 × rows already printed. For 34 rows, page 2 shows 34,00 and page
      // 3 shows 66,00.
      esperada << Celula(19, 10, QString("DE TRANSPORTE .....  %1,00").arg(2 * impressas));
      primeira = 20;
    }
    esperada << Linhas(primeira, linhas);
    impressas += linhas;
    if (ultima) {
      esperada << Fim(caso.itens) << Celula(59, 2, caso.folhas[p]);
    } else {
      esperada << Celula(primeira + linhas, 28, QString("A TRANSPORTAR....    %1,00").arg(2 * impressas))
               << Continuacao(caso.folhas[p]);
    }
    EXPECT_EQ(f.Pagina(p), Ordenada(esperada)) << "page " << p + 1;
  }
  // Checks that the pages together printed every row exactly once.
  EXPECT_EQ(impressas, caso.itens);
}

INSTANTIATE_TEST_SUITE_P(Ombrela, OmbrelaFolhas,
                         ::testing::Values(TCasoFolhas{33, {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}},
                                           TCasoFolhas{34,
                                                       {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...",
                                                        "Folha 03 / 03"}}));

// Rows of value 0 carry nothing in: the next page takes seventeen rows from line 19, and the total of
// 0 is still carried out.
TEST_F(Ombrela, RowsWithoutValueCarryNothingIn) {
  Devolucao(20, 0);
  Imprime(6);
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(36, 28, 0), "A TRANSPORTAR....    0,00");
  QStringList segunda = Cabecalho();
  for (int linha = 19; linha < 22; ++linha) segunda << Linha(linha, "      0,00");
  segunda << Fim(20) << Celula(59, 2, "Folha 02 / 02");
  EXPECT_EQ(f.Pagina(1), Ordenada(segunda));
}

// A return without a carrier prints "O PROPRIO"; a carrier's document is masked by its entity's kind,
// "." and a document without digits as stored.
TEST_F(Ombrela, CarrierDocument) {
  struct TCaso {
    const char* tipo;  // of the carrier's entity; nullptr: none
    const char* documento;
    const char* impresso;
  };
  Executa(
      "INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (3, 79, 'TRANSPORTES FRIO LTDA')");
  Executa("UPDATE TALVO_VEN.TRANSPORTADORA SET ID_ENTIDADE = 3");
  // "J" masks as 14 digits, left-padded with zeros: "1234" becomes 00.000.000/0012-34. "F" masks
  // as 11 digits. ".", "ISENTO", an empty value, an unknown kind and a null kind all print as
  // stored.
  for (const TCaso& caso :
       {TCaso{"J", "07.123.456/0001-80", "07.123.456/0001-80"}, TCaso{"J", "1234", "00.000.000/0012-34"},
        TCaso{"F", "123456789-09", "123.456.789-09"}, TCaso{"J", ".", "."}, TCaso{"J", "ISENTO", "ISENTO"},
        TCaso{"F", "", ""}, TCaso{"X", "12345", "12345"}, TCaso{nullptr, "12345", "12345"}}) {
    SCOPED_TRACE(caso.documento);
    // A null kind is written as SQL NULL, not as a quoted string.
    Executa(QString("UPDATE TALVO_VEN.ENTIDADE SET TIPO_ENTIDADE = %1 WHERE ID_ENTIDADE = 3")
                .arg(caso.tipo ? QString("'%1'").arg(caso.tipo) : QString("NULL")));
    Executa(QString("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = '%1'").arg(caso.documento));
    // Clears the sink so only this pass's document is left to read.
    f.sink.documents.clear();
    Imprime(1);
    ASSERT_EQ(f.Paginas(), 1u);
    EXPECT_EQ(f.Texto(47, 128), caso.impresso);
  }
  f.sink.documents.clear();
  // Return 5 has no carrier, so its name becomes "O PROPRIO" and no document prints.
  Imprime(5);
  EXPECT_EQ(f.Texto(47, 1), "O PROPRIO");
  EXPECT_EQ(f.Texto(47, 128), "");
}

// The entry invoice's own state decides whether the return is written; a cancelled return never is.
TEST_F(Ombrela, WritesTheReturnUnlessItsEntryInvoiceIsPrintedOrCancelled) {
  // One guard case: the entry invoice's status (nullptr for NULL), the return's status, and
  // whether printing writes the return.
  struct TCaso {
    const char* entrada;
    const char* devolucao;
    bool grava;
  };
  // An entry invoice in "I" or "C" blocks writing, while "A" or NULL allows it. A return already
  // in "I" is written again, but a cancelled return never is.
  for (const TCaso& caso : {TCaso{"I", "A", false}, TCaso{"C", "A", false}, TCaso{"A", "I", true},
                            TCaso{nullptr, "A", true}, TCaso{"A", "C", false}}) {
    SCOPED_TRACE(std::string(caso.entrada ? caso.entrada : "null") + "/" + caso.devolucao);
    Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
                .arg(caso.entrada ? QString("'%1'").arg(caso.entrada) : QString("NULL")));
    // Clears the return's number and resets the sequence to 100 on each pass. A written pass must
    // show 123 on its own, not carry a value into the next pass.
    Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = '%1', NUMERO_NOTA_ENTRADA = NULL "
                    "WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(caso.devolucao));
    Executa("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
    Imprime(1);
    EXPECT_EQ(Situacao(1), caso.grava ? "I" : caso.devolucao);
    EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
              caso.grava ? 123 : 100);
  }
}

// A customer's name is cut with its prefix to 60 characters on the receipt line.
TEST_F(Ombrela, ReceiptLineCutsTheCustomersName) {
  // A 70-character name is cut on the receipt line: "Cliente: " (9) plus "77 - " (5) plus 46
  // letters gives 60.
  Executa(QString("UPDATE TALVO_VEN.ENTIDADE SET NOME = '%1' WHERE ID_ENTIDADE = 1").arg(QString(70, 'N')));
  Imprime(1);
  EXPECT_EQ(f.Texto(63, 40), "Cliente: 77 - " + QString(46, 'N'));
}

}  // namespace
