// Editions fendris, zendolo and vostrin on one invoice: every block at its positions.
#include "FrameFixture.h"

#include "core/ExportTable.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Fendris.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace talvo;

namespace {

struct Celula {
  int linha;
  int coluna;
  QString texto;
};

using Rotina = void (*)(host::TF_Nota_Faturada*&);

class Editions : public ::testing::Test {
 protected:
  void Imprime(Rotina rotina) {
    f.Seleciona({501});
    rotina(f.form);
    ASSERT_EQ(f.sink.documents.size(), 1u);
  }
  void Confere(const std::vector<Celula>& celulas) {
    for (const Celula& c : celulas) EXPECT_EQ(f.Texto(0, c.linha, c.coluna), c.texto) << c.linha << "/" << c.coluna;
  }
  bool Contem(const QString& texto) {
    for (const rdprint::Placement& p : f.sink.documents.at(0).pages.at(0))
      if (p.text.contains(texto)) return true;
    return false;
  }
  int CelulasNaLinha(int linha, int deColuna) {
    int n = 0;
    for (const rdprint::Placement& p : f.sink.documents.at(0).pages.at(0)) n += p.line == linha && p.column >= deColuna;
    return n;
  }

  FrameFixture f{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
};

QString Direita(const QString& texto, int largura) { return QString(largura - texto.size(), ' ') + texto; }

TEST_F(Editions, FendrisPrintsItsFormAndNumbersTheInvoice) {
  Imprime(ImprimeNotaSaidaFendris);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 100);
  EXPECT_EQ(d.columns, 165);
  EXPECT_EQ(d.lpp, rdprint::Oito);
  EXPECT_EQ(d.defaultPitch, rdprint::S20cpp);
  EXPECT_EQ(f.Estilos(0, 1, 127) & rdprint::Expandido, rdprint::Expandido);
  EXPECT_EQ(f.Estilos(0, 65, 107) & rdprint::Comp12, rdprint::Comp12);
  Confere({
      {1, 127, "000100"},
      {11, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {11, 58, "5.101"},
      {15, 12, "ACOUGUE BOM CORTE LTDA"},
      {15, 110, "12.345.678/0001-95"},
      {15, 149, "15/12/2026"},
      {18, 12, "RUA DAS FLORES 10"},
      {18, 86, "CENTRO"},
      {18, 120, "01001-000"},
      {18, 149, "16/12/2026"},
      {20, 12, "SAO PAULO"},
      {20, 66, "1133334444"},
      {20, 97, "SP"},
      {20, 104, "123456789"},
      // Installments: the first four titles, renumbered with the printed number.
      {23, 59, Direita("100-1", 20)},
      {24, 59, Direita("15/01/2027", 20)},
      {26, 59, Direita("300,00", 20)},
      {23, 139, Direita("100-4", 20)},
      // A product row.
      {32, 11, "   1234"},
      {32, 20, "PICANHA BOVINA RESFRIADA"},
      {32, 79, "    010"},
      {32, 91, "000"},
      {32, 99, "KGS"},
      {32, 109, " 100,00"},
      {32, 124, "     15,00"},
      {32, 145, "  1.500,00"},
      {32, 157, "12,0"},
      {33, 79, ""},
      // Description rows, the body observation and the fiscal observation.
      {41, 20, ""},
      {42, 20, "LOTE 42"},
      {42, 145, "      7,50"},
      {43, 20, "Observacao um"},
      {44, 20, "linha dois"},
      {44, 145, "     25,00"},
      {45, 20, "ICMS CONFORME RICMS"},
      // Totals.
      {58, 23, "1.500,00"},
      {58, 52, "180,00"},
      {58, 83, "0,00"},
      {58, 111, "0,00"},
      {58, 141, "1.500,00"},
      {61, 23, "12,50"},
      {61, 52, "0,00"},
      {61, 83, "0,00"},
      {61, 111, "0,00"},
      {61, 141, "1.512,50"},
      // Carrier and volumes.
      {65, 12, "TRANSPORTES RAPIDO"},
      {65, 102, "C"},
      {65, 107, "ABC1D23"},
      {65, 133, "98765432000110"},
      {67, 12, "AV BRASIL 500"},
      {67, 87, "CAMPINAS"},
      {67, 127, "SP"},
      {67, 133, "987654321"},
      {70, 15, "3"},
      {70, 28, "CAIXAS"},
      {70, 59, "BOI BOM"},
      {70, 120, "510,50"},
      {70, 141, "500,00"},
      {71, 43, "Pedido No. - 9001"},
      // ICMS summary.
      {75, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
      {76, 98, "   5101"},
      {76, 104, "    1.500,00"},
      {76, 117, "ICMS NORMAL DE SAIDA  "},
      {76, 135, "      180,00"},
      {76, 152, "12,00"},
      // Tax price list: three products whose list price is above their unit value.
      {75, 12, "Pauta Fiscal:"},
      {76, 12, "Produto   Valor Pauta"},
      {77, 12, "   1234"},
      {77, 21, "       20,00"},
      {78, 36, "   2345"},
      {78, 45, "       12,00"},
      {78, 60, "   3456"},
      {78, 69, "        9,00"},
      {78, 84, ""},
  });
  EXPECT_FALSE(Contem("100-5"));
  // Nine NCM codes print eight.
  EXPECT_EQ(CelulasNaLinha(82, 97) + CelulasNaLinha(83, 97), 8);
  EXPECT_TRUE(f.Texto(0, 82, 97).contains('-'));
  EXPECT_EQ(f.db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toInt(), 100);
}

TEST_F(Editions, ZendoloPrintsFendrissFormWithItsOwnMoves) {
  Imprime(ImprimeNotaSaidaZendolo);
  Confere({
      {6, 108, "XX"},
      {4, 106, "000100"},
      {1, 127, ""},
      {14, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {14, 58, "5.101"},
      {18, 12, "ACOUGUE BOM CORTE LTDA"},
      {18, 110, "12.345.678/0001-95"},
      {18, 149, "15/12/2026"},
      {21, 12, "RUA DAS FLORES 10"},
      {21, 86, "CENTRO"},
      {21, 120, "01001-000"},
      {20, 149, "16/12/2026"},
      {23, 12, "SAO PAULO"},
      {23, 66, "1133334444"},
      {23, 97, "SP"},
      {23, 104, "123456789"},
      {26, 59, Direita("100-1", 20)},
      {28, 59, Direita("15/01/2027", 20)},
      {29, 59, Direita("300,00", 20)},
      {35, 11, "   1234"},
      {35, 157, "12,0"},
      {61, 23, "1.500,00"},
      {64, 141, "1.512,50"},
      {68, 12, "TRANSPORTES RAPIDO"},
      {68, 99, "C"},
      {68, 104, "ABC1D23"},
      {68, 133, "98765432000110"},
      {71, 12, "AV BRASIL 500"},
      {71, 87, "CAMPINAS"},
      {71, 127, "SP"},
      {71, 133, "987654321"},
      {73, 15, "3"},
      {73, 28, "CAIXAS"},
      {73, 59, "BOI BOM"},
      {73, 120, "510,50"},
      {73, 141, "500,00"},
      {75, 23, "Pedido No. - 9001"},
      {78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
      {79, 98, "   5101"},
      {78, 12, "Pauta Fiscal:"},
      {79, 12, "Produto   Valor Pauta"},
      {80, 12, "   1234"},
      {81, 36, "   2345"},
  });
  EXPECT_EQ(CelulasNaLinha(85, 97) + CelulasNaLinha(86, 97), 8);
}

TEST_F(Editions, VostrinPrintsItsForm) {
  Imprime(ImprimeNotaSaidaVostrin);
  Confere({
      {7, 106, "000100"},
      {13, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {17, 110, "12.345.678/0001-95"},
      {19, 12, "RUA DAS FLORES 10"},
      {19, 86, "CENTRO"},
      {19, 120, "01001-000"},
      {19, 149, "16/12/2026"},
      {22, 104, "123456789"},
      {25, 59, Direita("100-1", 20)},
      {27, 59, Direita("15/01/2027", 20)},
      {28, 59, Direita("300,00", 20)},
      {34, 10, "   1234"},
      {34, 20, "PICANHA BOVINA RESFRIADA"},
      {34, 79, "    010"},
      {34, 91, "000"},
      {34, 98, "KGS"},
      {34, 109, " 100,00"},
      {34, 115, "     15,00"},
      {34, 143, "  1.500,00"},
      {34, 156, "12,0"},
      {44, 20, "LOTE 42"},
      {44, 145, "      7,50"},
      {60, 23, "1.500,00"},
      {60, 52, "180,00"},
      {60, 83, "200,00"},
      {60, 111, "24,00"},
      {60, 141, "1.500,00"},
      {63, 23, "12,50"},
      {63, 141, "1.512,50"},
      // The driver instead of the carrier.
      {67, 12, "JOAO MOTORISTA"},
      {67, 133, "123.456.789-01"},
      {67, 99, "C"},
      {67, 104, "ABC1D23"},
      {72, 15, "3"},
      {72, 45, "CAIXAS"},
      {72, 125, "510,50"},
      {72, 145, "500,00"},
      {76, 10, "Pedido No. - 9001"},
      {78, 12, "Pauta Fiscal:"},
      {79, 12, "Produto   Valor Pauta"},
      {80, 12, "   1234"},
      {81, 36, "   2345"},
  });
  EXPECT_FALSE(Contem("TRANSPORTES RAPIDO"));
  EXPECT_FALSE(Contem("BOI BOM"));
  EXPECT_FALSE(Contem("Nat. Op."));
  EXPECT_EQ(CelulasNaLinha(82, 97) + CelulasNaLinha(83, 97), 0);
}

TEST(EditionCases, CustomerDocumentByPersonType) {
  struct Caso {
    const char* tipo;
    const char* cgc;
    QString documento;
    QString inscricao;
  };
  const Caso casos[] = {
      {"E", "12345678000195", "00.000.000/0000-00", "ISENTO"},
      {"F", "12345678901", "123.456.789-01", "123456789"},
      {"F", "ISENTO", "ISENTO", "123456789"},  // nothing to cut: as stored
      {"J", "", "", "123456789"},
      // Stored punctuation: the document is cut from its digits.
      {"J", "12.345.678/0001-95", "12.345.678/0001-95", "123456789"},
      {"F", "987.654.321-00", "987.654.321-00", "123456789"},
  };
  for (const Caso& caso : casos) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
    g.db.RunScript(QString("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = '%1', CGC = '%2'").arg(caso.tipo, caso.cgc));
    g.Seleciona({501});
    ImprimeNotaSaidaFendris(g.form);
    EXPECT_EQ(g.Texto(0, 15, 110), caso.documento) << caso.tipo << caso.cgc;
    EXPECT_EQ(g.Texto(0, 20, 104), caso.inscricao) << caso.tipo;
  }
}

TEST_F(Editions, SuframaCustomerWithinItsValidity) {
  f.db.RunScript("UPDATE TALVO_FIN.CLIENTE SET VALIDA_SUFRAMA = 1");
  Imprime(ImprimeNotaSaidaFendris);
  Confere({{32, 157, ""}, {76, 12, "CADASTRO SUFRAMA Nº 200400500"}, {75, 97, ""}, {75, 12, ""}, {77, 12, ""}});
  EXPECT_EQ(CelulasNaLinha(82, 97) + CelulasNaLinha(83, 97), 8);
}

TEST_F(Editions, SuframaOutOfItsValidityIsIgnored) {
  f.db.RunScript(
      "UPDATE TALVO_FIN.CLIENTE SET VALIDA_SUFRAMA = 1, DATA_VALIDADE_SUFRAMA = TO_DATE('2026-01-01', 'YYYY-MM-DD')");
  Imprime(ImprimeNotaSaidaFendris);
  Confere({{32, 157, "12,0"}, {76, 12, "Produto   Valor Pauta"}});
}

TEST(EditionCases, SuframaIsValidUpToItsLastDayInclusive) {
  // The invoice is issued on day 46371.
  for (const auto& [validade, valido] : {std::pair{46371, true}, std::pair{46370, false}}) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
    g.db.RunScript(
        QString("UPDATE TALVO_FIN.CLIENTE SET VALIDA_SUFRAMA = 1, DATA_VALIDADE_SUFRAMA = %1").arg(validade));
    g.Seleciona({501});
    ImprimeNotaSaidaFendris(g.form);
    EXPECT_EQ(g.Texto(0, 76, 12) == "CADASTRO SUFRAMA Nº 200400500", valido) << validade;
    EXPECT_EQ(g.Texto(0, 75, 12).isEmpty(), valido) << validade;  // the tax price list otherwise
  }
}

TEST(EditionCases, ATaxPriceEqualToTheUnitValueIsNotListed) {
  // Product 4 sells at 5: its reference price enters the list only above that.
  for (const auto& [preco, listado] : {std::pair{"5", false}, std::pair{"5.01", true}}) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
    g.db.RunScript(QString("UPDATE TALVO_VEN.ITEM_PRECO SET PRECO = %1 WHERE SEQUENCIAL_PRODUTO = 4").arg(preco));
    g.Seleciona({501});
    ImprimeNotaSaidaFendris(g.form);
    EXPECT_EQ(g.Texto(0, 78, 84).trimmed(), listado ? "4567" : "") << preco;
  }
}

TEST(EditionCases, AProductOnSeveralRowsIsListedByEachRowsUnitValue) {
  // Products 1 (list price 20) and 2 (12) again, at 25 and at 11: only the second row enters the list.
  FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
  g.db.RunScript(
      "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
      " SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM)"
      " VALUES (13, 501, 1, 'PICANHA', 1, 1, 25, 25), (14, 501, 2, 'ALCATRA', 1, 1, 11, 11)");
  g.Seleciona({501});
  ImprimeNotaSaidaFendris(g.form);
  QStringList lista;
  for (const rdprint::Placement& p : g.sink.documents.at(0).pages.at(0))
    if (p.line >= 77 && p.line <= 81 && p.column < 97)
      lista << QString("%1/%2 %3").arg(p.line).arg(p.column).arg(p.text.trimmed());
  EXPECT_EQ(lista, QStringList({"77/12 1234", "77/21 20,00", "78/36 2345", "78/45 12,00", "78/60 3456", "78/69 9,00",
                                "78/84 2345", "78/93 12,00"}));
}

TEST(EditionCases, TheNcmLegendHoldsEightCodesAndNoNinthAnywhere) {
  static const QRegularExpression codigo("^[A-Z]-\\d{8}$");
  // Nine products of nine classifications, then eight.
  for (const auto& [remove, esperados] :
       {std::pair{"", 8},
        std::pair{"DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 9", 8},
        std::pair{"DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO IN (8, 9)", 7}}) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
    g.db.RunScript(remove);
    g.Seleciona({501});
    ImprimeNotaSaidaFendris(g.form);
    int codigos = 0;
    for (const rdprint::Placement& p : g.sink.documents.at(0).pages.at(0)) codigos += codigo.match(p.text).hasMatch();
    EXPECT_EQ(codigos, esperados) << remove;
    EXPECT_EQ(g.Texto(0, 83, 145).isEmpty(), esperados < 8) << remove;
  }
}

TEST(EditionCases, LowerBlockByBaseAndState) {
  struct Caso {
    const char* ajuste;
    QString resumo;
    QString pauta;
  };
  const Caso casos[] = {
      {"UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 10", "", "Pauta Fiscal:"},
      {"UPDATE TALVO_FIN.CLIENTE SET UF = NULL", "", ""},
      {"DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA", "", "Pauta Fiscal:"},
  };
  for (const Caso& caso : casos) {
    FrameFixture g{TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql"};
    g.db.RunScript(caso.ajuste);
    g.Seleciona({501});
    ImprimeNotaSaidaFendris(g.form);
    EXPECT_EQ(g.Texto(0, 75, 97), caso.resumo) << caso.ajuste;
    EXPECT_EQ(g.Texto(0, 75, 12), caso.pauta) << caso.ajuste;
  }
}

TEST_F(Editions, MoreThanTwentyItemLinesAreRefused) {
  for (int i = 0; i < 7; ++i)
    f.db.RunScript(
        QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                " DESCRICAO) VALUES (%1, 501, 'LINHA')")
            .arg(100 + i));
  f.Seleciona({501});
  EXPECT_THROW(ImprimeNotaSaidaFendris(f.form), rtl::EAbort);
  EXPECT_EQ(f.db.Value("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toString(), "A");
  // Refused before its number: none is taken and the invoice does not come out.
  EXPECT_TRUE(f.db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").isNull());
  EXPECT_TRUE(f.sink.documents.empty());
}

TEST_F(Editions, ExportsAreRowsOfTheTableWithTheirOrdinals) {
  struct {
    const char* nome;
    int ordinal;
  } linhas[] = {{"ex_ImpressaoNotaSaidaFendris", 21},
                {"ex_impressao_nota_saida_zendolo", 23},
                {"ex_impressao_nota_saida_vostrin", 16}};
  for (const auto& l : linhas) {
    const ExportRow* linha = FindExport(l.nome);
    ASSERT_NE(linha, nullptr) << l.nome;
    EXPECT_EQ(linha->ordinal, l.ordinal) << l.nome;
  }
  // The row's entry is the export the host binds: it prints.
  f.Seleciona({501});
  reinterpret_cast<Rotina>(FindExport("ex_ImpressaoNotaSaidaFendris")->entry)(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 1, 127), "000100");
}

}  // namespace
