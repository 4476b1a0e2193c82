// The caldrix-north family's carry-over forms: the form's dialog, the number drawn at print, the head on
// every page, the items run on with the totals carried out and brought in, the boxes of a page left struck
// out; hostrel's form two lines lower with fourteen rows.
#include "StandaloneFixture.h"
#include "tests/print/common/ChangeOnOutput.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

namespace {

using Principal = void (*)(rtl::TComponent*, rdprint::TRDprint*);
using Celulas = std::vector<StandaloneFixture::Celula>;

void Junta(Celulas& a, const Celulas& b) { a.insert(a.end(), b.begin(), b.end()); }

// Where the two forms differ.
struct Forma {
  Principal Imprime;
  int Capacidade;
  int PrimeiraLinha;
  Celulas (*Cabecalho)(const QString& numero, const QString& hora);
  Celulas (*Riscos)(const QString& numero);
  Celulas (*Fechamento)(const QString& numero);
  int ColunaUnidade;  // the item columns from the tax situation on move together
  QString Peso;       // an item's weight of 0
};

Celulas CabecalhoCaldrix(const QString& numero, const QString& hora) {
  return {{2, 61, "XX"},
          {2, 88, numero},
          {7, 2, "VENDA DE PRODUCAO DO ESTABEL"},
          {7, 31, " 5101"},
          {10, 2, "ACOUGUE BOM CORTE"},
          {10, 62, "12.345.678/0001-95"},
          {10, 86, "15/03/2023"},
          {12, 2, "RUA A 10"},
          {12, 53, "CENTRO"},
          {12, 73, "01310-100"},
          {14, 2, "SAO PAULO"},
          {14, 37, "1133334444"},
          {14, 57, "SP"},
          {14, 62, "110042"},
          {14, 86, hora}};
}

Celulas CabecalhoHostrel(const QString& numero, const QString&) {
  return {{4, 60, "XX"},
          {4, 86, numero},
          {9, 2, "VENDA DE PRODUCAO DO ESTABEL"},
          {9, 30, " 5101"},
          {12, 2, "ACOUGUE BOM CORTE"},
          {12, 62, "12.345.678/0001-95"},
          {12, 86, "15/03/2023"},
          {14, 2, "RUA A 10"},
          {14, 52, "CENTRO"},
          {14, 73, "01310-100"},
          {16, 2, "SAO PAULO"},
          {16, 37, "1133334444"},
          {16, 56, "SP"},
          {16, 62, "110042"}};
}

Celulas RiscosCaldrix(const QString& numero) {
  Celulas c;
  for (int linha : {40, 42})
    for (int coluna : {14, 30, 55, 70, 82}) c.push_back({linha, coluna, "******"});
  Junta(c, {{45, 4, "****************"},
            {45, 57, "**"},
            {45, 59, "********"},
            {45, 75, "********"},
            {47, 4, "****************"},
            {47, 48, "****************"},
            {47, 70, "***"},
            {47, 75, "*********"},
            {49, 10, "***"},
            {49, 20, "*****"},
            {49, 67, "*******"},
            {49, 84, "*******"},
            {61, 86, numero}});
  return c;
}

Celulas RiscosHostrel(const QString& numero) {
  Celulas c;
  for (int linha : {42, 44})
    for (int coluna : {8, 24, 50, 70, 82}) c.push_back({linha, coluna, "******"});
  Junta(c, {{47, 4, "****************"},
            {47, 55, "**"},
            {47, 59, "********"},
            {47, 75, "********"},
            {49, 4, "****************"},
            {49, 48, "****************"},
            {49, 70, "***"},
            {49, 75, "*********"},
            {51, 10, "***"},
            {51, 20, "*****"},
            {51, 67, "*******"},
            {51, 84, "*******"},
            {63, 86, numero}});
  return c;
}

Celulas FechamentoCaldrix(const QString& numero) {
  return {{40, 14, "100,00"},  {40, 30, "12,00"}, {40, 55, "0,00"},   {40, 70, "0,00"}, {40, 82, "100,00"},
          {42, 14, "10,00"},   {42, 30, "0,00"},  {42, 55, "0,00"},   {42, 70, "0,00"}, {42, 82, "110,00"},
          {45, 4, "RODOFRIO"}, {45, 57, "2"},     {45, 75, "ISENTO"}, {47, 4, " "},     {49, 67, ",000"},
          {49, 84, ",000"},    {61, 86, numero}};
}

Celulas FechamentoHostrel(const QString& numero) {
  return {{42, 8, "100,00"},   {42, 24, "12,00"}, {42, 50, "0,00"},   {42, 70, "0,00"}, {42, 82, "100,00"},
          {44, 8, "10,00"},    {44, 24, "0,00"},  {44, 50, "0,00"},   {44, 70, "0,00"}, {44, 82, "110,00"},
          {47, 4, "RODOFRIO"}, {47, 55, "2"},     {47, 75, "ISENTO"}, {49, 4, " "},     {51, 67, ",000"},
          {51, 84, ",000"},    {63, 86, numero}};
}

const Forma Caldrix{
    talvo::ImprimeNotaAvulsaCaldrixNorte, 11, 22, CabecalhoCaldrix, RiscosCaldrix, FechamentoCaldrix, 55, "   ,00"};
const Forma Hostrel{
    talvo::ImprimeNotaAvulsaHostrel, 14, 20, CabecalhoHostrel, RiscosHostrel, FechamentoHostrel, 54, "    ,0"};

class CaldrixNorte : public StandaloneFixture {
 protected:
  CaldrixNorte() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }

