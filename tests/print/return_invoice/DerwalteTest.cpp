// The derwalte return invoice: no dialog, returns by entry-invoice number, a page compared whole, the
// pages of a return that runs on, the item observation line and the state written without a number.
#include "ReturnFixture.h"

#include "platform/db/Database.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/OwnQuery.h"
#include "print/return_invoice/Derwalte.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// Unlike the caldrixnorte fixture, Imprime here does not clear the sink, so tests that print more
// than once clear it themselves.
class Derwalte : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // Always goes through the derwalte routine; PrintsAtOnceAPageWhole expects it to show neither
  // dialog.
  void Imprime(std::initializer_list<int> ids) {
    f.Seleciona(ids);
    f.Imprime(talvo::ImprimeNotaDevolucaoDerwalte);
  }
  // Reads the bare SITUACAO column, since this routine writes the state but no number.
  QString Situacao(int id) {
    return f.Valor(QString("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id))
        .toString();
  }
  // Return 6 (entry invoice 127, no carrier) with `itens` rows of one unit of product 1001 at 2,00.
  void Devolucao(int itens) {
    f.DevolucaoComItens(0);
    Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_NATUREZA_OPERACAO = '2201' WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    Executa("UPDATE TALVO_FIN.CLIENTE SET CEP = '01000000' WHERE CODIGO_CLIENTE = 10");
    for (int i = 0; i < itens; ++i) Acrescenta(101);
  }
  // One more row of return 6, of a product of its own whose ICMS rule has an observation or not; the
  // rows follow the product codes.
  void Acrescenta(int produto, int codigo = 0, bool observacao = false) {
    if (codigo) {
      const int grupo = observacao ? 3 : 1;
      Executa(QString("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
                      "CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS) VALUES (%1, %2, 'CONTRAFILE', 'KG', %3)")
                  .arg(produto)
                  .arg(codigo)
                  .arg(grupo));
      Executa(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                      "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (%1, 201, %1)")
                  .arg(produto));
      if (observacao) {
        Executa("INSERT INTO TALVO_VEN.GRUPO_ICMS VALUES (3, 'OBS')");
        Executa(
            "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (3, 2, 1, '000', 12, 'OBSERVACAO DO ITEM')");
      }
    }
    // Row ids run 600, 601, ... through `proximo`, which keeps counting across every call in a
    // test, so rows added after a reset still get fresh ids.
    Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                    "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                    "VALUES (%1, 61, %2, 1, 2)")
                .arg(600 + proximo++)
                .arg(produto));
  }
  // The time of entry the first page shows is the workstation's: read back once it is checked.
  QString Hora(std::size_t pagina = 0) {
    const QString hora = f.Texto(14, 126, pagina);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(hora).hasMatch()) << hora.toStdString();
    return hora;
  }
  // The header of return 6; after a carry-over the CEP takes its hyphen and the time is the entry's.
  static QStringList Cabecalho(const QString& hora, bool continuacao = false) {
    QStringList celulas = {Celula(2, 109, "X"),
                           Celula(3, 124, "127"),
                           Celula(7, 2, "DEVOLUCAO DE VENDA"),
                           Celula(7, 47, "2201"),
                           Celula(10, 90, "12.345.678/0001-95"),
                           Celula(12, 2, "RUA A 10"),
                           Celula(12, 65, "CENTRO"),
                           Celula(12, 104, continuacao ? "01000-000" : "01000000"),
                           Celula(14, 2, "SAO PAULO"),
                           Celula(14, 84, "SP"),
                           Celula(14, 90, "111222333")};
    if (!continuacao) celulas << Celula(14, 126, hora);
    return celulas;
  }
  // Seven cells shared by every row, ending with the rate "  12%" that
  // ARowThatDoesNotFitGoesToTheNextPage counts rows by. A row with an observation prints the short
  // description and puts the observation on the line below at column 15.
  static QStringList Linha(int linha, bool observacao = false) {
    QStringList celulas = {Celula(linha, 1, "    1001"),    Celula(linha, 67, "000"),
                           Celula(linha, 74, "KG"),         Celula(linha, 84, "     1,000"),
                           Celula(linha, 95, "      2,00"), Celula(linha, 115, "       2,00"),
                           Celula(linha, 132, "  12%")};
    if (observacao)
      celulas << Celula(linha, 10, "CONTRAFILE") << Celula(linha + 1, 15, "OBSERVACAO DO ITEM");
    else
      celulas << Celula(linha, 10, "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS");
    return celulas;
  }
  // One-line rows on lines primeira onward, for example 21 to 38 for eighteen rows.
  static QStringList Linhas(int primeira, int quantas) {
    QStringList celulas;
    for (int i = 0; i < quantas; ++i) celulas << Linha(primeira + i);
    return celulas;
  }
  static QStringList Continuacao() {
    QStringList celulas = {Celula(47, 6, "****************"),
                           Celula(47, 82, "***"),
                           Celula(47, 87, "********"),
                           Celula(47, 102, "***"),
                           Celula(47, 114, "********"),
                           Celula(49, 6, "****************"),
                           Celula(49, 65, "****************"),
                           Celula(49, 102, "***"),
                           Celula(49, 114, "*********"),
                           Celula(51, 6, "***"),
                           Celula(51, 28, "*****"),
                           Celula(51, 103, "*******"),
                           Celula(51, 127, "*******"),
                           Celula(63, 124, "127")};
    for (int linha : {42, 44})
      for (int coluna : {14, 40, 63, 93, 123}) celulas << Celula(linha, coluna, "******");
    return celulas;
  }
  // The last page of return 6 below its items: no remark, no carrier (its address is the blank that joins
  // its street and number), no volumes on the invoice.
  static QStringList Fim() {
    return {Celula(42, 10, "           0,00"),
            Celula(42, 35, "           0,00"),
            Celula(42, 72, "0,00"),
            Celula(42, 99, "0,00"),
            Celula(42, 114, "                 0,00"),
            Celula(44, 10, "           0,00"),
            Celula(44, 72, "0,00"),
            Celula(44, 91, "           0,00"),
            Celula(44, 114, "                 0,00"),
            Celula(47, 2, "O PROPRIO"),
            Celula(47, 81, "2"),
            Celula(49, 2, " "),
            Celula(51, 103, "    0,000"),
            Celula(51, 126, "    0,000"),
            Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
            Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
            Celula(62, 124, "127")};
  }

  ReturnFixture f;
  int proximo = 0;
};

