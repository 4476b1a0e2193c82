// The morvalis standalone invoice: its 66-line form through the spooler, the bills flowing along the
// lines, the thirteen-row item area with whole descriptions, and nothing below the volumes line.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

class Morvalis : public StandaloneFixture {
 protected:
  // This print returns normally. A refusal reaches the caller as EAbort, which only the item-area
  // test catches.
  void Imprime() {
    Seleciona({101});
    talvo::ImprimeNotaAvulsaMorvalis(&form, form.RDprint);
  }
  // `quantos` titles of 30 characters each: "1234567-NN", two blanks, the due date, two blanks, "110,00".
  void Titulos(int quantos) {
    // Title i gets key 300 + i and number 1234567-NN, with NN as two digits. It falls due
    // 15/03/2023 plus i days, is worth 110, and is linked to invoice 101. For example, i = 4 gives
    // 1234567-04, due 19/03/2023.
    Run(QString(
            "DELETE FROM TALVO_FIN.TITULO_RECEBER; DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER;"
            "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
            "SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, VALOR) "
            "SELECT 300 + i, '1234567-' || substr('0' || i, -2), 1, TO_DATE('2023-03-15', 'YYYY-MM-DD') + i, 110 FROM "
            "n;"
            "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "SELECT SEQUENCIAL_TITULO_RECEBER, 101 FROM TALVO_FIN.TITULO_RECEBER")
            .arg(quantos));
    Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");  // the titles keep their numbers
  }
  static QString Titulo(int n) {
    // The printed text of title n, matching the rows that Titulos inserts. It holds only while 15
    // + n stays within March.
    return QString("1234567-%1  %2/03/2023  110,00").arg(n, 2, 10, QChar('0')).arg(15 + n, 2, 10, QChar('0'));
  }
};

TEST_F(Morvalis, SixtySixLinesOfOneHundredSixtyColumnsThroughTheSpooler) {
  // The spooler flag is turned off first to show that the print turns it back on.
  form.RDprint->UsaGerenciadorImpr = false;
  Imprime();
  ASSERT_EQ(sink.documents.size(), 1u);
  const rdprint::Document& d = sink.documents[0];
  // The document has 66 lines of 160 columns, six lines per inch and 20 cpp as its default pitch.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(66, 160, rdprint::Seis, rdprint::S20cpp));
  EXPECT_TRUE(form.RDprint->UsaGerenciadorImpr);
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Morvalis, EveryBlockAtItsPositionAndNothingBelowTheVolumes) {
  Imprime();
  const struct {
    int linha, coluna;
    const char* texto;
  } celulas[] = {
      {4, 96, "XX"},
      {4, 128, "004567"},
      {9, 52, "5.101"},
      {12, 1, "501 - ACOUGUE BOM CORTE"},
      {12, 96, "12.345.678/0001-95"},
      {12, 138, "15/03/2023"},
      {14, 1, "RUA A 10"},
      {14, 83, "CENTRO"},
      {14, 111, "01310-100"},
      {16, 1, "SAO PAULO"},
      {16, 68, "1133334444"},
      {16, 89, "SP"},
      {16, 96, "110042"},
      {18, 1, "123-2  14/04/2023  110,00"},
      {22, 1, "10101"},
      {22, 9, "CONTRAFILÉ"},
      {22, 76, "A"},
      {22, 93, "KG"},
      {22, 108, "   10,0000"},
      {22, 127, "    100,00"},
      {41, 85, "0,00"},
      {41, 115, "0,00"},
      {41, 140, "100,00"},
      {43, 19, "10,00"},
      {43, 50, "0,00"},
      {43, 140, "110,00"},
      {46, 2, "RODOFRIO"},
      {46, 73, "2"},
      {46, 105, "ISENTO"},
  };
  for (const auto& c : celulas)
    EXPECT_EQ(Texto(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << "/" << c.coluna;
  // The invoice number prints with the 12-pitch style bit set.
  EXPECT_EQ(Estilos(4, 128) & rdprint::Comp12, rdprint::Comp12);
  for (const rdprint::Placement& p : sink.documents.at(0).pages.at(0)) EXPECT_LE(p.line, 50) << p.text.toStdString();
}

TEST_F(Morvalis, ForeignCustomerAndFreightBySender) {
  // Customer 20 with freight type 'C' gives a zeroed CNPJ, an ISENTO registration and 0,00 at
  // 43/19.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 20, TIPO_FRETE = 'C'");
  Imprime();
  EXPECT_EQ(Texto(12, 96), "00.000.000/0000-00");
  EXPECT_EQ(Texto(16, 96), "ISENTO");
  EXPECT_EQ(Texto(43, 19), "0,00");
  // One item on line 22, the line after it, then room below: the CIF line on 24 at column 11.
  EXPECT_EQ(Texto(24, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00");
}

TEST_F(Morvalis, BillsFlowAlongTheLines) {
  Titulos(4);
  Imprime();
  EXPECT_EQ(Titulo(1).length(), 30);
  EXPECT_EQ(Texto(18, 1), Titulo(1));
  EXPECT_EQ(Texto(18, 41), Titulo(2));
  EXPECT_EQ(Texto(18, 81), Titulo(3));
  EXPECT_EQ(Texto(18, 121), "") << "30 + 121 > 146";
  EXPECT_EQ(Texto(19, 1), Titulo(4));
}

// The form sets the bills no limit: twelve reach line 21, on the edge of the item area.
TEST_F(Morvalis, BillsAreNotLimited) {
  Titulos(12);
  Imprime();
  EXPECT_EQ(Texto(21, 1), Titulo(10));
  EXPECT_EQ(Texto(21, 81), Titulo(12));
}

TEST_F(Morvalis, ADescriptionIsPrintedWholeUnderTheClassification) {
  const QString descricao = QString(80, 'D');
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1'").arg(descricao));
  Imprime();
  EXPECT_EQ(Texto(22, 9), descricao);
  EXPECT_EQ(Texto(22, 76), "A");
  EXPECT_EQ(Texto(23, 9), "");
}

TEST_F(Morvalis, BodyObservationInTwoPiecesOfOneHundredFifty) {
  // The 310-character observation splits into two rows of 150. The last ten B's are not printed.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(150, 'A') + QString(160, 'B')));
  Imprime();
  EXPECT_EQ(Texto(23, 9), QString(150, 'A'));
  EXPECT_EQ(Texto(24, 9), QString(150, 'B'));
  EXPECT_EQ(Texto(25, 9), "");
}

// Item-area rows: items, body observation rows and the CIF freight line; 13 fit.
struct Area {
  const char* caso;
  int itens;
  int observacao;  // characters of the body observation
  bool cif;        // freight paid by the sender, above 0
  // Whether the print is expected to end with the refusal.
  bool recusada;
};

class MorvalisItemArea : public Morvalis, public ::testing::WithParamInterface<Area> {};

TEST_P(MorvalisItemArea, ThirteenRowsPrintAndFourteenAreRefused) {
  const Area& a = GetParam();
  // The existing items are deleted so that invoice 101 has exactly a.itens rows.
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(101, a.itens);
  // The observation is a.observacao letters O, and the freight type is 'C' when cif is set and 'F'
  // otherwise.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1', TIPO_FRETE = '%2'")
          .arg(QString(a.observacao, 'O'), a.cif ? "C" : "F"));
  bool recusada = false;
  try {
    Imprime();
  } catch (const rtl::EAbort&) {
    recusada = true;
  }
  EXPECT_EQ(recusada, a.recusada);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  if (a.recusada) {
    QStringList mensagens;
    for (const ui::DialogRequest& d : responder.Shown())
      if (d.kind == ui::DialogKind::Message) mensagens << d.text;
    EXPECT_EQ(mensagens, QStringList{"A nota possui mais itens que o permitido!"});
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_TRUE(sink.documents.empty());
  } else {
    EXPECT_EQ(Situacao(101), "I");
    EXPECT_EQ(Texto(21 + a.itens, 9), "XXXXXXXXXX");
  }
}

// Thirteen items fit and fourteen do not. A 160-character observation takes two rows, so 11 items
// fit and 12 do not. The CIF line takes one row, so 12 items fit and 13 do not.
INSTANTIATE_TEST_SUITE_P(Rows, MorvalisItemArea,
                         ::testing::Values(Area{"thirteen items", 13, 0, false, false},
                                           Area{"fourteen items", 14, 0, false, true},
                                           Area{"an observation of two rows", 11, 160, false, false},
                                           Area{"an observation of two rows over the limit", 12, 160, false, true},
                                           Area{"the freight line counts one", 12, 0, true, false},
                                           Area{"the freight line over the limit", 13, 0, true, true}),
                         [](const auto& info) {
                           // Spaces in caso become underscores to form the test name.
                           QString nome = info.param.caso;
                           return nome.replace(' ', '_').toStdString();
                         });

}  // namespace
