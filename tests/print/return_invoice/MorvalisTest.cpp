// The morvalis return invoice: its shorter form through the spooler, every block at its positions, the
// thirteen-row item area, and nothing printed below the volumes line.
#include "ReturnFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Morvalis.h"

#include <gtest/gtest.h>

namespace {

class Morvalis : public ::testing::Test {
 protected:
  void ImprimeDevolucao(int id) {
    f.Seleciona({id});
    f.Imprime(talvo::ImprimeNotaDevolucaoMorvalis);
    ASSERT_EQ(f.Paginas(), 1u);
  }
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  QString Situacao(int id) {
    return f.Valor(QString("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id))
        .toString();
  }

  ReturnFixture f;
};

TEST_F(Morvalis, SixtySixLinesOfOneHundredSixtyColumnsThroughTheSpooler) {
  f.form.RDprint1->UsaGerenciadorImpr = false;
  ImprimeDevolucao(1);
  const rdprint::Document& documento = f.sink.documents[0];
  EXPECT_EQ(documento.lines, 66);
  EXPECT_EQ(documento.columns, 160);
  EXPECT_EQ(documento.lpp, rdprint::Seis);
  EXPECT_EQ(documento.defaultPitch, rdprint::S20cpp);
  EXPECT_TRUE(f.form.RDprint1->UsaGerenciadorImpr);
  EXPECT_EQ(Situacao(1), "I");
}

TEST_F(Morvalis, HeaderItemsTotalsCarrierAndVolumes) {
  Executa("UPDATE TALVO_VEN.PRODUTO SET CLASSIFICACAO_FISCAL = '02013000' WHERE SEQUENCIAL_PRODUTO = 101");
  ImprimeDevolucao(1);
  f.Confere({
      {4, 96, "XX"},
      {4, 128, "000123"},
      {9, 1, "DEVOLUCAO DE VENDA"},
      {9, 52, "2201"},
      {12, 1, "77 - ACOUGUE BOM CORTE"},
      {12, 96, "12.345.678/0001-95"},
      {12, 138, "10/12/2026"},
      {14, 1, "RUA A 10"},
      {14, 83, "CENTRO"},
      {14, 111, "01000-000"},
      {14, 138, "11/12/2026"},
      {16, 1, "SAO PAULO"},
      {16, 68, "3333-4444"},
      {16, 89, "SP"},
      {16, 96, "111222333"},
      {22, 1, " 1001"},
      {22, 9, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"},
      {22, 76, "02013"},
      {22, 84, "000"},
      {22, 93, "KG"},
      {22, 97, " 10,500"},
      {22, 108, "      2,00"},
      {22, 127, "     21,00"},
      {22, 145, "12,0"},
      {23, 1, " 1002"},
      {23, 93, "UNI"},
      {23, 127, "     37,50"},
      {41, 19, "58,50"},
      {41, 50, "7,02"},
      {41, 85, "0,00"},
      {41, 115, "0,00"},
      {41, 140, "58,50"},
      {43, 19, "2,00"},
      {43, 54, "0,00"},
      {43, 85, "0,00"},
      {43, 115, "0,00"},
      {43, 140, "60,50"},
      {46, 2, "TRANSPORTES FRIO LTDA"},
      {46, 73, "1"},
      {46, 79, "ABC1234"},
      {46, 105, "07.123.456/0001-80"},
      {48, 2, "AV C 5"},
      {48, 70, "CAMPINAS"},
      {48, 97, "SP"},
      {48, 105, "999888"},
      {50, 11, "17,5"},
      {50, 20, "CAIXAS"},
      {50, 105, "1.234,500"},
      {50, 138, "   10,500"},
  });
  EXPECT_EQ(f.Estilos(4, 128), rdprint::Expandido);
  EXPECT_EQ(f.Estilos(9, 1), rdprint::Comp17);
  EXPECT_EQ(f.Estilos(46, 79), rdprint::Comp12);
}

// No referenced invoices, no second number, no second item list: the page ends with the volumes line,
// and the quantity of a product row has no column.
TEST_F(Morvalis, NothingBelowTheVolumesLine) {
  Executa("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) VALUES (202, 901, 1)");
  Executa("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (12, 1, 202)");
  ImprimeDevolucao(1);
  for (const rdprint::Placement& p : f.sink.documents[0].pages[0]) {
    EXPECT_LE(p.line, 50) << p.line << "/" << p.column << " " << p.text.toStdString();
    EXPECT_FALSE(p.text.contains("NOTA FISCAL Nro.")) << p.text.toStdString();
  }
  for (int coluna = 60; coluna < 76; ++coluna) EXPECT_EQ(f.Texto(22, coluna), "") << coluna;
}

TEST_F(Morvalis, ProductCodeRightJustifiedToFiveAndNeverCut) {
  // The rows follow the product codes: 123 comes before 1002, 123456 after it.
  for (const auto& [codigo, linha, impresso] : {std::tuple{123, 22, "  123"}, std::tuple{123456, 23, "123456"}}) {
    Executa(QString("UPDATE TALVO_VEN.PRODUTO SET CODIGO_PRODUTO = %1 WHERE SEQUENCIAL_PRODUTO = 101").arg(codigo));
    Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    f.sink.documents.clear();
    ImprimeDevolucao(1);
    EXPECT_EQ(f.Texto(linha, 1), impresso);
  }
}

// A discount starts two columns right of the product description; its value has a column of its own.
TEST_F(Morvalis, DiscountAndAccessoryExpenses) {
  Executa("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (201, 'PR', 5, 12.5)");
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET DESPESAS_ACESSORIAS = 12.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  ImprimeDevolucao(1);
  f.Confere({
      {24, 11, "DESCONTO PROMOCIONAL.....:  5.00%"},
      {24, 135, "     12,50"},
      {43, 85, "12,50"},
      {43, 54, "0,00"},
  });
}

// An observation row prints its lines at column 8 and counts once; the entry invoice's observations
// follow a blank line at column 11 in pieces of 141.
TEST_F(Morvalis, ObservationRowsAndTheEntryInvoicesObservationsPrintInTheirColumns) {
  Executa(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (113, 11, 103, 1)");
  Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
              .arg(QString(141, 'A') + QString(9, 'B')));
  ImprimeDevolucao(1);
  f.Confere({
      {24, 8, "LINHA 1"},
      {25, 8, "LINHA 2"},
      {26, 8, "LINHA 3"},
      {27, 11, ""},
      {28, 11, QString(141, 'A').toUtf8().constData()},
      {29, 11, "BBBBBBBBB"},
  });
}

struct TCasoLimite {
  int itens;
  int observacao;  // characters of the entry invoice's observations, in pieces of 141
  bool recusada;
};

class MorvalisItemArea : public Morvalis, public ::testing::WithParamInterface<TCasoLimite> {};

// Item rows and the pieces of the entry invoice's observations share the 13 rows of lines 22 to 34.
TEST_P(MorvalisItemArea, HoldsThirteenRows) {
  const TCasoLimite caso = GetParam();
  f.DevolucaoComItens(caso.itens, QString(caso.observacao, 'O'));
  f.Seleciona({6});
  if (caso.recusada) {
    EXPECT_THROW(f.Imprime(talvo::ImprimeNotaDevolucaoMorvalis), rtl::EAbort);
    EXPECT_TRUE(f.Mostrou("A nota possui mais itens que o permitido!"));
    EXPECT_EQ(Situacao(6), "A");
    EXPECT_TRUE(f.sink.documents.empty());
  } else {
    f.Imprime(talvo::ImprimeNotaDevolucaoMorvalis);
    EXPECT_EQ(Situacao(6), "I");
    EXPECT_EQ(f.Texto(21 + caso.itens, 1), " 1001");
    EXPECT_EQ(f.Texto(22 + caso.itens, 1), "");
  }
  EXPECT_FALSE(f.form.RDprint1->RelatorioAberto());
}

INSTANTIATE_TEST_SUITE_P(Morvalis, MorvalisItemArea,
                         ::testing::Values(TCasoLimite{13, 0, false}, TCasoLimite{14, 0, true},
                                           TCasoLimite{11, 150, false}, TCasoLimite{12, 150, true}));

}  // namespace
