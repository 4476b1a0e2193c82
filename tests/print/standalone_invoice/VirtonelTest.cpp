// Editions virtonel and virtonel new: the number bound before the layout (never one whose last six digits
// are zero), the rural property in place of the customer's address, and the rows running on over forms.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

#include <tuple>

namespace {

const int C17 = rdprint::Comp17;

using TPrincipal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

class Virtonel : public StandaloneFixture {
 protected:
  Virtonel() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "UPDATE TALVO_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', "
        "CEP = '01310100', INSCRICAO_ESTADUAL = '110042', FONE = '1133334444' WHERE CODIGO_CLIENTE = 10;"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET DATA_SAIDA = TO_DATE('2023-03-15 12:00:00', 'YYYY-MM-DD HH24:MI:SS'), UF = "
        "'SP'");
  }
  // `quantos` items of 10,00 numbered from 1, each description of `tamanho` characters.
  void Itens(int quantos, int tamanho = 0, int chave = 101) {
    Run(QString("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = %3;"
                "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI, IPI_VALOR) "
                "SELECT %3 * 1000 + i, %3, i, CASE WHEN %2 = 0 THEN 'ITEM ' || i ELSE substr('ITEM ' || i || "
                "replace(RPAD('0', 2 * %2, '0'), '0', 'X'), 1, %2) END, "
                "'000', 'KG', 2, 5, 10, 12, 5, 0.5 FROM n")
            .arg(quantos)
            .arg(tamanho)
            .arg(chave));
  }
  void Imprime(TPrincipal principal = talvo::ImprimeNotaAvulsaVirtonel, std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    principal(&form, form.RDprint);
  }
  static QString C(int linha, int coluna, const QString& texto, int estilo = C17) {
    return CelulaEstilo(linha, coluna, estilo, texto);
  }
  static QStringList Cabeca(const QString& numero = "4001", const QString& cep = "01310100") {
    return {C(3, 104, "X"),
            C(3, 130, numero),
            C(8, 24, "VENDA"),
            C(8, 50, " 5101"),
            C(11, 24, "10- ACOUGUE BOM CORTE"),
            C(11, 101, "12345678000195"),
            C(11, 126, "15/03/2023"),
            C(13, 24, "RUA A 10"),
            C(13, 81, "CENTRO"),
            C(13, 109, cep),
            C(13, 126, "15/03/2023"),
            C(15, 24, "SAO PAULO"),
            C(15, 75, "1133334444"),
            C(15, 92, "SP"),
            C(15, 102, "110042"),
            C(15, 126, " 12:00:00"),
            C(53, 78, "CODIGO DO POSTO FISCAL: "),
            C(64, 124, numero)};
  }
  // Item `i` of the fixture's, one line, old form.
  static QStringList Item(int i, int linha) {
    return {C(linha, 24, QString("%1").arg(i, 7)),
            C(linha, 33, QString("ITEM %1").arg(i)),
            C(linha, 89, "000"),
            C(linha, 93, "KG"),
            C(linha, 95, "      2,00"),
            C(linha, 105, "        5,00"),
            C(linha, 120, "      10,00"),
            C(linha, 133, "  12%")};
  }
  static QStringList Ultima() {
    return {C(41, 24, "         100,00"),
            C(41, 41, "          12,00"),
            C(41, 72, "           0,00"),
            C(41, 94, "           0,00"),
            C(41, 105, QString("100,00").rightJustified(21)),
            C(43, 24, "          10,00"),
            C(43, 52, "0,00"),
            C(43, 94, "        0,00"),
            C(43, 105, QString("110,00").rightJustified(21)),
            C(46, 24, "RODOFRIO"),
            C(46, 91, "2"),
            C(46, 114, "ISENTO"),
            C(48, 24, " "),
            C(50, 64, "DIVERSAS"),
            C(50, 102, "    0,000"),
            C(50, 119, "    0,000")};
  }
  static QStringList Riscos() {
    QStringList r;
    for (int coluna : {24, 52, 72, 94, 115}) r << C(41, coluna, "******");
    for (int coluna : {24, 52, 94, 115}) r << C(43, coluna, "******");
    for (auto [linha, coluna, largura] : std::initializer_list<std::tuple<int, int, int>>{{46, 24, 16},
                                                                                          {46, 95, 3},
                                                                                          {46, 114, 8},
                                                                                          {48, 24, 16},
                                                                                          {48, 81, 7},
                                                                                          {48, 114, 9},
                                                                                          {50, 30, 3},
                                                                                          {50, 46, 5},
                                                                                          {50, 83, 7},
                                                                                          {50, 102, 7},
                                                                                          {50, 119, 7}})
      r << C(linha, coluna, QString(largura, '*'));
    return r << C(50, 64, "DIVERSAS");
  }
  static QStringList Ordenada(QStringList celulas) {
    celulas.sort();
    return celulas;
  }
  void ComparaPagina(std::size_t pagina, const QStringList& esperada) {
    EXPECT_EQ(PaginaEstilos(pagina), Ordenada(esperada))
        << "page " << pagina << Diferencas(PaginaEstilos(pagina), esperada);
  }
  QString Gravado(int chave = 101) {
    return Valor(QString("SELECT NOTA_SAIDA || '/' || SITUACAO || '/' || NVL(UF, '-') FROM TALVO_MAT.NOTA_SAIDA "
                         "WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                     .arg(chave))
        .toString();
  }
};

TEST_F(Virtonel, NumberedAndWrittenBackBeforeItsWholePage) {
  Itens(1);
  form.RDprint->OpcoesPreview.Preview = true;
  Imprime();
  EXPECT_TRUE(responder.Shown().empty()) << "no printer dialog";
  const rdprint::Document& d = sink.documents.at(0);
  EXPECT_EQ(std::tuple(d.lines, d.lpp, d.defaultPitch), std::tuple(68, rdprint::Oito, rdprint::S17cpp));
  ASSERT_EQ(Paginas(), 1u);
  ComparaPagina(
      0, Cabeca() + QStringList{C(16, 45, "Titulo : 4001-2  VENC : 14/04/2023 Valor : 110")} + Item(1, 19) + Ultima());
  EXPECT_EQ(Gravado(), "4001/I/SP");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "4001-2");

  // Printed again it keeps its number and writes nothing.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 5000 WHERE CODIGO_EMPRESA = 1;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET UF = 'MS'");
  sink.documents.clear();
  Imprime();
  EXPECT_EQ(Texto(3, 130), "4001");
  EXPECT_EQ(Gravado(), "4001/I/MS");
  EXPECT_EQ(Sequencia(1).toInt(), 5000);
}

