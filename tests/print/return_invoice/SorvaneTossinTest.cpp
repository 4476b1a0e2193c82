// The sorvane tossin return invoice: every block at its positions, on the stand-in database.
#include "ReturnFixture.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

class SorvaneTossin : public ::testing::Test {
 protected:
  // A fatal assertion inside this helper only returns from the helper. The calling test goes on,
  // so any later checks then run against a missing page.
  void ImprimeDevolucao(int id) {
    f.Seleciona({id});
    f.Imprime();
    ASSERT_EQ(f.Paginas(), 1u);
  }
  void Executa(const QString& sql) { f.db.RunScript(sql); }

  ReturnFixture f;
};

TEST_F(SorvaneTossin, HeaderTotalsCarrierAndVolumes) {
  ImprimeDevolucao(1);
  f.Confere({
      {3, 100, "XX"},
      {8, 5, "DEVOLUCAO DE VENDA"},
      {8, 48, "2201"},
      {11, 5, "77 - ACOUGUE BOM CORTE"},
      {11, 92, "12.345.678/0001-95"},
      {11, 123, "10/12/2026"},
      {13, 5, "RUA A 10"},
      {13, 81, "CENTRO"},
      {13, 104, "01000-000"},
      {13, 123, "11/12/2026"},
      {15, 5, "SAO PAULO"},
      {15, 61, "3333-4444"},
      {15, 83, "SP"},
      {15, 92, "111222333"},
      {43, 21, "58,50"},
      {43, 46, "7,02"},
      {43, 75, "0,00"},
      {43, 101, "0,00"},
      {43, 126, "58,50"},
      {45, 21, "2,00"},
      {45, 46, "0,00"},
      {45, 75, "0,00"},
      {45, 101, "0,00"},
      {45, 126, "60,50"},
      {48, 5, "TRANSPORTES FRIO LTDA"},
      {48, 89, "1"},
      {48, 92, "ABC1234"},
      {48, 120, "07.123.456/0001-80"},
      {50, 5, "AV C 5"},
      {50, 74, "CAMPINAS"},
      {50, 102, "SP"},
      {50, 120, "999888"},
      {52, 11, "17,5"},
      {52, 32, "CAIXAS"},
      {52, 100, "1.234,500"},
      {52, 120, "   10,500"},
  });
  // The time is the clock time of the print, so only its hh:mm:ss shape is checked.
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(f.Texto(15, 123)).hasMatch())
      << f.Texto(15, 123).toStdString();
  // The carrier plate is the one header cell printed in Comp12 style.
  EXPECT_EQ(f.Estilos(48, 92), rdprint::Comp12);
}

TEST_F(SorvaneTossin, EntryInvoiceNumberIsExpandedAtBothPositions) {
  ImprimeDevolucao(1);
  for (const auto& [linha, coluna] : {std::pair{3, 120}, std::pair{66, 118}}) {
    EXPECT_EQ(f.Texto(linha, coluna), "000123") << linha;
    EXPECT_EQ(f.Estilos(linha, coluna), rdprint::Expandido) << linha;
  }
}