  void Imprime(const Forma& forma, std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    forma.Imprime(&form, form.RDprint);
  }
  std::size_t Paginas(std::size_t documento = 0) const { return sink.documents.at(documento).pages.size(); }
  // The style of a plain text at the forms' 12 cpi.
  static int Simples() { return rdprint::PitchBit(rdprint::S12cpp); }

  // Items of `tamanho`-character descriptions worth `valor` each, from key `primeiro` on: "D<key>XXX...".
  void Itens(int quantos, int tamanho = 10, double valor = 1, int primeiro = 1) {
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1 + %2 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, VALOR_TOTAL) "
                "SELECT i, 101, substr('D' || i || replace(RPAD('0', 2 * %3, '0'), '0', 'X'), 1, %3), 'KG', %4 FROM n")
            .arg(primeiro)
            .arg(quantos)
            .arg(tamanho)
            .arg(valor));
  }
  static QString Descricao(int chave, int tamanho = 10) {
    return (QString("D%1").arg(chave) + QString(tamanho, 'X')).left(tamanho);
  }
  // An item's row of the fixture's items, its description's first slice given.
  static Celulas Item(const Forma& forma, int linha, const QString& descricao, const QString& total = "      1,00") {
    const int u = forma.ColunaUnidade;
    return {{linha, 7, descricao},   {linha, u, "KG"},   {linha, u + 2, "    000"}, {linha, u + 10, forma.Peso},
            {linha, 72, "    0,00"}, {linha, 83, total}, {linha, 94, "0"}};
  }
  // The head with the time the page took.
  Celulas Cabecalho(const Forma& forma, const QString& numero, std::size_t pagina) const {
    const QString hora = Texto(14, 86, pagina);
    if (forma.Imprime == Caldrix.Imprime) {
      EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(hora).hasMatch()) << hora.toStdString();
    }
    return forma.Cabecalho(numero, hora);
  }
  QStringList Esperada(const Celulas& celulas) const { return StandaloneFixture::Pagina(celulas); }
};

TEST_F(CaldrixNorte, OneInvoiceOnOnePageUnderTheNumberDrawnAndWrittenBack) {
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
      "DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, "
      "ICMS) "
      "VALUES (1, 101, 10101, 'CONTRAFILÉ', 'KGS', '000', 10, 2.5, 10, 100, 12);"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA ' || CHR(13) || CHR(10) || 'NA DOCA', "
      "OBSERVACOES_ADICIONAIS = 'PEDIDO 77' WHERE SEQUENCIAL_NOTA_SAIDA = 101");
  Imprime(Caldrix);
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrintDialog);
  ASSERT_EQ(sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(sink.documents[0].lines, 66);
  EXPECT_EQ(sink.documents[0].columns, 166);
  EXPECT_EQ(sink.documents[0].defaultPitch, rdprint::S12cpp);
  Celulas c = Cabecalho(Caldrix, "004001", 0);
  Junta(c, {{22, 1, "10101"},
            {22, 7, "CONTRAFILE"},
            {22, 51, "000"},
            {22, 55, "KGS"},
            {22, 57, "    010"},
            {22, 65, "  2,50"},
            {22, 72, "   10,00"},
            {22, 83, "    100,00"},
            {22, 94, "12"},
            {34, 7, "ENTREGA NA DOCA"},
            {53, 2, "PEDIDO 77"}});
  Junta(c, FechamentoCaldrix("004001"));
  EXPECT_EQ(Pagina(0, Simples()), Esperada(c));

  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toInt(), 4001);
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "4001-2");
}