// A number whose last six digits are zero is never issued; the form shows the last six digits.
TEST_F(Virtonel, TheSixZerosSkipAtTheBoundary) {
  const struct {
    int ultima;
    const char* gravado;
    const char* impresso;
  } casos[] = {{999998, "999999", "999999"},
               {999999, "1000001", "000001"},
               {1999999, "2000001", "000001"},
               {1000000, "1000001", "000001"}};
  Itens(1);
  for (const auto& c : casos) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 0;"
                "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '123-2';"
                "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1 WHERE CODIGO_EMPRESA = 1")
            .arg(c.ultima));
    Imprime();
    EXPECT_EQ(Gravado(), QString(c.gravado) + "/I/SP") << c.ultima;
    EXPECT_EQ(Sequencia(1).toString(), c.gravado) << c.ultima;
    EXPECT_EQ(Texto(3, 130), c.impresso) << c.ultima;
    EXPECT_EQ(Texto(64, 124), c.impresso) << c.ultima;
    EXPECT_EQ(Texto(16, 45), QString("Titulo : %1-2  VENC : 14/04/2023 Valor : 110").arg(c.gravado)) << "whole";
  }
}

// With the office controlling the forms the invoice prints under its own number and nothing is written.
TEST_F(Virtonel, ControlledFormsPrintTheInvoicesOwnNumber) {
  Itens(1);
  Nota(102, 4568);
  Itens(1, 6, 102);
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
  Imprime(talvo::ImprimeNotaAvulsaVirtonel, {101, 102});
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(3, 130, 0), "4567");
  EXPECT_EQ(Texto(3, 130, 1), "4568");
  EXPECT_EQ(Gravado(101), "4567/A/SP");
  EXPECT_EQ(Gravado(102), "4568/A/SP");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