// Weight times unit value for a product sold by the kilogram, quantity times unit value otherwise.
TEST_F(SorvaneTossin, ProductRowsInBothItemLists) {
  ImprimeDevolucao(1);
  f.Confere({
      {22, 6, "   1001"},
      {22, 16, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"},
      {22, 68, "    005"},
      {22, 78, "000"},
      {22, 82, "KG"},
      {22, 91, " 10,500"},
      {22, 104, "      2,00"},
      {22, 122, "     21,00"},
      {22, 134, "12,0"},
      {23, 6, "   1002"},
      {23, 68, "  012,5"},
      {23, 82, "UNI"},
      {23, 122, "     37,50"},
      {72, 9, "   1001"},
      {72, 17, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"},
      {72, 101, " 10,500"},
      {72, 108, "      2,00"},
      {72, 122, "     21,00"},
      {73, 9, "   1002"},
      {73, 122, "     37,50"},
  });
}

struct TCasoDesconto {
  const char* tipo;
  double percentual;
  double valor;
  const char* descricao;  // at column 16; "" when the row is not listed
  // This is empty when no value is printed. That happens for a zero value, as in the CO case, or
  // when the row is not listed at all.
  const char* valorImpresso;
};

class Descontos : public SorvaneTossin, public ::testing::WithParamInterface<TCasoDesconto> {};

// A discount row follows the product rows, whatever their codes, and takes its line in the second list.
TEST_P(Descontos, DiscountRowAfterTheProducts) {
  const TCasoDesconto caso = GetParam();
  // QString::arg on a double writes 12.5 with a dot, which the SQL literal accepts.
  Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (201, '%1', %2, %3)")
              .arg(caso.tipo)
              .arg(caso.percentual)
              .arg(caso.valor));
  ImprimeDevolucao(1);
  EXPECT_EQ(f.Texto(22, 6), "   1001");
  EXPECT_EQ(f.Texto(23, 6), "   1002");
  EXPECT_EQ(f.Texto(24, 16), QString::fromUtf8(caso.descricao));
  EXPECT_EQ(f.Texto(24, 122), QString::fromUtf8(caso.valorImpresso));
  EXPECT_EQ(f.Texto(74, 9), "");
  EXPECT_EQ(f.Texto(74, 17), "");
}

INSTANTIATE_TEST_SUITE_P(
    SorvaneTossin, Descontos,
    ::testing::Values(TCasoDesconto{"PR", 5, 12.5, "DESCONTO PROMOCIONAL.....:  5.00%", "     12,50"},
                      TCasoDesconto{"CO", 10, 0, "DESCONTO CONCEDIDO.......:  10.00%", ""},
                      TCasoDesconto{"XY", 2.5, 1, "2.50%", "      1,00"}, TCasoDesconto{"ES", 3, 9, "", ""}));

TEST_F(SorvaneTossin, ObservationRowTakesALinePerPieceAndCountsOnce) {
  Executa(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (113, 11, 103, 1)");
  Executa(
      "UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = '  VER ANEXO' || CHR(13) || CHR(10) || 'DA NOTA  ' "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  ImprimeDevolucao(1);
  f.Confere({
      {24, 16, "LINHA 1"},
      {25, 16, "LINHA 2"},
      {26, 16, "LINHA 3"},
      {27, 16, ""},
      {28, 16, "VER ANEXO DA NOTA"},
      {74, 9, ""},
  });
}

TEST_F(SorvaneTossin, EntryInvoiceObservationsInPiecesOf122) {
  const QString texto = QString(122, 'A') + QString(8, 'B');
  Executa(
      QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301").arg(texto));
  ImprimeDevolucao(1);
  EXPECT_EQ(f.Texto(24, 16), "");
  EXPECT_EQ(f.Texto(25, 16), QString(122, 'A'));
  EXPECT_EQ(f.Texto(26, 16), "BBBBBBBB");
}

TEST_F(SorvaneTossin, ReferencedInvoicesAtMostFive) {
  const struct {
    int notas;
    int ultimaLinha;  // of the block; 54: none, not even the title
  } casos[] = {{0, 54}, {2, 57}, {7, 60}};
  for (const auto& caso : casos) {
    // The links are removed on every pass, so each case starts from an empty block instead of
    // adding to the last one.
    Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 5");
    for (int n = 0; n < caso.notas; ++n) {
      // NOT EXISTS lets a later pass reuse the outgoing invoices an earlier pass created without a
      // duplicate key.
      Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                      "DATA_EMISSAO) SELECT %1, %2, 1, TO_DATE('2026-11-0%3', 'YYYY-MM-DD') FROM DUAL WHERE NOT EXISTS "
                      "(SELECT 1 FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(210 + n)
                  .arg(910 + n)
                  .arg(n + 1));
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%1, 5, %2)").arg(500 + n).arg(210 + n));
    }
    f.sink.documents.clear();
    ImprimeDevolucao(5);
    EXPECT_EQ(f.Texto(55, 5), caso.notas ? "ENTRADA DEVOLUCAO REFERENTE A:" : "") << caso.notas;
    // The prefix "Nro. 91" matches only the invoices inserted here, numbered 910 onward.
    for (int linha = 56; linha <= 61; ++linha)
      EXPECT_EQ(f.Texto(linha, 5).startsWith("NOTA FISCAL Nro. 91"), linha <= caso.ultimaLinha)
          << caso.notas << "/" << linha;
  }
  // After the last pass, invoice 910, the first one inserted, heads the block.
  EXPECT_EQ(f.Texto(56, 5), "NOTA FISCAL Nro. 910 EMITIDA EM: 01/11/2026");
}

TEST_F(SorvaneTossin, CustomerDocumentCutByKind) {
  const struct {
    const char* tipo;
    const char* documento;
    const char* impresso;
  } casos[] = {{"J", "12345678000195", "12.345.678/0001-95"},
               {"F", "12345678909", "123.456.789-09"},
               {"J", "", "../-"},
               {"F", "", "..-"}};
  for (const auto& caso : casos) {
    // NULLIF turns an empty string into NULL, so the empty cases test a document that is absent
    // rather than blank.
    Executa(QString("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = '%1', CGC = NULLIF('%2', '') WHERE CODIGO_CLIENTE = 10")
                .arg(caso.tipo, caso.documento));
    f.sink.documents.clear();
    ImprimeDevolucao(2);
    EXPECT_EQ(f.Texto(11, 92), caso.impresso) << caso.tipo << caso.documento;
  }
}

TEST_F(SorvaneTossin, EntityDocumentReducedToItsDigitsUnderMethodC) {
  Executa("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_C'");
  // Under METODO_C the document comes from entity 1. Its punctuation is stored, yet it prints in
  // the same form.
  Executa("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = '98.765.432/0001-10' WHERE ID_ENTIDADE = 1");
  ImprimeDevolucao(2);
  EXPECT_EQ(f.Texto(11, 92), "98.765.432/0001-10");
}

TEST_F(SorvaneTossin, NaturalPersonWithoutCarrier) {
  // Return 5 is a natural person with no carrier. The carrier name reads "O PROPRIO" with freight
  // code 2, and the carrier's document and town stay blank.
  ImprimeDevolucao(5);
  f.Confere({
      {11, 5, "78 - JOSE DA SILVA"},
      {11, 92, "123.456.789-09"},
      {48, 5, "O PROPRIO"},
      {48, 89, "2"},
      {48, 120, ""},
      {50, 74, ""},
  });
}

TEST_F(SorvaneTossin, CarrierDocumentWithoutDigitsIsPrintedAsStored) {
  // A value with no digits in it cannot be masked, so it prints unchanged.
  Executa("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = 'ISENTO'");
  ImprimeDevolucao(1);
  EXPECT_EQ(f.Texto(48, 120), "ISENTO");
}

// The property's texts are bound, so a quote in them is printed as stored; a missing value reads "0".
TEST_F(SorvaneTossin, PropertyChosenOnTheFormReplacesTheCustomersAddress) {
  Executa(
      "INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CEP, UF, "
      "INSCRICAO_PRODUTOR) VALUES (9, 'SITIO O''HARA', 'ITU', '13300-000', 'SP', '55.666')");
  // This sets the property to 9, the row inserted just above. Both selected returns then take its
  // address, one page each.
  f.form.IdPropriedadeRural = 9;
  f.Seleciona({1, 5});
  f.Imprime();
  ASSERT_EQ(f.Paginas(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_EQ(f.Texto(13, 5, p), "SITIO O'HARA");
    // The property row has no district, and that position prints "0".
    EXPECT_EQ(f.Texto(13, 81, p), "0");
    EXPECT_EQ(f.Texto(13, 104, p), "13300-000");
    EXPECT_EQ(f.Texto(15, 5, p), "ITU");
    // The property's producer registration replaces the customer's state registration.
    EXPECT_EQ(f.Texto(15, 92, p), "55.666");
  }
}

TEST_F(SorvaneTossin, UnknownPropertyLeavesTheCustomersAddress) {
  // No property row has id 42, so the customer's own address stays.
  f.form.IdPropriedadeRural = 42;
  ImprimeDevolucao(1);
  EXPECT_EQ(f.Texto(13, 5), "RUA A 10");
}

}  // namespace
