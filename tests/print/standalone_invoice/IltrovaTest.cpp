// Company 3's form of the palquena edition, reached through palquena's dispatch: products on the item
// lines and services in their own block, each running on over pages, the ISS and services boxes and the
// taxes withheld.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/LayoutCheck.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Palquena.h"

#include <QRegularExpression>

namespace {

const int P = rdprint::Comp12;  // the form's own pitch, 12 characters per inch

class Iltrova : public StandaloneFixture {
 protected:
  // Each test starts from the same data: a registration for entity 1, a nature of operation '
  // 5101' with its leading space, all invoices moved to company 3 with number 0, and no item rows.
  Iltrova() {
    Run("UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = '110042490114' WHERE ID_ENTIDADE = 1;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3, NOTA_SAIDA = 0;"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` rows of 10,00 of a kind, numbered from `primeiro`.
  void Itens(int quantos, const QString& tipo = "P", int primeiro = 1) {
    // A recursive CTE counts i from primeiro to primeiro + quantos - 1. Each row gets key 101000 +
    // i, description "tipo i", quantity 2, unit value 5, total 10, ICMS 12 and ISS 5. For example,
    // Itens(2, "P", 3) adds rows 101003 and 101004, described "P 3" and "P 4".
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %3 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1 + %3 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, TIPO, ISS) "
                "SELECT 101000 + i, 101, i, '%2 ' || i, '000', 'KG', 2, 5, 10, 12, '%2', 5 FROM n")
            .arg(quantos)
            .arg(tipo)
            .arg(primeiro));
  }
  void Imprime() {
    Seleciona({101});
    // Palquena's dispatch reaches this form, and every print through it ends with the silent
    // abort, so the test expects EAbort.
    EXPECT_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint), rtl::EAbort);
  }
  QStringList PaginaImpressa(std::size_t pagina) const {
    // The printed time changes from run to run. Each cell at 13/085 that matches a time is
    // replaced with the "hh:nn:ss" placeholder that Cabeca expects.
    QStringList celulas = PaginaEstilos(pagina);
    static const QRegularExpression hora("^13/085 32 \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (hora.match(c).hasMatch()) c = CelulaEstilo(13, 85, P, "hh:nn:ss");
    return celulas;
  }
  static QStringList Cliente() {
    return {CelulaEstilo(1, 63, P, "XX"),
            CelulaEstilo(6, 33, P, " 5101"),
            CelulaEstilo(9, 2, P, "ACOUGUE BOM CORTE"),
            CelulaEstilo(9, 63, P, "12.345.678/0001-95"),
            CelulaEstilo(9, 85, P, "15/03/2023"),
            CelulaEstilo(11, 2, P, "RUA A 10"),
            CelulaEstilo(11, 48, P, "CENTRO"),
            CelulaEstilo(11, 73, P, "01310-100"),
            CelulaEstilo(13, 2, P, "SAO PAULO"),
            CelulaEstilo(13, 45, P, "1133334444"),
            CelulaEstilo(13, 59, P, "SP")};
  }
  // From the second page on, the header shows number 000011 and the nature code joined to its
  // name. The first page shows the name alone, the registration, the time and the bill. Both
  // nature texts are cut to 25 characters.
  static QStringList Cabeca(std::size_t pagina) {
    if (pagina > 0)
      return Cliente() +
             QStringList{CelulaEstilo(1, 86, P, "000011"), CelulaEstilo(6, 1, P, " 5101-VENDA DE PRODUCAO D")};
    return Cliente() + QStringList{CelulaEstilo(6, 1, P, "VENDA DE PRODUCAO DO ESTA"),
                                   CelulaEstilo(13, 63, P, "110.042.490.114"),
                                   CelulaEstilo(13, 85, P, "hh:nn:ss"),
                                   CelulaEstilo(16, 2, P, "11-2"),
                                   CelulaEstilo(16, 17, P, "14/04/2023"),
                                   CelulaEstilo(16, 31, P, "         110,00")};
  }
  // The cells of product i on a given line. The code is right-aligned in five characters, so i = 3
  // prints as "    3".
  static QStringList Produto(int i, int linha) {
    return {CelulaEstilo(linha, 1, P, QString("%1").arg(i, 5)),
            CelulaEstilo(linha, 7, P, QString("P %1").arg(i)),
            CelulaEstilo(linha, 48, P, "000"),
            CelulaEstilo(linha, 52, P, "KG"),
            CelulaEstilo(linha, 53, P, "    002"),
            CelulaEstilo(linha, 65, P, "  5,0000"),
            CelulaEstilo(linha, 79, P, "     10,00"),
            CelulaEstilo(linha, 94, P, "12")};
  }
  // The closing blocks with the totals of `produtos` and `servicos` rows of 10,00 each.
  static QStringList Ultima(int produtos, int servicos) {
    // Formats a value with two decimals and a comma, for example 40 becomes "40,00".
    const auto dinheiro = [](double v) { return QString::number(v, 'f', 2).replace('.', ','); };
    return {CelulaEstilo(36, 82, P, dinheiro(0.5 * (produtos + servicos))),
            CelulaEstilo(38, 82, P, dinheiro(10.0 * servicos)),
            CelulaEstilo(41, 8, P, "100,00"),
            CelulaEstilo(41, 24, P, "12,00"),
            CelulaEstilo(41, 50, P, "0,00"),
            CelulaEstilo(41, 70, P, "0,00"),
            CelulaEstilo(41, 82, P, dinheiro(10.0 * produtos)),
            CelulaEstilo(43, 8, P, "10,00"),
            CelulaEstilo(43, 24, P, "0,00"),
            CelulaEstilo(43, 50, P, "0,00"),
            CelulaEstilo(43, 70, P, "0,00"),
            CelulaEstilo(43, 82, P, "100,00"),
            CelulaEstilo(46, 4, P, "RODOFRIO"),
            CelulaEstilo(46, 58, P, "2"),
            CelulaEstilo(46, 75, P, "ISENTO"),
            CelulaEstilo(48, 4, P, " "),
            CelulaEstilo(50, 72, P, ",000"),
            CelulaEstilo(50, 85, P, ",000")};
  }
  static QStringList Riscos() {
    QStringList r;
    for (int linha : {41, 43})
      for (int coluna : {8, 24, 50, 70, 82}) r << CelulaEstilo(linha, coluna, P, "******");
    const struct {
      int linha, coluna, largura;
    } riscos[] = {{46, 4, 16}, {46, 58, 3}, {46, 60, 8}, {46, 75, 3}, {48, 4, 16}, {48, 48, 16}, {48, 71, 3},
                  {48, 75, 9}, {50, 10, 3}, {50, 20, 5}, {50, 72, 7}, {50, 85, 7}, {36, 82, 5},  {38, 82, 5}};
    for (const auto& x : riscos) r << CelulaEstilo(x.linha, x.coluna, P, QString(x.largura, '*'));
    return r << CelulaEstilo(62, 5, P, "11");
  }
};

TEST_F(Iltrova, CompanyThreeProductsThenServicesOnOnePage) {
  Itens(2, "S", 1);
  Itens(2, "P", 3);
  Imprime();
  ASSERT_EQ(Paginas(), 1u);
  QStringList esperada = Cabeca(0) + Produto(3, 21) + Produto(4, 22) + Ultima(2, 2) +
                         QStringList{CelulaEstilo(33, 2, P, "S 1"), CelulaEstilo(34, 2, P, "S 2")};
  esperada.sort();
  EXPECT_EQ(PaginaImpressa(0), esperada) << Diferencas(PaginaImpressa(0), esperada);
  // The invoice gets number 11 from the sequence for company 3, is marked 'I' and carries UF SP.
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || UF FROM TALVO_MAT.NOTA_SAIDA").toString(), "11ISP");
  EXPECT_EQ(Sequencia(3).toInt(), 11);
}

// Eight products fill the item lines; a ninth goes on the next page below the total brought in.
TEST_F(Iltrova, EightProductsAPage) {
  for (int produtos : {8, 9}) {
    // Each pass resets the items and leaves the invoice printed as 11. In these runs the bill cell
    // at 16/2 reads 123-2, so the header's 11-2 is replaced.
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 11");
    Itens(produtos);
    sink.documents.clear();
    Imprime();
    QStringList primeira = Cabeca(0);
    for (int i = 1; i <= 8; ++i) primeira += Produto(i, 20 + i);
    primeira.replaceInStrings(QRegularExpression("^16/002 32 11-2$"), CelulaEstilo(16, 2, P, "123-2"));
    if (produtos == 8) {
      ASSERT_EQ(Paginas(), 1u);
      primeira += Ultima(8, 0);
    } else {
      ASSERT_EQ(Paginas(), 2u);
      primeira += Riscos() << CelulaEstilo(29, 28, P, "A TRANSPORTAR....    80,00");
      QStringList segunda = Cabeca(1) + Produto(9, 22) + Ultima(9, 0)
                            << CelulaEstilo(21, 1, P, "DE TRANSPORTE ..... 80,00");
      segunda.sort();
      EXPECT_EQ(PaginaImpressa(1), segunda) << Diferencas(PaginaImpressa(1), segunda);
    }
    primeira.sort();
    EXPECT_EQ(PaginaImpressa(0), primeira) << produtos << Diferencas(PaginaImpressa(0), primeira);
  }
}

// Five service lines a page: a fifth service takes the last, and the page changes only when a row follows.
TEST_F(Iltrova, FiveServiceLinesAPage) {
  const struct {
    int servicos;
    std::size_t paginas;
  } casos[] = {{4, 1}, {5, 1}, {6, 2}};
  for (const auto& c : casos) {
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 11");
    Itens(c.servicos, "S");
    sink.documents.clear();
    Imprime();
    ASSERT_EQ(Paginas(), c.paginas) << c.servicos;
    // The lines from 33 to 40 that hold text at column 2 on page 0. That is one line per service
    // from 33 onwards, capped at five lines.
    EXPECT_EQ(Linhas(0, 2, 33, 40), [&] {
      std::vector<int> l;
      for (int i = 0; i < std::min(c.servicos, 5); ++i) l.push_back(33 + i);
      return l;
    }()) << c.servicos;
    if (c.paginas == 2) {
      EXPECT_EQ(Texto(21, 28, 0), "A TRANSPORTAR....    50,00");
      EXPECT_EQ(Texto(21, 1, 1), "DE TRANSPORTE ..... 50,00");
      EXPECT_EQ(Linhas(1, 2, 33, 40), std::vector<int>{35});
      EXPECT_EQ(Texto(35, 2, 1), "S 6");
      EXPECT_EQ(Texto(38, 82, 1), "60,00");
    }
  }
}

TEST_F(Iltrova, ALongServiceDescriptionInThreeRows) {
  Itens(2, "S");
  const QString d = QString(68, 'A') + QString(31, 'B') + "Ç";
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 101001")
          .arg(d));
  Imprime();
  EXPECT_EQ(Texto(33, 2), QString(68, 'A'));
  EXPECT_EQ(Texto(34, 2), QString(31, 'B') + "C");
  EXPECT_EQ(Texto(35, 2), "");
  EXPECT_EQ(Texto(36, 2), "S 2");
}

TEST_F(Iltrova, TheTaxesWithheldWithTheirRates) {
  Itens(1);
  Imprime();
  // When no taxes are withheld, no line between 53 and 66 holds text at column 2.
  EXPECT_EQ(Linhas(0, 2, 53, 66), std::vector<int>{}) << "no heading without taxes withheld";
  Run("INSERT INTO TALVO_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (4, 'PIS'), (5, 'COFINS'), (11, "
      "'ISS');"
      "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "ALIQUOTA, IMPOSTO_DEBITADO) VALUES (101, 4, 1, 0.65, 0.4), (101, 4, 1, 0.65, 0.25), (101, 5, 1, 3, 1234.5), "
      "(101, 11, 1, 5, 9); UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  sink.documents.clear();
  Imprime();
  EXPECT_EQ(Texto(53, 2), "RETENCAO CONFORME LEI 10833/2003");
  QStringList linhas;
  for (int linha : {54, 55}) linhas << Texto(linha, 2) + "|" + Texto(linha, 14) + "|" + Texto(linha, 22);
  linhas.sort();
  EXPECT_EQ(linhas, (QStringList{"COFINS|3,00%|  1.234,50", "PIS|0,65%|      0,65"}));
  EXPECT_EQ(Texto(56, 2), "");
}

TEST(IltrovaLeiaute, HasNoCellOffThePageNorAnUndeclaredOverlap) {
  // ConfereLeiaute returns one text per problem it finds, so an empty list means the layout
  // passes.
  EXPECT_EQ(talvo::ConfereLeiaute(talvo::avulsa::Leiaute(talvo::avulsa::Iltrova())), QStringList{});
}

}  // namespace