// A failure inside the binding transaction writes nothing of that invoice; the one before it stays
// written back and its page comes out.
TEST_F(Virtonel, AFailureInsideTheTransactionLeavesNothingWritten) {
  Itens(1);
  Nota(102, 0);
  Itens(1, 6, 102);
  db.RunSqlite(
      "CREATE TEMP TRIGGER falha BEFORE UPDATE ON NOTA_SAIDA WHEN NEW.SEQUENCIAL_NOTA_SAIDA = 102 AND NEW.SITUACAO = "
      "'I' "
      "BEGIN SELECT RAISE(ABORT, 'falha de escrita'); END");
  EXPECT_THROW(Imprime(talvo::ImprimeNotaAvulsaVirtonel, {101, 102}), rtl::Exception);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Gravado(101), "4001/I/SP");
  EXPECT_EQ(Gravado(102), "0/A/SP");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  ASSERT_EQ(sink.documents.size(), 1u) << "the report is closed with the pages laid out";
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(Texto(3, 130), "4001");
}

// The rural property's values stand in the customer's address, bound as values.
TEST_F(Virtonel, TheRuralPropertyInPlaceOfTheAddress) {
  Itens(1);
  Run("INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, BAIRRO, CIDADE, CEP, UF, "
      "INSCRICAO_PRODUTOR, INSCRICAO_ESTADUAL, CNPJ) VALUES "
      "(7, 'SITIO D''AGUA'' || ''X', 'ZONA RURAL', 'DOURADOS', '79800000', 'MS', 'P-77', NULL, '11222333000144'), "
      "(8, 'FAZENDA SEM UF', NULL, NULL, NULL, NULL, NULL, '5050', NULL)");
  const struct {
    double propriedade;
    QStringList celulas;  // the address block and the document
    const char* gravado;
  } casos[] = {
      {7,
       {C(11, 101, "11222333000144"), C(13, 24, "SITIO D'AGUA' || 'X"), C(13, 81, "ZONA RURAL"), C(13, 109, "79800000"),
        C(15, 24, "DOURADOS"), C(15, 92, "MS"), C(15, 102, "P-77")},
       "4001/I/MS"},
      // Without district, city or state the fields show "." and the invoice keeps its stored state.
      {8,
       {C(11, 101, "12345678000195"), C(13, 24, "FAZENDA SEM UF"), C(13, 81, "."), C(15, 24, "."), C(15, 92, "."),
        C(15, 102, "5050")},
       "4001/I/SP"},
      // An id that matches no property: the customer's own address.
      {99,
       {C(11, 101, "12345678000195"), C(13, 24, "RUA A 10"), C(13, 81, "CENTRO"), C(13, 109, "01310100"),
        C(15, 24, "SAO PAULO"), C(15, 92, "SP"), C(15, 102, "110042")},
       "4001/I/SP"},
  };
  // Printed again not yet marked printed, the invoice keeps the number the first print bound to it.
  for (const auto& c : casos) {
    sink.documents.clear();
    Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', UF = 'SP'");
    form.IdPropriedadeRural = c.propriedade;
    Imprime();
    QStringList bloco;
    for (const QString& celula : PaginaEstilos(0))
      if (QRegularExpression("^(11/101|13/(024|081|109)|15/(024|092|102)) ").match(celula).hasMatch()) bloco << celula;
    EXPECT_EQ(bloco, Ordenada(c.celulas)) << c.propriedade << Diferencas(bloco, c.celulas);
    EXPECT_EQ(Gravado(), c.gravado) << c.propriedade;
  }
}

