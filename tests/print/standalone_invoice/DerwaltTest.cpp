// Edition derwalt: its own statements, no printer dialog, the titles two to a line, the items and the
// ICMS observations run on over pages, the report always closed, the plain write-back.
#include "StandaloneFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

namespace {

using Celulas = std::vector<StandaloneFixture::Celula>;

void Junta(Celulas& a, const Celulas& b) { a.insert(a.end(), b.begin(), b.end()); }

// Right-justified to a width.
QString AlinhaDireita(const QString& texto, int largura) { return texto.rightJustified(largura); }

class Derwalt : public StandaloneFixture {
 protected:
  Derwalt() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO')");
  }
  void Imprime(std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    talvo::ImprimeNotaAvulsaDerwalt(&form, form.RDprint);
  }
  static int Simples() { return rdprint::PitchBit(rdprint::S17cpp); }
  std::size_t Paginas() const { return sink.documents.at(0).pages.size(); }

  Celulas Cabecalho(std::size_t pagina, int natureza = 25) const {
    const QString hora = Texto(14, 126, pagina);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(hora).hasMatch()) << hora.toStdString();
    return {{2, 90, "X"},
            {3, 124, "4567"},
            {7, 2, QString("VENDA DE PRODUCAO DO ESTABELECIMENTO").left(natureza)},
            {7, 47, " 5101"},
            {10, 2, "ACOUGUE BOM CORTE"},
            {10, 90, "12.345.678/0001-95"},
            {10, 125, "15/03/2023"},
            {12, 2, " "},
            {14, 84, "SP"},
            {14, 126, hora}};
  }
  static Celulas Fechamento() {
    return {{42, 10, AlinhaDireita("100,00", 15)},
            {42, 35, AlinhaDireita("12,00", 15)},
            {42, 72, "0,00"},
            {42, 99, "0,00"},
            {42, 114, AlinhaDireita("100,00", 21)},
            {44, 10, AlinhaDireita("10,00", 15)},
            {44, 72, "0,00"},
            {44, 91, AlinhaDireita("0,00", 12)},
            {44, 114, AlinhaDireita("110,00", 21)},
            {47, 2, "RODOFRIO"},
            {47, 81, "2"},
            {47, 107, "ISENTO"},
            {49, 2, " "},
            {51, 103, "    0,000"},
            {51, 126, "    0,000"},
            {63, 124, "4567"}};
  }
  static Celulas Titulo() { return {{17, 2, "123-2"}, {17, 24, "14/04/2023"}, {17, 44, AlinhaDireita("110,00", 21)}}; }
  // An item of the fixture's helper: no code, a description of X, worth 1.
  static Celulas Item(int linha) {
    return {{linha, 10, "XXXXXXXXXX"},
            {linha, 74, "KG"},
            {linha, 84, "  0,00"},
            {linha, 95, AlinhaDireita("0,00", 12)},
            {linha, 115, AlinhaDireita("1,00", 14)},
            {linha, 132, "   0%"}};
  }
};

TEST_F(Derwalt, OneInvoiceWithoutDialogWrittenBackPlainly) {
  Imprime();
  EXPECT_TRUE(responder.Shown().empty()) << "no dialog of any kind";
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(sink.documents[0].lines, 66);
  EXPECT_EQ(sink.documents[0].columns, 140);
  EXPECT_EQ(sink.documents[0].defaultPitch, rdprint::S17cpp);
  Celulas c = Cabecalho(0);
  Junta(c, Titulo());
  Junta(c, {{21, 1, "   10101"},
            {21, 10, "CONTRAFILE"},
            {21, 62, "A"},
            {21, 74, "KG"},
            {21, 84, " 10,00"},
            {21, 95, AlinhaDireita("10,00", 12)},
            {21, 115, AlinhaDireita("100,00", 14)},
            {21, 132, "   0%"}});
  Junta(c, Fechamento());
  EXPECT_EQ(Pagina(0, Simples()), Pagina(c)) << Diferencas(Pagina(0, Simples()), Pagina(c));
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 4000) << "the sequence is not touched";
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "123-2");
}

TEST_F(Derwalt, TheRateColumnPrintsAnEmptyZeroOrWholeRate) {
  struct Caso {
    const char* taxa;
    const char* texto;
  };
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  for (const Caso& caso : {Caso{"NULL", "    %"}, Caso{"0", "   0%"}, Caso{"12", "  12%"}}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ICMS = %1").arg(caso.taxa));
    Imprime();
    EXPECT_EQ(Texto(21, 132), caso.texto) << caso.taxa;
  }
}

// Titles of two months print in the order of their dates, not of their texts.
TEST_F(Derwalt, TitlesInDateOrderTwoToALine) {
  Run("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('2023-04-05', 'YYYY-MM-DD');"
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) VALUES (302, '123-1', 1, TO_DATE('2023-03-20', 'YYYY-MM-DD'), 50), "
      "(303, '123-3', 1, TO_DATE('2023-05-02', 'YYYY-MM-DD'), 60);"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "VALUES (302, 101), (303, 101)");
  Imprime();
  EXPECT_EQ(Texto(17, 2) + " " + Texto(17, 24), "123-1 20/03/2023");
  EXPECT_EQ(Texto(17, 70) + " " + Texto(17, 89), "123-2 05/04/2023");
  EXPECT_EQ(Texto(18, 2) + " " + Texto(18, 24), "123-3 02/05/2023");
  EXPECT_EQ(Texto(18, 108), "");
}