TEST_F(Derwalte, PrintsAtOnceAPageWhole) {
  Executa("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'ACOUGUE BOM CORTE LTDA' WHERE CODIGO_CLIENTE = 10");
  // A 100-character observation on ICMS group 1, printed cut to 80 under each row.
  Executa("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '" + QString(100, 'B') +
          "' WHERE SEQUENCIAL_GRUPO_ICMS = 1");
  Executa("UPDATE TALVO_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 7 WHERE SEQUENCIAL_NOTA_SAIDA = 201");
  Executa("INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL VALUES (1, 'A', '02013000')");
  Executa("UPDATE TALVO_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 1 WHERE SEQUENCIAL_PRODUTO = 101");
  Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
              .arg(QString(80, 'R') + QString(80, 'S') + QString(80, 'T') + QString(10, 'U')));
  for (int i = 1; i <= 4; ++i) {
    Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) "
                    "VALUES (%1, %2, 1)")
                .arg(210 + i)
                .arg(900 + i));
    Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%1, 1, %2)").arg(120 + i).arg(210 + i));
  }
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 0);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 0);
  const rdprint::Document& documento = f.sink.documents[0];
  EXPECT_EQ(documento.lines, 66);
  EXPECT_EQ(documento.columns, 140);
  EXPECT_EQ(documento.lpp, rdprint::Seis);
  EXPECT_EQ(documento.defaultPitch, rdprint::S12cpp);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(2, 109, "X"),
                            Celula(3, 124, "123"),
                            Celula(7, 2, "DEVOLUCAO DE VENDA"),
                            Celula(7, 47, "2201"),
                            Celula(10, 2, "ACOUGUE BOM CORTE LTDA"),
                            Celula(10, 90, "12.345.678/0001-95"),
                            Celula(10, 125, "10/12/2026"),
                            Celula(12, 2, "RUA A 10"),
                            Celula(12, 65, "CENTRO"),
                            Celula(12, 104, "01000-000"),
                            Celula(12, 125, "11/12/2026"),
                            Celula(14, 2, "SAO PAULO"),
                            Celula(14, 84, "SP"),
                            Celula(14, 90, "111222333"),
                            Celula(14, 126, Hora()),
                            // Quantity times unit value, whatever the unit; the ICMS observation under
                            // each row, cut to 80.
                            Celula(21, 1, "    1001"),
                            Celula(21, 10, "CONTRAFILE BOVINO RESFRIADO EM PECAS INTEIRAS"),
                            Celula(21, 62, "A"),
                            Celula(21, 67, "000"),
                            Celula(21, 74, "KG"),
                            Celula(21, 84, "     5,000"),
                            Celula(21, 95, "      2,00"),
                            Celula(21, 115, "      10,00"),
                            Celula(21, 132, "  12%"),
                            Celula(22, 15, QString(80, 'B')),
                            Celula(23, 1, "    1002"),
                            Celula(23, 10, "CAIXA DE PAPELAO"),
                            Celula(23, 67, "000"),
                            Celula(23, 74, "UNI"),
                            Celula(23, 84, "    12,500"),
                            Celula(23, 95, "      3,00"),
                            Celula(23, 115, "      37,50"),
                            Celula(23, 132, "  12%"),
                            Celula(24, 15, QString(80, 'B')),
                            Celula(36, 30, QString(80, 'R')),
                            Celula(37, 30, QString(80, 'S')),
                            Celula(38, 30, QString(80, 'T')),
                            Celula(42, 10, "          58,50"),
                            Celula(42, 35, "           7,02"),
                            Celula(42, 72, "0,00"),
                            Celula(42, 99, "0,00"),
                            Celula(42, 114, "                58,50"),
                            Celula(44, 10, "           2,00"),
                            Celula(44, 72, "0,00"),
                            Celula(44, 91, "           0,00"),
                            Celula(44, 114, "                60,50"),
                            Celula(47, 2, "TRANSPORTES FRIO LTDA"),
                            Celula(47, 81, "1"),
                            Celula(47, 85, "ABC1234"),
                            Celula(47, 107, "07.123.456/0001-80"),
                            Celula(49, 2, "AV C 5"),
                            Celula(49, 64, "CAMPINAS"),
                            Celula(49, 101, "SP"),
                            Celula(49, 107, "999888"),
                            Celula(51, 4, "7"),
                            Celula(51, 21, "CAIXAS"),
                            Celula(51, 103, "1.234,500"),
                            Celula(51, 126, "   10,500"),
                            Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                            Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                            Celula(55, 23, "NOTA FISCAL Nro. 901 EMITIDA EM: "),
                            Celula(56, 23, "NOTA FISCAL Nro. 902 EMITIDA EM: "),
                            Celula(57, 23, "NOTA FISCAL Nro. 903 EMITIDA EM: "),
                            Celula(62, 124, "123"),
                        }));
  EXPECT_EQ(Situacao(1), "I");
  // No number and no sequence are written.
  EXPECT_TRUE(
      f.Valor("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1").isNull());
  EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 100);
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
}

