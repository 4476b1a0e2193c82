// The first form through edition sorvane tossin: the item-area limit, the write-back, the report on every
// path, and the positions of each block.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class SorvaneTossin : public StandaloneFixture {
 protected:
  // Unlike Recusada, this lets rtl::EAbort propagate, so tests that use it expect the call to
  // finish.
  void Imprime(std::initializer_list<int> chaves) {
    Seleciona(chaves);
    talvo::ImprimeNotaAvulsaSorvaneTossin(&form, form.RDprint);
  }
  bool Recusada(std::initializer_list<int> chaves) {
    try {
      Imprime(chaves);
    } catch (const rtl::EAbort&) {
      return true;
    }
    return false;
  }
  // Only Message-kind dialogs are kept, so other dialogs the call shows do not enter the
  // comparison.
  QStringList Mensagens() {
    QStringList textos;
    for (const auto& d : responder.Shown())
      if (d.kind == ui::DialogKind::Message) textos << d.text;
    return textos;
  }
};

// Item-area rows: items, description continuation rows, body observation rows and the CIF freight line.
struct Area {
  const char* caso;
  int curtas;      // items of one row
  // Each long item is inserted with only a key, the invoice and a description of 51 characters,
  // one more than a row of fifty.
  int longas;      // items of 51 characters: two rows
  int observacao;  // characters of the body observation
  bool cif;        // freight paid by the sender, above 0
  bool recusada;
};

class ItemArea : public SorvaneTossin, public ::testing::WithParamInterface<Area> {};

TEST_P(ItemArea, TwentyRowsPrintAndTwentyOneAreRefused) {
  const Area& a = GetParam();
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(101, a.curtas);
  if (a.longas)
    Run(QString("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "DESCRICAO) VALUES (900001, 101, '%1')")
            .arg(QString(51, 'L')));
  // Unlike the edition-sorvane test, an observation of 0 characters is written as an empty string,
  // not NULL.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1', TIPO_FRETE = '%2'")
          .arg(QString(a.observacao, 'O'), a.cif ? "C" : "F"));

  EXPECT_EQ(Recusada({101}), a.recusada);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  if (a.recusada) {
    EXPECT_EQ(Mensagens(), QStringList{"A nota possui mais itens que o permitido!"});
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_TRUE(sink.documents.empty()) << "nothing of the call was written back: the report is discarded";
  } else {
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Situacao(101), "I");
    ASSERT_EQ(sink.documents.size(), 1u);
  }
}

// Worked rows: 18 short items plus a long one make twenty and pass; 19 plus a long one make 21 and
// are refused. An observation of 123 characters counts as two rows. 19 items plus the freight line
// make twenty.
INSTANTIATE_TEST_SUITE_P(Rows, ItemArea,
                         ::testing::Values(Area{"twenty items", 20, 0, 0, false, false},
                                           Area{"twenty-one items", 21, 0, 0, false, true},
                                           Area{"a long description counts two", 18, 1, 0, false, false},
                                           Area{"a long description over the limit", 19, 1, 0, false, true},
                                           Area{"a long observation counts two", 18, 0, 123, false, false},
                                           Area{"a long observation over the limit", 19, 0, 123, false, true},
                                           Area{"the freight line counts one", 19, 0, 0, true, false},
                                           Area{"the freight line over the limit", 20, 0, 0, true, true}),
                         [](const auto& info) {
                           // Spaces and hyphens become underscores in the parameter names gtest
                           // reports.
                           QString nome = info.param.caso;
                           return nome.replace(' ', '_').replace('-', '_').toStdString();
                         });