TEST_F(Virtonel, AForeignCustomerKeepsTheStoredState) {
  Itens(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 20, UF = 'SP';"
      "UPDATE TALVO_FIN.CLIENTE SET CGC = '99', CEP = '1', FONE = '2', INSCRICAO_ESTADUAL = '3' WHERE CODIGO_CLIENTE = "
      "20");
  Imprime();
  for (int coluna : {75, 92, 102}) EXPECT_EQ(Texto(15, coluna), "") << coluna;
  EXPECT_EQ(Texto(11, 101), "");
  EXPECT_EQ(Texto(13, 109), "");
  EXPECT_EQ(Gravado(), "4001/I/SP");
}

// Fourteen body lines on the first form, the total carried on line 34; thirteen after line 18's
// brought-forward total on the others.
TEST_F(Virtonel, ContinuationAtTheBoundary) {
  Itens(14);
  Imprime();
  ASSERT_EQ(Paginas(), 1u);
  QStringList primeira = Cabeca() + QStringList{C(16, 45, "Titulo : 4001-2  VENC : 14/04/2023 Valor : 110")};
  for (int i = 1; i <= 14; ++i) primeira += Item(i, 18 + i);
  ComparaPagina(0, primeira + Ultima());

  sink.documents.clear();
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A'; UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '123-2'");
  Itens(28);
  Imprime();
  ASSERT_EQ(Paginas(), 3u);
  // Its number, bound by the print before, stays.
  const QString numero = "4001";
  QStringList p1 = Cabeca(numero) + QStringList{C(16, 45, "Titulo : 4001-2  VENC : 14/04/2023 Valor : 110")};
  for (int i = 1; i <= 14; ++i) p1 += Item(i, 18 + i);
  ComparaPagina(0, p1 + Riscos() + QStringList{C(34, 32, "A TRANSPORTAR....    140,00")});
  QStringList p2 = Cabeca(numero, "01310-100") + QStringList{C(18, 32, "DE TRANSPORTE .....  140,00")};
  for (int i = 15; i <= 27; ++i) p2 += Item(i, i + 4);
  ComparaPagina(1, p2 + Riscos() + QStringList{C(33, 32, "A TRANSPORTAR....    270,00")});
  ComparaPagina(
      2, Cabeca(numero, "01310-100") + QStringList{C(18, 32, "DE TRANSPORTE .....  270,00")} + Item(28, 19) + Ultima());
}

// The first form's 14 lines and a further form's 13, each at N and N + 1. An invoice of more lines than
// one form holds leaves a form its rows filled, so the totals of one that ends on a full further form
// come after the brought-forward line alone.
TEST_F(Virtonel, PagesAtEachBoundary) {
  const struct {
    int itens;
    std::size_t paginas;
    int ultimaNaUltima;  // the line of the last item on the last page; 0: none there
  } casos[] = {{14, 1, 32}, {15, 2, 19}, {26, 2, 30}, {27, 3, 0}, {28, 3, 19}};
  for (const auto& c : casos) {
    sink.documents.clear();
    Itens(c.itens);
    Imprime();
    ASSERT_EQ(Paginas(), c.paginas) << c.itens;
    const std::vector<int> linhas = Linhas(c.paginas - 1, 33, 19, 34);
    EXPECT_EQ(linhas.empty() ? 0 : linhas.back(), c.ultimaNaUltima) << c.itens;
    if (c.ultimaNaUltima) {
      EXPECT_EQ(Texto(c.ultimaNaUltima, 33, c.paginas - 1), QString("ITEM %1").arg(c.itens));
    }
    if (c.paginas > 1) {
      EXPECT_EQ(Texto(34, 32, 0), "A TRANSPORTAR....    140,00") << c.itens;
    }
    EXPECT_EQ(Texto(43, 105, c.paginas - 1), QString("110,00").rightJustified(21)) << c.itens;
  }
}