// The rows of a page fill its area; one more row leaves it with the carry line under the area, the boxes
// struck out, and brings the total in on the next page's first line of the area.
TEST_F(CaldrixNorte, TheItemAreaHoldsItsCapacityAndOneMoreRowRunsOn) {
  for (const Forma* forma : {&Caldrix, &Hostrel}) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(forma->Capacidade + extra);
      sink.documents.clear();
      Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
      const int n = forma->Capacidade + extra;
      Itens(n);
      Imprime(*forma);
      ASSERT_EQ(Paginas(), std::size_t(1 + extra));
      const QString numero = "004567";
      Celulas um = Cabecalho(*forma, numero, 0);
      for (int i = 1; i <= forma->Capacidade; ++i) Junta(um, Item(*forma, forma->PrimeiraLinha + i - 1, Descricao(i)));
      const int abaixo = forma->PrimeiraLinha + forma->Capacidade;
      if (extra == 0) {
        // Hostrel's last row stands on the body observations' line: they go below it.
        Junta(um, forma->Fechamento(numero));
        EXPECT_EQ(Pagina(0, Simples()), Esperada(um));
        continue;
      }
      um.push_back({abaixo, 28, QString("A TRANSPORTAR....    %1,00").arg(forma->Capacidade)});
      Junta(um, forma->Riscos(numero));
      EXPECT_EQ(Pagina(0, Simples()), Esperada(um));

      Celulas dois = Cabecalho(*forma, numero, 1);
      dois.push_back({forma->PrimeiraLinha, 10, QString("DE TRANSPORTE .....  %1,00").arg(forma->Capacidade)});
      Junta(dois, Item(*forma, forma->PrimeiraLinha + 1, Descricao(n)));
      Junta(dois, forma->Fechamento(numero));
      EXPECT_EQ(Pagina(1, Simples()), Esperada(dois));
    }
  }
}

TEST_F(CaldrixNorte, HostrelBodyObservationsGoBelowAFullAreasLastRow) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_CORPO = 'OBS'");
  Itens(14);
  Imprime(Hostrel);
  EXPECT_EQ(Texto(33, 7), Descricao(14));
  EXPECT_EQ(Texto(34, 7), "OBS");
  sink.documents.clear();
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(13);
  Imprime(Hostrel);
  EXPECT_EQ(Texto(33, 7), "OBS");
}

// Page 2 holds one row less, its first line taken by the total brought in: 21 rows fill two pages and
// carry to a third that holds the head, the total brought in and the closing blocks; 22 rows put the last
// one on the third page.
TEST_F(CaldrixNorte, AThirdPageCarriesTheTotalOfEveryRowBeforeIt) {
  for (int n : {21, 22}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    Itens(n, 10, 2.5);
    Imprime(Caldrix);
    ASSERT_EQ(Paginas(), 3u);
    const QString numero = "004567";
    Celulas dois = Cabecalho(Caldrix, numero, 1);
    dois.push_back({22, 10, "DE TRANSPORTE .....  27,50"});
    for (int i = 12; i <= 21; ++i) Junta(dois, Item(Caldrix, 23 + i - 12, Descricao(i), "      2,50"));
    dois.push_back({33, 28, "A TRANSPORTAR....    52,50"});
    Junta(dois, RiscosCaldrix(numero));
    EXPECT_EQ(Pagina(1, Simples()), Esperada(dois));

    Celulas tres = Cabecalho(Caldrix, numero, 2);
    tres.push_back({22, 10, "DE TRANSPORTE .....  52,50"});
    if (n == 22) Junta(tres, Item(Caldrix, 23, Descricao(22), "      2,50"));
    Junta(tres, FechamentoCaldrix(numero));
    EXPECT_EQ(Pagina(2, Simples()), Esperada(tres));
    EXPECT_EQ(Texto(33, 28, 0), "A TRANSPORTAR....    27,50");
  }
}

// Ten items of two rows each: the rows reached grow past the area, so the page is left after its 11th
// row, the second row of the sixth item opening page 2 under the total brought in.
TEST_F(CaldrixNorte, DescriptionRowsFillThePageAsTheyAreReached) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  Itens(10, 80);
  Imprime(Caldrix);
  ASSERT_EQ(Paginas(), 2u);
  const QString numero = "004567";
  Celulas um = Cabecalho(Caldrix, numero, 0);
  for (int i = 1; i <= 6; ++i) {
    Junta(um, Item(Caldrix, 22 + 2 * (i - 1), Descricao(i, 80).left(40)));
    if (i < 6) um.push_back({23 + 2 * (i - 1), 7, Descricao(i, 80).mid(40)});
  }
  um.push_back({33, 28, "A TRANSPORTAR....    6,00"});
  Junta(um, RiscosCaldrix(numero));
  EXPECT_EQ(Pagina(0, Simples()), Esperada(um));

  Celulas dois = Cabecalho(Caldrix, numero, 1);
  dois.push_back({22, 10, "DE TRANSPORTE .....  6,00"});
  dois.push_back({23, 7, Descricao(6, 80).mid(40)});
  for (int i = 7; i <= 10; ++i) {
    Junta(dois, Item(Caldrix, 24 + 2 * (i - 7), Descricao(i, 80).left(40)));
    dois.push_back({25 + 2 * (i - 7), 7, Descricao(i, 80).mid(40)});
  }
  Junta(dois, FechamentoCaldrix(numero));
  EXPECT_EQ(Pagina(1, Simples()), Esperada(dois));
}