TEST_F(SorvaneTossin, FreightLineOnlyWhenTheSenderPaysAFreight) {
  // With the fixture's freight of 10,00 and TIPO_FRETE 'C', the clause prints under the single
  // item.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C'");
  Imprime({101});
  // One item on line 22, the empty line, then room below the observations: the freight line on 24.
  EXPECT_EQ(Texto(24, 16), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00");
  EXPECT_EQ(Texto(45, 21), "0,00");

  sink.documents.clear();
  // SITUACAO goes back to 'A' so the second call is again a first print. FRETE 0 alone then
  // decides that no freight line appears.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = 0, SITUACAO = 'A'");
  Imprime({101});
  EXPECT_EQ(Texto(24, 16), "");
}

// The body and ICMS observations print after one empty line under the items, and the CIF freight line
// right under them: the page of the invoice without observations with its freight line moved and the
// two observations added, and nothing else.
TEST_F(SorvaneTossin, ObservationsAfterOneEmptyLineUnderTheItems) {
  // An ICMS group with a row for the destination region of SP and tax situation '000' is linked to
  // the product and the item. Its observation is set only later, before the last print.
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 2, 1, '000');"
      "UPDATE TALVO_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1;"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_SITUACAO_TRIBUTARIA = '000';"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C'");
  const auto semHora = [](QStringList pagina) {
    pagina.removeIf([](const QString& c) { return c.startsWith("15/123 "); });
    return pagina;
  };
  // The first print renumbers the titles after the invoice; the page of the next is the reference.
  Imprime({101});
  sink.documents.clear();
  Imprime({101});
  QStringList esperada = semHora(PaginaEstilos(0));
  const QString cif = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00";
  const QStringList frete = esperada.filter(QRegularExpression("^24/016 .* " + QRegularExpression::escape(cif) + "$"));
  ASSERT_EQ(frete.size(), 1) << "one item on line 22, the empty line, the freight line on 24";
  const QString estilo = frete[0].section(' ', 1, 1);
  esperada.removeOne(frete[0]);
  // The expected page moves freight from 24 to 26, and the body observation and the ICMS
  // observation take 24 and 25.
  esperada << "24/016 " + estilo + " ENTREGA IMEDIATA"
           << "25/016 " + estilo + " ICMS DIFERIDO"
           << "26/016 " + estilo + " " + cif;
  esperada.sort();

  sink.documents.clear();
  Run("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO';"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA IMEDIATA'");
  Imprime({101});
  EXPECT_EQ(semHora(PaginaEstilos(0)), esperada) << Diferencas(semHora(PaginaEstilos(0)), esperada);
}

TEST_F(SorvaneTossin, WriteBackRenumbersTheTitlesAndSetsTheCompanysSequence) {
  Imprime({101});
  EXPECT_EQ(Situacao(101), "I");
  // Title 301 is the fixture's title "123-2". Its prefix becomes the invoice number 4567.
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "4567-2");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
}

TEST_F(SorvaneTossin, TheCompanysLastNumberIsOnlyEverRaised) {
  // 5000 is above the invoice number 4567, so the sequence stays at 5000.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 5000 WHERE CODIGO_EMPRESA = 1");
  Imprime({101});
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 5000);
}

TEST_F(SorvaneTossin, AnInvoicePrintedBeforePrintsAgainAndWritesNothing) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  Imprime({101});
  EXPECT_EQ(Texto(3, 120), "004567");
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "123-2");
  // The reprint leaves the title as "123-2" and the company's sequence at 4000.
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

TEST_F(SorvaneTossin, AnInvoiceWithoutANumberIsRefusedAndNothingIsWritten) {
  // Both NULL and 0 count as no number. Each is refused without marking the invoice or touching
  // the sequence.
  for (const char* numero : {"NULL", "0"}) {
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = %1").arg(numero));
    EXPECT_TRUE(Recusada({101})) << numero;
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_EQ(Sequencia(1).toInt(), 4000);
    EXPECT_FALSE(form.RDprint->RelatorioAberto());
  }
  EXPECT_TRUE(sink.documents.empty());
}