// Every page changes once its area is full and a further line is to come, however the lines were
// estimated: here the descriptions' further lines take more forms than the items alone would announce.
TEST_F(Virtonel, APageChangesWheneverTheAreaIsFull) {
  Itens(15, 81);
  Imprime();
  ASSERT_EQ(Paginas(), 4u);
  int linhasDeDescricao = 0;
  for (std::size_t p = 0; p < Paginas(); ++p)
    for (int linha : Linhas(p, 33)) {
      EXPECT_TRUE(linha >= 19 && linha <= 32) << "page " << p << " line " << linha;
      ++linhasDeDescricao;
    }
  EXPECT_EQ(linhasDeDescricao, 45);
  EXPECT_EQ(Texto(33, 32, 0), "A TRANSPORTAR....    50,00") << "a further line of item 5 breaks the page";
  for (std::size_t p = 1; p < 4; ++p) EXPECT_TRUE(Texto(18, 32, p).startsWith("DE TRANSPORTE .....  ")) << p;
  EXPECT_EQ(Texto(43, 105, 3), QString("110,00").rightJustified(21)) << "the totals on the last page";
}

// The description in rows of 40, five at most; an observation under an empty line in one or two rows.
TEST_F(Virtonel, DescriptionAndObservationRows) {
  Itens(1, 250);
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 3);"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) VALUES (2, 1, 1);"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 1, '3', '000', '" +
      QString(55, 'A') + QString(100, 'B') + "C')");
  Imprime();
  const QString descricao = ("ITEM 1" + QString(244, 'X'));
  EXPECT_EQ(Linhas(0, 33, 19, 40), (std::vector<int>{19, 20, 21, 22, 23}));
  EXPECT_EQ(Texto(23, 33), descricao.mid(160, 40)) << "characters beyond 200 are not printed";
  EXPECT_EQ(Linhas(0, 24, 19, 40), (std::vector<int>{19, 25, 26})) << "line 24 left empty";
  EXPECT_EQ(Texto(25, 24), QString(55, 'A'));
  EXPECT_EQ(Texto(26, 24), QString(100, 'B'));
  EXPECT_EQ(Estilos(25, 24), C17);
}

// The rate columns of the two forms for a null, a zero and a given rate.
TEST_F(Virtonel, RateColumnsOfBothForms) {
  Itens(3);
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ICMS = NULL, IPI = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 101001;"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ICMS = 0, IPI = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 101002");
  Imprime();
  EXPECT_EQ(Texto(19, 133), "    %");
  EXPECT_EQ(Texto(20, 133), "   0%");
  EXPECT_EQ(Texto(21, 133), "  12%");
  sink.documents.clear();
  Imprime(talvo::ImprimeNotaAvulsaVirtonelNovo);
  QStringList linha;
  for (const QString& celula : PaginaEstilos(0))
    if (celula.startsWith("21/")) linha << celula;
  EXPECT_EQ(linha, Ordenada({C(21, 24, "      3"), C(21, 33, "ITEM 3"), C(21, 80, "000"), C(21, 88, "KG"),
                             C(21, 88, "      2,00"), C(21, 96, "        5,00"), C(21, 111, "      10,00"),
                             C(21, 123, "12%"), C(21, 127, " 5%"), C(21, 129, "     0,50")}));
  EXPECT_EQ(Texto(19, 123), "  %");
  EXPECT_EQ(Texto(19, 127), "  %");
  EXPECT_EQ(Texto(20, 123), " 0%");
  EXPECT_EQ(Texto(20, 127), " 0%");
}

}  // namespace