// Fourteen rows fill the first page; a fifteenth leaves it with the carry line and comes under the total
// brought in on line 20 of the next, whose head takes thirty characters of the nature.
TEST_F(Derwalt, FourteenRowsFitTheFifteenthRunsOn) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'; DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO;"
      "DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER");
  for (int n : {14, 15}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Itens(101, n);
    Imprime();
    ASSERT_EQ(Paginas(), std::size_t(n - 13));
    Celulas um = Cabecalho(0);
    for (int i = 0; i < 14; ++i) Junta(um, Item(21 + i));
    if (n == 14) {
      Junta(um, Fechamento());
      EXPECT_EQ(Pagina(0, Simples()), Pagina(um)) << Diferencas(Pagina(0, Simples()), Pagina(um));
      continue;
    }
    um.push_back({36, 28, "A TRANSPORTAR....    14,00"});
    for (int linha : {42, 44})
      for (int coluna : {14, 40, 63, 93, 123}) um.push_back({linha, coluna, "******"});
    Junta(um, {{47, 6, QString(16, '*')},
               {47, 82, "***"},
               {47, 102, "***"},
               {47, 87, QString(8, '*')},
               {47, 114, QString(8, '*')},
               {49, 6, QString(16, '*')},
               {49, 65, QString(16, '*')},
               {49, 102, "***"},
               {49, 114, QString(9, '*')},
               {51, 6, "***"},
               {51, 28, "*****"},
               {51, 103, QString(7, '*')},
               {51, 127, QString(7, '*')},
               {63, 124, "4567"}});
    EXPECT_EQ(Pagina(0, Simples()), Pagina(um)) << Diferencas(Pagina(0, Simples()), Pagina(um));
    Celulas dois = Cabecalho(1, 30);
    dois.push_back({20, 10, "DE TRANSPORTE .....  14,00"});
    Junta(dois, Item(21));
    Junta(dois, Fechamento());
    EXPECT_EQ(Pagina(1, Simples()), Pagina(dois)) << Diferencas(Pagina(1, Simples()), Pagina(dois));
  }
}

// Ten items and four short observations count fourteen rows beforehand but take eighteen lines: the page
// is left once the area is full, so no row runs below it into the body observation.
TEST_F(Derwalt, ObservationsBeyondTheCountStillChangeThePage) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'; DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO;"
      "INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "UPDATE TALVO_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1;"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 4) "
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) SELECT 1, 2, 1, '000', 'OBSERVACAO ' || i FROM n");
  Itens(101, 9);
  // Coded, so that the items come before the observations.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = SEQUENCIAL_ITEM_NOTA_SERVICO - 101000");
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
      "DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, VALOR_TOTAL) VALUES (1, 101, 10101, 'CONTRAFILE', '000', 5)");
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  std::vector<int> observacoes;
  for (std::size_t p = 0; p < 2; ++p)
    for (const rdprint::Placement& c : sink.documents[0].pages[p]) {
      if (c.column != 7 || !c.text.startsWith("OBSERVACAO")) continue;
      observacoes.push_back(int(p) * 100 + c.line);
      EXPECT_EQ(c.styles, rdprint::Comp17);
    }
  // Rows 11 and 12 are the first observation's blank line and text, 13 and 14 the second's: its text
  // opens the next page.
  EXPECT_EQ(observacoes, (std::vector<int>{32, 121, 123, 125}));
  EXPECT_EQ(Texto(35, 28), "A TRANSPORTAR....    14,00");
  EXPECT_EQ(Texto(20, 10, 1), "DE TRANSPORTE .....  14,00");
}

TEST_F(Derwalt, OfficeControlledFormsPrintTheInvoicesOwnNumber) {
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1; UPDATE TALVO_MAT.NOTA_SAIDA SET SERIE = '1'");
  Nota(102, 1234567);
  Imprime({101, 102});
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(3, 124, 0), "4567");
  EXPECT_EQ(Texto(3, 124, 1), "234567") << "its last six digits";
  EXPECT_EQ(Texto(63, 124, 1), "234567");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SERIE = 'U'").toInt(), 2);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 102").toInt(), 1234567);
}

// An invoice printed before, or not standalone, is printed and marked again.
TEST_F(Derwalt, EverySelectedInvoiceIsPrintedAndMarked) {
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET ORIGEM = NULL, SITUACAO = 'I', SERIE = '1' WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  Imprime({101, 102});
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(3, 124, 1), "4568");
  EXPECT_EQ(Situacao(101) + Situacao(102), "II");
}

// The second invoice fails: the report of the first is closed and comes out, the first stays marked,
// and the failure goes on to the host.
TEST_F(Derwalt, AFailureOnTheSecondInvoiceClosesTheReportAndPassesOn) {
  Nota(102, 0);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  EXPECT_THROW(Imprime({101, 102}), rtl::EAbort);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Paginas(), 1u);
  EXPECT_EQ(Texto(3, 124), "4567");
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Situacao(102), "A");
}

}  // namespace