TEST_F(SorvaneTossin, CancelledPrinterDialogEndsTheCallBeforeAnythingIsWritten) {
  // The queued mrCancel answers the printer dialog, which ends the call with rtl::EAbort.
  responder.QueueResult(ui::mrCancel);
  EXPECT_TRUE(Recusada({101}));
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

TEST_F(SorvaneTossin, ARefusalAfterAnInvoiceWrittenBackClosesTheReport) {
  // Invoice 102 carries 21 items. Invoice 101 is written back and its page kept, then 102 is
  // refused.
  Nota(102, 4568);
  Itens(102, 21);
  EXPECT_TRUE(Recusada({101, 102}));
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Situacao(102), "A");
  // The sequence holds 101's number; 102's number, 4568, never reaches it.
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Texto(3, 120), "004567");
}

TEST_F(SorvaneTossin, TwoInvoicesTwoPagesOneReport) {
  Nota(102, 4568);
  Imprime({101, 102});
  ASSERT_EQ(sink.documents.size(), 1u);
  ASSERT_EQ(sink.documents[0].pages.size(), 2u);
  // Page 0 holds invoice 101 and page 1 holds 102.
  EXPECT_EQ(Texto(3, 120, 0) + Texto(3, 120, 1), "004567004568");
  EXPECT_EQ(Sequencia(1).toInt(), 4568);
}

TEST_F(SorvaneTossin, AnEmptySelectionOpensAndClosesTheReport) {
  Imprime({});
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

TEST_F(SorvaneTossin, FiveBillsPrintTheSixthDoesNot) {
  // Six titles are linked to invoice 101. Title i has number "1-i", is due i days after 15/03/2023
  // and is worth i * 10.
  Run("DELETE FROM TALVO_FIN.TITULO_RECEBER; DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER;"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) SELECT 300 + i, '1-' || i, 1, TO_DATE('2023-03-15', 'YYYY-MM-DD') + i, i * 10 FROM n;"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "SELECT SEQUENCIAL_TITULO_RECEBER, 101 FROM TALVO_FIN.TITULO_RECEBER");
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");  // the titles keep their numbers
  Imprime({101});
  const struct {
    int linha, coluna;
    const char* texto;
  } celulas[] = {
      {17, 12, "1-1"},         {17, 38, "16/03/2023"}, {17, 57, "     10,00"}, {17, 79, "1-2"},
      {18, 12, "1-3"},         {18, 79, "1-4"},        {19, 79, "1-5"},        {19, 104, "20/03/2023"},
      {19, 123, "     50,00"}, {19, 12, ""},           {19, 38, ""},           {19, 57, ""},
  };
  for (const auto& c : celulas) EXPECT_EQ(Texto(c.linha, c.coluna), c.texto) << c.linha << "/" << c.coluna;
  for (const rdprint::Placement& p : sink.documents.at(0).pages.at(0)) EXPECT_NE(p.text, "1-6");
}

TEST_F(SorvaneTossin, CustomerTaxIdByKindOfPerson) {
  const struct {
    int cliente;
    const char* documento;
    const char* inscricao;
  } casos[] = {
      {10, "12.345.678/0001-95", "110042"},
      {30, "123.456.789-09", "9988"},
      {20, "00.000.000/0000-00", "ISENTO"},
  };
  for (const auto& c : casos) {
    sink.documents.clear();
    // SITUACAO 'I' keeps each pass a reprint, so the customer can be swapped without any
    // write-back.
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = %1, SITUACAO = 'I'").arg(c.cliente));
    Imprime({101});
    EXPECT_EQ(Texto(11, 92), c.documento) << c.cliente;
    EXPECT_EQ(Texto(15, 92), c.inscricao) << c.cliente;
  }
}

TEST_F(SorvaneTossin, ACarrierDocumentWithoutDigitsPrintsAsStored) {
  Imprime({101});
  EXPECT_EQ(Texto(48, 5), "RODOFRIO");
  EXPECT_EQ(Texto(48, 120), "ISENTO");
}

TEST_F(SorvaneTossin, DescriptionsInRowsOfFiftyUpToTwoHundredCharacters) {
  QString descricao;
  // 250 characters that cycle through the letters a to z, so each row of fifty is distinct.
  for (int i = 0; i < 250; ++i) descricao += QChar('a' + i % 26);
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1'").arg(descricao));
  Imprime({101});
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Texto(22 + row, 16), descricao.mid(50 * row, 50)) << row;
  EXPECT_EQ(Texto(26, 16), "");
  // The receipt stub's item line, at 72/17, prints only the first row of the description.
  EXPECT_EQ(Texto(72, 17), descricao.left(50));
}