// Five items of five rows each take three pages where the estimate allowed two: the rows never run on
// below the area into the totals and carrier boxes, and no slice is lost.
TEST_F(CaldrixNorte, RowsBeyondTheEstimateStillChangeThePage) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  Itens(5, 250);
  Imprime(Caldrix);
  ASSERT_EQ(Paginas(), 3u);
  int fatias = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    for (const rdprint::Placement& c : sink.documents[0].pages[p]) {
      if (c.column != 7 || c.line < 22 || c.line > 37 || c.text.startsWith(" ")) continue;
      EXPECT_LE(c.line, 32) << "page " << p << " " << c.text.toStdString();
      ++fatias;
    }
  }
  EXPECT_EQ(fatias, 25);
  EXPECT_EQ(Texto(33, 28, 0), "A TRANSPORTAR....    3,00");
  EXPECT_EQ(Texto(33, 28, 1), "A TRANSPORTAR....    5,00");
  EXPECT_EQ(Texto(22, 10, 2), "DE TRANSPORTE .....  5,00");
  EXPECT_EQ(Texto(40, 82, 2), "100,00") << "the totals on the last page";
  EXPECT_EQ(Texto(40, 82, 1), "******");
}

// Left at a total of 0, a page brings nothing in and the next one's area holds all its rows.
TEST_F(CaldrixNorte, NothingIsBroughtInWhileTheTotalIsZero) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  Itens(11, 10, 0);
  Itens(12, 10, 1, 12);
  Imprime(Caldrix);
  ASSERT_EQ(Paginas(), 3u);
  EXPECT_EQ(Texto(33, 28, 0), "A TRANSPORTAR....    0,00");
  const QString numero = "004567";
  Celulas dois = Cabecalho(Caldrix, numero, 1);
  for (int i = 12; i <= 22; ++i) Junta(dois, Item(Caldrix, 22 + i - 12, Descricao(i)));
  dois.push_back({33, 28, "A TRANSPORTAR....    11,00"});
  Junta(dois, RiscosCaldrix(numero));
  EXPECT_EQ(Pagina(1, Simples()), Esperada(dois));
  EXPECT_EQ(Texto(22, 10, 2), "DE TRANSPORTE .....  11,00");
  EXPECT_EQ(Texto(23, 7, 2), Descricao(23));
}

TEST_F(CaldrixNorte, EachInvoiceStartsAfresh) {
  Itens(12, 10, 1);
  Nota(102, 4568);
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, "
      "VALOR_TOTAL) SELECT SEQUENCIAL_ITEM_NOTA_SERVICO + 100, 102, DESCRICAO, 3 FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Imprime(Caldrix, {101, 102});
  ASSERT_EQ(Paginas(), 4u);
  EXPECT_EQ(Texto(2, 88, 0) + Texto(2, 88, 1) + Texto(2, 88, 2) + Texto(2, 88, 3), "004001004001004002004002");
  EXPECT_EQ(Texto(33, 28, 2), "A TRANSPORTAR....    33,00") << "nothing of the first invoice";
  EXPECT_EQ(Texto(22, 10, 2), "") << "from the first line of its area";
  EXPECT_EQ(Texto(22, 7, 2), Descricao(1));
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 102").toInt(), 4002);
  EXPECT_EQ(Sequencia(1).toInt(), 4002);
}

