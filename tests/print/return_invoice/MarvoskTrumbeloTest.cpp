// The marvosk and trumbelo return invoices: the pages of a return that runs on, with the carried totals,
// starred boxes and page marks, the item statement's discount and SUFRAMA rows, the foreign customer's
// texts and the carrier's document.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/return_invoice/MarvoskTrumbelo.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Comp12;
using rdprint::Comp17;
using rdprint::Expandido;

// Return 6 (entry invoice 127 of customer 10, no carrier) of invoice 201, whose sales order has an item
// of products 1001 and 1002; their ICMS rule names the nature of operation 2201, whose reverse is 5101.
class MarvoskTrumbelo : public ::testing::Test {
 protected:
  // Each test starts from return 6 with no items. Sales order 1 has items for products 101 and 102
  // and is tied to invoice 201. The ICMS nature 2201 prints as "2.201" in the header, its reverse
  // 5101 prints on every row, and entry invoice 306's total of 99 prints in the footer.
  MarvoskTrumbelo() {
    f.DevolucaoComItens(0);
    Executa("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'VENDA')");
    Executa(
        "INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (1, 1, "
        "1)");
    Executa("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 201");
    Executa(
        "INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
        "VALUES (1, 1, 101), (2, 1, 102)");
    Executa("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = '2201'");
    Executa("UPDATE TALVO_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 5101");
    Executa(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_NATUREZA_OPERACAO = '2201', VALOR_TOTAL = 99 "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    f.Seleciona({6});
  }
  // Runs SQL straight on the fixture's database.
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // `quantos` rows of 1 kg of product 1001 at 2,00.
  void Itens(int quantos) {
    // Rows get ids 600 + i on return note 61. Each row is 1 kg at 2,00, so n rows carry a total of
    // 2n,00; for example, 11 rows give 22,00.
    for (int i = 0; i < quantos; ++i)
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                      "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                      "VALUES (%1, 61, 101, 1, 1, 2)")
                  .arg(600 + i));
  }
  // The page count is asserted first, so a wrong count stops the test before any page is compared.
  // Each page is then compared with its expected cells after they pass through Ordenada.
  void Confere(const std::vector<QStringList>& folhas) {
    ASSERT_EQ(f.Paginas(), folhas.size());
    for (std::size_t i = 0; i < folhas.size(); ++i) EXPECT_EQ(f.Pagina(i), Ordenada(folhas[i])) << "page " << i + 1;
  }
  // "A TRANSPORTAR" (13 characters) plus 43 dots makes a 56-character label. DeTransporte uses the
  // same width.
  static QString ATransportar() { return "A TRANSPORTAR" + QString(43, '.'); }
  static QString DeTransporte() { return "DE TRANSPORTE" + QString(43, '.'); }

  ReturnFixture f;
};