TEST_F(SorvaneTossin, ProducerLineByCompany) {
  QTemporaryDir pasta;
  const QString ini = pasta.filePath("edicoes.ini");
  {
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[sorvane_tossin]\nProdutorEmpresa2=FRIGORÍFICO DA FILIAL S.A.\n");
  }
  qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  const struct {
    int empresa;
    const char* linha55;
    const char* linha56;
    int observacao;
  } casos[] = {
      {1, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234", "ENTREGA NA DOCA 4", 56},
      {2, "MERCADORIA PRODUZIDA POR FRIGORÍFICO DA FILIAL S", ".A. SIF 2871", 57},
      {3, "", "", 24},  // no inspection number: the observations follow the item area
  };
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_ADICIONAIS = 'ENTREGA NA DOCA 4'");
  for (const auto& c : casos) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1").arg(c.empresa));
    Imprime({101});
    EXPECT_EQ(Texto(55, 5), c.linha55) << c.empresa;
    EXPECT_EQ(Texto(56, 5), c.linha56) << c.empresa;
    EXPECT_EQ(Texto(c.observacao, 5), "ENTREGA NA DOCA 4") << c.empresa;
  }
  // A plant whose name the settings lack prints no producer line; the observations keep line 55.
  sink.documents.clear();
  // An empty value gives the edition no settings file, so company 2 has no producer name.
  qputenv("TALVO_EDITION_SETTINGS", "");
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2");
  Imprime({101});
  EXPECT_EQ(Texto(55, 5), "ENTREGA NA DOCA 4");
  qunsetenv("TALVO_EDITION_SETTINGS");
}

TEST_F(SorvaneTossin, EveryBlockAtItsPosition) {
  Imprime({101});
  const struct {
    int linha, coluna;
    const char* texto;
  } celulas[] = {
      {3, 87, "XX"},
      {3, 120, "004567"},
      {8, 48, "5.101"},
      {11, 5, "501 - ACOUGUE BOM CORTE"},
      {11, 123, "15/03/2023"},
      {13, 5, "RUA A 10"},
      {13, 81, "CENTRO"},
      {13, 104, "01310-100"},
      {15, 5, "SAO PAULO"},
      {15, 61, "1133334444"},
      {15, 83, "SP"},
      {22, 6, "  10101"},
      {22, 16, "CONTRAFILE"},
      {22, 68, "    010"},
      {22, 82, "KG"},
      {22, 104, "     10,0000"},
      {22, 122, "    100,00"},
      {43, 126, "100,00"},
      {45, 21, "10,00"},
      {45, 46, "0,00"},
      {45, 126, "110,00"},
      {48, 89, "2"},
      {55, 54, "   5101"},
      {55, 63, "      100,00"},
      {55, 76, "TRIBUTADA INTEGRALME  "},
      {55, 95, "       12,00"},
      {55, 111, "12,00"},
      {62, 54, "A-0201.30.00"},
      {66, 36, "Cliente: 501 - ACOUGUE BOM CORTE"},
      {66, 90, "Valor Total: 110,00"},
      {66, 118, "004567"},
      {70, 11, "501 - ACOUGUE BOM CORTE"},
      {70, 75, "004567"},
      {72, 9, "  10101"},
      {72, 122, "    100,00"},
  };
  for (const auto& c : celulas) EXPECT_EQ(Texto(c.linha, c.coluna), c.texto) << c.linha << "/" << c.coluna;
  // The invoice number's style must have bit 32 set.
  EXPECT_EQ(Estilos(3, 120) & 32, 32);
  EXPECT_FALSE(Texto(15, 123).isEmpty()) << "the time of the print";
}

}  // namespace