// The customer's texts as the form takes them: the document cut from the column as it stands, the
// registration as the database formats it for every kind of customer, a product without a code.
TEST_F(CaldrixNorte, CustomerDocumentsAndAnItemWithoutCode) {
  struct Caso {
    int cliente;
    const char* documento;
  };
  Itens(1);
  for (const Caso& caso : {Caso{10, "12.345.678/0001-95"}, Caso{20, "..-"}, Caso{30, "123.456.789-09"}}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', CODIGO_CLIENTE = %1").arg(caso.cliente));
    Imprime(Caldrix);
    EXPECT_EQ(Texto(10, 62), caso.documento) << caso.cliente;
    EXPECT_EQ(Texto(22, 1), "");
  }
  Run("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = 20;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 20");
  sink.documents.clear();
  Imprime(Caldrix);
  EXPECT_EQ(Texto(10, 62), "../-");
  EXPECT_EQ(Texto(14, 62), "") << "no ISENTO for a foreign customer";
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 10; UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = "
      "'110042110119' "
      "WHERE ID_ENTIDADE = 1");
  sink.documents.clear();
  Imprime(Caldrix);
  EXPECT_EQ(Texto(14, 62), "110.042.110.119");
}

TEST_F(CaldrixNorte, HostrelTakesTheRuralPropertysDescriptionAndDistrict) {
  struct Caso {
    const char* descricao;
    const char* bairro;
    const char* endereco;
    const char* bairroImpresso;
  };
  Itens(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', ID_PROPRIEDADE_RURAL = 7");
  for (const Caso& caso : {Caso{"FAZENDA SANTA RITA", "ZONA RURAL", "FAZENDA SANTA RITA", "ZONA RURAL"},
                           Caso{"FAZENDA SANTA RITA", nullptr, "FAZENDA SANTA RITA", "CENTRO"},
                           Caso{nullptr, nullptr, "RUA A 10", "CENTRO"}}) {
    sink.documents.clear();
    Run("DELETE FROM TALVO_COOP.PROPRIEDADE_RURAL");
    Run(QString("INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, BAIRRO, ENDERECO) "
                "VALUES (7, %1, %2, 'ESTRADA 5')")
            .arg(caso.descricao ? QString("'%1'").arg(caso.descricao) : "NULL")
            .arg(caso.bairro ? QString("'%1'").arg(caso.bairro) : "NULL"));
    Imprime(Hostrel);
    EXPECT_EQ(Texto(14, 2), caso.endereco);
    EXPECT_EQ(Texto(14, 52), caso.bairroImpresso);
  }
}

TEST_F(CaldrixNorte, NumbersOfPrintedAndOfficeControlledInvoices) {
  Itens(1);
  // Printed before: its own number, nothing drawn or written.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 3990");
  Imprime(Caldrix);
  EXPECT_EQ(Texto(2, 88), "003990");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);

  // The office controls the forms: the invoice's own number, written back as the company's last.
  sink.documents.clear();
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4567; UPDATE TALVO.CONFIG_TALVO SET "
      "CONTROLA_FORMULARIO = 1");
  Imprime(Caldrix);
  EXPECT_EQ(Texto(2, 88), "004567");
  EXPECT_EQ(Texto(61, 86), "004567");
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
}

// Another workstation printed the second invoice while this run held its old header row: it keeps the
// number it was printed under and is not written back.
TEST_F(CaldrixNorte, AnInvoicePrintedMeanwhileKeepsItsNumber) {
  Itens(1);
  Nota(102, 4568);
  db.RunSqlite(
      "CREATE TRIGGER TALVO_MAT.outra_estacao AFTER UPDATE OF NOTA_SAIDA ON NOTA_SAIDA "
      "WHEN NEW.SEQUENCIAL_NOTA_SAIDA = 101 BEGIN "
      "UPDATE NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 777 WHERE SEQUENCIAL_NOTA_SAIDA = 102; END");
  Imprime(Caldrix, {101, 102});
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(2, 88, 1), "000777");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 102").toInt(), 777);
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
}

// With the office controlling the forms, another workstation printed the invoice under the number the
// office corrected while this run's report went out: the state write, reading it again under the lock,
// leaves it and the company's sequence as they stand.
TEST_F(CaldrixNorte, AnInvoicePrintedElsewhereBeforeTheWriteBackIsLeftAsItStands) {
  Itens(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4567; UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
  ChangeOnOutput saida([&] { Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 3990"); });
  rdprint::OutputRedirect redirect(saida);
  Imprime(Caldrix);
  ASSERT_EQ(saida.documents.size(), 1u);
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toInt(), 3990);
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

TEST_F(CaldrixNorte, ACancelledDialogOpensNothingAndWritesNothing) {
  Itens(1);
  for (const Forma* forma : {&Caldrix, &Hostrel}) {
    responder.QueueResult(ui::mrCancel);
    Imprime(*forma);
    EXPECT_TRUE(sink.documents.empty());
    EXPECT_FALSE(form.RDprint->RelatorioAberto());
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_EQ(Sequencia(1).toInt(), 4000);
  }
}

TEST_F(CaldrixNorte, NothingSelectedOutputsNothing) {
  Imprime(Caldrix, {});
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

}  // namespace