struct Marvosk {
  static QStringList Cabecalho() {
    // The entry invoice's number 127 is zero-filled to six digits and printed expanded. The nature
    // prints in Comp20, and most other fields print in Comp17.
    return {Celula(6, 61, "XX"),
            Celula(6, 70, "000127", Expandido),
            Celula(11, 2, "DEVOLUCAO DE VENDA", Comp17),
            Celula(11, 28, "2.201", rdprint::Comp20),
            Celula(14, 2, "77 - ACOUGUE BOM CORTE", Comp17),
            Celula(14, 53, "12.345.678/0001-95"),
            Celula(16, 2, "RUA A 10", Comp17),
            Celula(16, 49, "CENTRO", Comp17),
            Celula(16, 62, "01000-000"),
            Celula(18, 2, "SAO PAULO"),
            Celula(18, 38, "3333-4444", Comp17),
            Celula(18, 49, "SP"),
            Celula(18, 53, "111222333")};
  }
  // One product row on each line from `primeira` to `ultima`, inclusive. Each row shows 1,000 kg
  // at 2,00, a total of 2,00 and rate 12, all in Comp12.
  static QStringList Linhas(int primeira, int ultima) {
    QStringList celulas;
    for (int linha = primeira; linha <= ultima; ++linha)
      celulas << Celula(linha, 2, " 1001", Comp12) << Celula(linha, 8, "CONTRAFILE BOVINO RE - 001", Comp12)
              << Celula(linha, 31, " 5101", Comp12) << Celula(linha, 40, "000", Comp12)
              << Celula(linha, 44, "KG", Comp12) << Celula(linha, 45, "       1,000", Comp12)
              << Celula(linha, 55, "     2,00", Comp12) << Celula(linha, 65, "      2,00", Comp12)
              << Celula(linha, 76, "12", Comp12);
    return celulas;
  }
  static QStringList Recibo() {
    return {Celula(69, 24, "77 - ACOUGUE BOM CORTE", Comp17), Celula(69, 57, "     99,00"),
            Celula(69, 71, "000127", Expandido)};
  }
  static QStringList Continuacao(const QString& folha) {
    QStringList celulas = {Celula(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
                           Celula(65, 13, folha)};
    for (int linha : {47, 49})
      for (int coluna : {2, 20, 36, 50, 67}) celulas << Celula(linha, coluna, QString(10, '*'));
    celulas << Celula(52, 2, QString(20, '*')) << Celula(52, 53, QString(10, '*')) << Celula(52, 63, "**")
            << Celula(52, 67, QString(10, '*')) << Celula(54, 2, QString(20, '*')) << Celula(54, 44, QString(20, '*'))
            << Celula(54, 63, "**") << Celula(54, 67, QString(10, '*')) << Celula(56, 2, "**");
    for (int coluna : {15, 33, 44, 57, 71}) celulas << Celula(56, coluna, QString(10, '*'));
    return celulas + Recibo();
  }
  // The last page's totals (of entry invoice 127: only its value), carrier, volumes and referenced invoice.
  static QStringList Rodape(int volumes) {
    // Every total is 0,00 except the invoice value, which is 99,00. The carrier prints as "O
    // PROPRIO" because the return has none. The tests pass the item count as `volumes`.
    QStringList celulas;
    for (const auto& [linha, coluna] : {std::pair{47, 3}, {47, 20}, {47, 70}, {49, 3}, {49, 36}, {49, 50}})
      celulas << Celula(linha, coluna, "      0,00");
    return celulas << Celula(49, 70, "     99,00") << Celula(52, 2, "O PROPRIO") << Celula(52, 50, "2")
                   << Celula(54, 2, " ") << Celula(56, 6, QString::number(volumes)) << Celula(56, 70, "       ,00")
                   << Celula(59, 2, "ENTRADA DEVOLUCAO REFERENTE A:")
                   << Celula(60, 2, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026") << Recibo();
  }
};

class MarvoskPaginas : public MarvoskTrumbelo {
 protected:
  void Imprime() { f.Imprime(talvo::ImprimeNotaDevolucaoMarvosk); }
};

// A return without carrier prints: its carrier's document, which has no digit, prints nothing.
TEST_F(MarvoskPaginas, ElevenRowsFillOnePage) {
  Itens(11);
  Imprime();
  Confere({Marvosk::Cabecalho() + Marvosk::Linhas(25, 35) + Marvosk::Rodape(11)});
  EXPECT_EQ(f.Valor("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                    "WHERE ID_DEVOLUCAO_CLIENTE = 6")
                .toString(),
            "I/127");
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
}

TEST_F(MarvoskPaginas, TheTwelfthRowCarriesTheTotalToASecondPage) {
  Itens(12);
  Imprime();
  Confere({Marvosk::Cabecalho() + Marvosk::Linhas(25, 35) +
               QStringList{Celula(36, 8, ATransportar()), Celula(36, 66, "    22,00")} +
               Marvosk::Continuacao("Folha 01 / 02 - Continua..."),
           Marvosk::Cabecalho() + QStringList{Celula(25, 8, DeTransporte()), Celula(25, 65, "     22,00")} +
               Marvosk::Linhas(26, 26) + Marvosk::Rodape(12) + QStringList{Celula(65, 13, "Folha 02 / 02")}});
}

// A page that brings a total in holds eleven rows when it is the last (rows 12 to 22 on lines 26 to 36),
// and ten when it goes on, so that its carried-out line stays on line 36, above the authorisation notice.
QStringList PrimeiraFolha(const QString& folhas) {
  // The first page is the same whatever the page count: 11 rows carrying out 22,00. Only the total
  // in its page mark changes.
  return Marvosk::Cabecalho() + Marvosk::Linhas(25, 35) +
         QStringList{Celula(36, 8, "A TRANSPORTAR" + QString(43, '.')), Celula(36, 66, "    22,00")} +
         Marvosk::Continuacao("Folha 01 / " + folhas + " - Continua...");
}

TEST_F(MarvoskPaginas, TwentyTwoRowsTakeTwoPages) {
  Itens(22);
  Imprime();
  Confere({PrimeiraFolha("02"),
           Marvosk::Cabecalho() + QStringList{Celula(25, 8, DeTransporte()), Celula(25, 65, "     22,00")} +
               Marvosk::Linhas(26, 36) + Marvosk::Rodape(22) + QStringList{Celula(65, 13, "Folha 02 / 02")}});
}

TEST_F(MarvoskPaginas, TwentyThreeRowsTakeThreePages) {
  Itens(23);
  Imprime();
  Confere({PrimeiraFolha("03"),
           Marvosk::Cabecalho() + QStringList{Celula(25, 8, DeTransporte()), Celula(25, 65, "     22,00")} +
               Marvosk::Linhas(26, 35) + QStringList{Celula(36, 8, ATransportar()), Celula(36, 66, "    42,00")} +
               Marvosk::Continuacao("Folha 02 / 03 - Continua..."),
           Marvosk::Cabecalho() + QStringList{Celula(25, 8, DeTransporte()), Celula(25, 65, "     42,00")} +
               Marvosk::Linhas(26, 27) + Marvosk::Rodape(23) + QStringList{Celula(65, 13, "Folha 03 / 03")}});
}

// Cancelling the print dialog does not throw, unlike cancelling the printer set-up. Nothing is
// output, and the return stays 'A'.
TEST_F(MarvoskPaginas, ACancelledDialogPrintsAndWritesNothing) {
  Itens(1);
  f.responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(f.Valor("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 6").toString(), "A");
}

// The ICMS observations of the outgoing invoice's items, in lines of 70 characters from the second line
// after the referenced invoice, only when the products' total is not the ICMS base.
TEST_F(MarvoskPaginas, IcmsObservationsWhenTheProductsTotalIsNotTheBase) {
  Itens(1);
  // Only the rule of product 1001 has an observation on the invoice.
  Executa("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_PRODUTO = 103");
  // The text is cut to 180 characters, so it splits into lines of 70, 70 and 40.
  const QString observacao = QString("OBSERVACAO ").repeated(20).left(180);
  Executa(QString("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1' WHERE SEQUENCIAL_GRUPO_ICMS = 1")
              .arg(observacao));
  for (const double produtos : {0.0, 5.0}) {
    SCOPED_TRACE(produtos);
    // The previous pass's output is cleared so that Texto reads only this pass's page.
    f.sink.documents.clear();
    Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = 306")
                .arg(produtos));
    Imprime();
    QStringList impressas;
    for (int linha = 61; linha <= 66; ++linha)
      if (!f.Texto(linha, 2).isEmpty()) impressas << Celula(linha, 2, f.Texto(linha, 2), f.Estilos(linha, 2));
    if (produtos == 0)
      EXPECT_TRUE(impressas.isEmpty()) << impressas.join("\n").toStdString();
    else
      EXPECT_EQ(impressas,
                (QStringList{Celula(62, 2, observacao.left(70), Comp17), Celula(63, 2, observacao.mid(70, 70), Comp17),
                             Celula(64, 2, observacao.mid(140), Comp17)}));
  }
}

struct Trumbelo {
  static QStringList Cabecalho() {
    // Same data as the marvosk header, at wider columns and without font styles.
    return {Celula(4, 125, "XX"),
            Celula(4, 155, "000127"),
            Celula(11, 2, "DEVOLUCAO DE VENDA"),
            Celula(11, 62, "2.201"),
            Celula(15, 2, "77 - ACOUGUE BOM CORTE"),
            Celula(15, 110, "12.345.678/0001-95"),
            Celula(17, 2, "RUA A 10"),
            Celula(17, 90, "CENTRO"),
            Celula(17, 130, "01000-000"),
            Celula(20, 2, "SAO PAULO"),
            Celula(20, 75, "3333-4444"),
            Celula(20, 103, "SP"),
            Celula(20, 115, "111222333")};
  }
  // The full description prints, and the quantity appears twice, at columns 69 and 103.
  static QStringList Linhas(int primeira, int ultima) {
    QStringList celulas;
    for (int linha = primeira; linha <= ultima; ++linha)
      celulas << Celula(linha, 1, " 1001") << Celula(linha, 11, "CONTRAFILE BOVINO RESFRIADO")
              << Celula(linha, 93, "000") << Celula(linha, 100, "KG") << Celula(linha, 69, "       1,000")
              << Celula(linha, 103, "       1,000") << Celula(linha, 122, "     2,00")
              << Celula(linha, 145, "      2,00") << Celula(linha, 160, "12");
    return celulas;
  }
  static QStringList Continuacao(const QString& folha) {
    QStringList celulas = {Celula(89, 153, folha), Celula(90, 151, "000127")};
    for (int linha : {60, 63})
      for (int coluna : {3, 40, 77, 115, 145}) celulas << Celula(linha, coluna, QString(10, '*'));
    celulas << Celula(67, 3, QString(20, '*')) << Celula(67, 89, "**") << Celula(67, 105, QString(10, '*'))
            << Celula(67, 124, "**") << Celula(67, 135, QString(10, '*')) << Celula(69, 3, QString(20, '*'))
            << Celula(69, 75, QString(20, '*')) << Celula(69, 124, "**") << Celula(69, 135, QString(10, '*'))
            << Celula(72, 3, "**");
    for (int coluna : {30, 45, 75, 105, 150}) celulas << Celula(72, coluna, QString(10, '*'));
    return celulas;
  }
  static QStringList Rodape(int volumes) {
    QStringList celulas;
    for (const auto& [linha, coluna] : {std::pair{60, 3}, {60, 40}, {60, 145}, {63, 3}, {63, 40}, {63, 110}})
      celulas << Celula(linha, coluna, "      0,00");
    return celulas << Celula(63, 145, "     99,00") << Celula(67, 2, "O PROPRIO") << Celula(67, 89, "2")
                   << Celula(69, 2, " ") << Celula(72, 6, QString::number(volumes)) << Celula(72, 150, "       ,00")
                   << Celula(50, 2, "ENTRADA DEVOLUCAO REFERENTE A:")
                   << Celula(51, 2, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026") << Celula(90, 151, "000127");
  }
};

class TrumbeloPaginas : public MarvoskTrumbelo {
 protected:
  void Imprime() { f.Imprime(talvo::ImprimeNotaDevolucaoTrumbelo); }
};

TEST_F(TrumbeloPaginas, FifteenRowsFillOnePageInThePreview) {
  Itens(15);
  Imprime();
  Confere({Trumbelo::Cabecalho() + Trumbelo::Linhas(32, 46) + Trumbelo::Rodape(15)});
  EXPECT_TRUE(f.form.RDprint1->OpcoesPreview.Preview);
}

TEST_F(TrumbeloPaginas, SixteenRowsTakeTwoPages) {
  Itens(16);
  Imprime();
  Confere({Trumbelo::Cabecalho() + Trumbelo::Linhas(32, 46) +
               QStringList{Celula(47, 8, ATransportar()), Celula(47, 66, "    30,00")} +
               Trumbelo::Continuacao("01 / 02"),
           Trumbelo::Cabecalho() + QStringList{Celula(32, 8, DeTransporte()), Celula(32, 65, "     30,00")} +
               Trumbelo::Linhas(33, 33) + Trumbelo::Rodape(16) + QStringList{Celula(89, 153, "02 / 02")}});
}

// Thirty rows fill two pages; the thirty-first takes a third, the second page then carrying out on 48.
TEST_F(TrumbeloPaginas, ThirtyOneRowsTakeThreePages) {
  Itens(31);
  Imprime();
  Confere({Trumbelo::Cabecalho() + Trumbelo::Linhas(32, 46) +
               QStringList{Celula(47, 8, ATransportar()), Celula(47, 66, "    30,00")} +
               Trumbelo::Continuacao("01 / 03"),
           Trumbelo::Cabecalho() + QStringList{Celula(32, 8, DeTransporte()), Celula(32, 65, "     30,00")} +
               Trumbelo::Linhas(33, 47) + QStringList{Celula(48, 8, ATransportar()), Celula(48, 66, "    60,00")} +
               Trumbelo::Continuacao("02 / 03"),
           Trumbelo::Cabecalho() + QStringList{Celula(32, 8, DeTransporte()), Celula(32, 65, "     60,00")} +
               Trumbelo::Linhas(33, 33) + Trumbelo::Rodape(31) + QStringList{Celula(89, 153, "03 / 03")}});
}

// A page left at a total of 0 brings nothing in at its head; the total comes in before the first later row
// that finds it above 0.
TEST_F(TrumbeloPaginas, ATotalOfZeroComesInOnceThereIsOne) {
  Itens(17);
  Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 0 WHERE ID_DEVOLUCAO_CLIENTE_ITEM < 615");
  Imprime();
  ASSERT_EQ(f.Paginas(), 2u);
  QStringList segunda = Trumbelo::Cabecalho() + Trumbelo::Linhas(32, 32) +
                        QStringList{Celula(33, 8, DeTransporte()), Celula(33, 65, "      2,00")} +
                        Trumbelo::Linhas(34, 34) + Trumbelo::Rodape(17) + QStringList{Celula(89, 153, "02 / 02")};
  EXPECT_EQ(f.Pagina(1), Ordenada(segunda));
  // Page 1's carried-out line still prints, showing 0,00.
  EXPECT_EQ(f.Texto(47, 66), "     0,00");
}

// The 'SF' discount names its article and adds to the running total; the customer's SUFRAMA registration
// takes a row of its own and keeps the ICMS rate off the product rows.
TEST_F(TrumbeloPaginas, SuframaDiscountAndRegistration) {
  Itens(14);
  Executa(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) "
      "VALUES (201, 'SF', 7, 3)");
  Executa("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  Executa(
      "UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200100300', DATA_VALIDADE_SUFRAMA = TO_DATE('2027-01-01', 'YYYY-MM-DD') "
      "WHERE CODIGO_CLIENTE = 10");
  Imprime();
  ASSERT_EQ(f.Paginas(), 2u);
  QStringList linhas = Trumbelo::Linhas(32, 45);
  // A valid SUFRAMA registration removes rate 12 from every product row.
  for (int linha = 32; linha <= 45; ++linha) linhas.removeOne(Celula(linha, 160, "12"));
  Confere({Trumbelo::Cabecalho() + linhas +
               QStringList{Celula(46, 11, "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"),
                           Celula(46, 145, "      3,00"), Celula(47, 8, ATransportar()), Celula(47, 66, "    31,00")} +
               Trumbelo::Continuacao("01 / 02"),
           Trumbelo::Cabecalho() +
               QStringList{Celula(32, 8, DeTransporte()), Celula(32, 65, "     31,00"),
                           Celula(33, 11, "Cod. Suframa: 200100300")} +
               Trumbelo::Rodape(14) + QStringList{Celula(89, 153, "02 / 02")}});
}

// A foreign customer prints zeros for its document, "ISENTO" for its registration and its gross weight.
TEST_F(TrumbeloPaginas, ForeignCustomer) {
  Itens(1);
  Executa("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 10");
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET PESO_BRUTO = 12.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
  // Both routines are checked against the same data, each at its own positions. The gross weight
  // 12.5 prints as 12,50.
  for (const auto& rotina : {talvo::ImprimeNotaDevolucaoTrumbelo, talvo::ImprimeNotaDevolucaoMarvosk}) {
    f.sink.documents.clear();
    f.Imprime(rotina);
    // The routine pointer picks which layout's positions to read.
    const bool trumbelo = rotina == talvo::ImprimeNotaDevolucaoTrumbelo;
    EXPECT_EQ(f.Texto(trumbelo ? 15 : 14, trumbelo ? 110 : 53), "00.000.000/0000-00");
    EXPECT_EQ(f.Texto(trumbelo ? 20 : 18, trumbelo ? 115 : 53), "ISENTO");
    EXPECT_EQ(f.Texto(trumbelo ? 72 : 56, trumbelo ? 90 : 56), "     12,50");
  }
}

// "." prints as stored; digits are zero-filled to 14 and masked; a document without digits as stored.
TEST_F(TrumbeloPaginas, CarriersDocument) {
  Itens(1);
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
  // 13 digits are zero-filled to 14 before masking, so 1234567890123 prints as 01.234.567/8901-23.
  for (const auto& [guardado, impresso] : {std::pair{".", "."},
                                           {"07123456000180", "07.123.456/0001-80"},
                                           {"1234567890123", "01.234.567/8901-23"},
                                           {"ISENTO", "ISENTO"}}) {
    f.sink.documents.clear();
    Executa(QString("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = '%1'").arg(guardado));
    Imprime();
    EXPECT_EQ(f.Texto(67, 135), impresso) << guardado;
  }
}

}  // namespace