// In the order of their entry invoices; a number of more than six characters keeps its last six.
TEST_F(Derwalte, ReturnsByEntryInvoiceNumber) {
  Devolucao(1);
  // 1234567 has seven characters, so its last six, 234567, are expected.
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1234567 WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  // Selected as 1 then 6, yet return 6 prints first, because its entry invoice 127 sorts before
  // 1234567.
  Imprime({1, 6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(3, 124, 0), "127");
  EXPECT_EQ(f.Texto(62, 124, 0), "127");
  EXPECT_EQ(f.Texto(3, 124, 1), "234567");
  EXPECT_EQ(f.Texto(62, 124, 1), "234567");
}

// Eighteen rows fill the first page, lines 21 to 38.
TEST_F(Derwalte, EighteenRowsTakeOnePage) {
  Devolucao(18);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho(Hora()) + Linhas(21, 18) + Fim()));
}

// The nineteenth row runs on: the total of eighteen carried out on line 39, asterisks and the number on
// line 63; the next page carries it in on line 21.
TEST_F(Derwalte, NineteenRowsTakeTwoPages) {
  Devolucao(19);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho(Hora()) + Linhas(21, 18) +
                                  QStringList{Celula(39, 28, "A TRANSPORTAR....    36,00")} + Continuacao()));
  EXPECT_EQ(f.Pagina(1), Ordenada(Cabecalho("", true) + QStringList{Celula(21, 10, "DE TRANSPORTE .....  36,00")} +
                                  Linha(22) + Fim()));
}

// A page after a carry-in holds seventeen rows; a row whose observation would run past line 38 goes to
// the next page whole, the last row too.
TEST_F(Derwalte, ARowThatDoesNotFitGoesToTheNextPage) {
  struct TCaso {
    int simples;                 // rows of one line
    bool observacao;             // then a row with its observation line
    bool outra;                  // and one more row after it
    std::vector<int> porPagina;  // rows on each page
  };
  for (const TCaso& caso :
       {TCaso{35, false, false, {18, 17}}, TCaso{36, false, false, {18, 17, 1}}, TCaso{16, true, false, {17}},
        TCaso{17, true, false, {17, 1}}, TCaso{17, true, true, {17, 2}}}) {
    SCOPED_TRACE(caso.simples);
    f.sink.documents.clear();
    // These deletes remove return 6, its rows and the products of 500 and above, so each case
    // starts from the same data and the group 3 inserts cannot collide.
    f.db.RunScript("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_NOTA = 61");
    f.db.RunScript("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 6");
    f.db.RunScript("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 6");
    f.db.RunScript("DELETE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    f.db.RunScript("DELETE FROM TALVO_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 3");
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 3");
    f.db.RunScript("DELETE FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO >= 500");
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_PRODUTO >= 500");
    Devolucao(caso.simples);
    if (caso.observacao) Acrescenta(500, 1002, true);
    if (caso.outra) Acrescenta(501, 1003);
    Imprime({6});
    ASSERT_EQ(f.Paginas(), caso.porPagina.size());
    int linhas = 0;
    for (std::size_t p = 0; p < caso.porPagina.size(); ++p) {
      int naPagina = 0;
      // One "  12%" cell per row; an observation line does not end with it, so this counts rows,
      // not lines.
      for (const QString& celula : f.Pagina(p)) naPagina += celula.endsWith("  12%");
      EXPECT_EQ(naPagina, caso.porPagina[p]) << "page " << p + 1;
      linhas += naPagina;
      const bool ultima = p + 1 == caso.porPagina.size();
      EXPECT_EQ(f.Texto(62, 124, p), ultima ? "127" : "") << "page " << p + 1;
      EXPECT_EQ(f.Texto(63, 124, p), ultima ? "" : "127") << "page " << p + 1;
      // Nothing of the item area runs below line 39.
      for (const rdprint::Placement& c : f.sink.documents[0].pages[p])
        if (c.line > 39 && c.line < 42)
          ADD_FAILURE() << "page " << p + 1 << " line " << c.line << " " << c.text.toStdString();
    }
    // The bools add as 1 or 0, so {17, true, true} expects 19 rows in all.
    EXPECT_EQ(linhas, caso.simples + caso.observacao + caso.outra);
  }
}

// Written unless the entry invoice or the return is cancelled, every time it prints; a null ICMS rate
// prints its sign alone.
TEST_F(Derwalte, WritesTheReturnUnlessCancelled) {
  struct TCaso {
    const char* entrada;
    const char* devolucao;
    const char* depois;
  };
  // A null rate on group 1 makes row 21 print "    %" in every case.
  Executa("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA = NULL WHERE SEQUENCIAL_GRUPO_ICMS = 1");
  // Entry A or return X goes to I. A cancelled entry leaves the return A, and a cancelled return
  // stays C.
  for (const TCaso& caso : {TCaso{"A", "A", "I"}, TCaso{"I", "X", "I"}, TCaso{"C", "A", "A"}, TCaso{"A", "C", "C"}}) {
    SCOPED_TRACE(std::string(caso.entrada) + "/" + caso.devolucao);
    Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
                .arg(caso.entrada));
    Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(caso.devolucao));
    // Texto reads this round's page only because the sink is emptied before each print.
    f.sink.documents.clear();
    Imprime({1});
    EXPECT_EQ(f.Texto(21, 132), "    %");
    EXPECT_EQ(Situacao(1), caso.depois);
  }
}

}  // namespace
