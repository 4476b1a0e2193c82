// The ombrela standalone invoice: the form's dialog then the set-up, the body observation at its own line
// breaks, the body carried over pages of 17 and 16 lines with the head and the stub on each, weights for
// items sold by the kilogram and the carrier's document by the carrier's kind.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

// C20 and C12 are the pitch codes that the expected cells carry; the short names keep the long
// cell lists below readable.
const int C20 = rdprint::Comp20;
const int C12 = rdprint::Comp12;

// Fixture that seeds invoice 101 and prints it with ImprimeNotaAvulsaOmbrela. It builds each
// expected page from the head, item, closing and asterisk cell lists defined here.
class Ombrela : public StandaloneFixture {
 protected:
  Ombrela() {
    // The operation nature is stored with a leading space as ' 5101' and the head prints it as
    // "5.101" beside "VENDA". Clearing the items lets each test insert only the rows it counts.
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00 in boxes, numbered from 1.
  void Itens(int quantos) {
    // The recursive CTE yields i = 1..quantos, and each row becomes item i of invoice 101 with
    // quantity 2, unit value 5, total 10 and ICMS 12. Itens(17), for example, makes items 1 to 17
    // totalling 170,00.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI, IPI_VALOR) "
                "SELECT i, 101, i, 'ITEM ' || i, '000', 'CX', 2, 3, 5, 10, 12, 0, 0 FROM n")
            .arg(quantos));
  }
  void Imprime() {
    Seleciona({101});
    talvo::ImprimeNotaAvulsaOmbrela(&form, form.RDprint);
  }
  // This reads the first document only; at(0) throws std::out_of_range when nothing was printed.
  std::size_t Paginas() const { return sink.documents.at(0).pages.size(); }
  // Every line of a page at which something stands at a column.
  std::vector<int> Linhas(std::size_t pagina, int coluna) const {
    // Lines are collected in placement order and repeats are kept. The counts in the tests
    // therefore measure printed rows, not distinct lines.
    std::vector<int> linhas;
    for (const rdprint::Placement& p : sink.documents.at(0).pages.at(pagina))
      if (p.column == coluna) linhas.push_back(p.line);
    return linhas;
  }
  static QStringList Cabeca() {
    return {CelulaEstilo(3, 103, C12, "XX"),
            CelulaEstilo(3, 144, C12, "004567"),
            CelulaEstilo(8, 1, C20, "VENDA"),
            CelulaEstilo(8, 56, C20, "5.101"),
            CelulaEstilo(11, 1, C20, "501 - ACOUGUE BOM CORTE"),
            CelulaEstilo(11, 104, C20, "12.345.678/0001-95"),
            CelulaEstilo(11, 146, C20, "15/03/2023"),
            CelulaEstilo(13, 1, C20, "RUA A 10"),
            CelulaEstilo(13, 80, C20, "CENTRO"),
            CelulaEstilo(13, 124, C20, "01310-100"),
            CelulaEstilo(15, 1, C20, "SAO PAULO"),
            CelulaEstilo(15, 66, C20, "1133334444"),
            CelulaEstilo(15, 97, C20, "SP"),
            CelulaEstilo(15, 106, C20, "110042"),
            CelulaEstilo(63, 40, C20, "501 - ACOUGUE BOM CORTE"),
            CelulaEstilo(63, 105, C20, "Valor Total: 110,00"),
            CelulaEstilo(63, 144, rdprint::Expandido, "004567")};
  }
  // The item number is right-aligned in 7 characters, so item 3 prints as six spaces then "3".
  // Quantity 2 prints as "    002" and unit value 5 as "    5,0000".
  static QStringList Item(int i, int linha) {
    return {CelulaEstilo(linha, 2, C20, QString("%1").arg(i, 7)),
            CelulaEstilo(linha, 14, C20, QString("ITEM %1").arg(i)),
            CelulaEstilo(linha, 77, C20, "000"),
            CelulaEstilo(linha, 85, C20, "CX"),
            CelulaEstilo(linha, 94, C20, "    002"),
            CelulaEstilo(linha, 106, C20, "    5,0000"),
            CelulaEstilo(linha, 126, C20, "     10,00"),
            CelulaEstilo(linha, 140, C20, "12,0"),
            CelulaEstilo(linha, 146, C20, "0,0"),
            CelulaEstilo(linha, 150, C20, "    0,00")};
  }
  static QStringList Ultima() {
    return {CelulaEstilo(42, 12, C20, "100,00"),
            CelulaEstilo(42, 44, C20, "12,00"),
            CelulaEstilo(42, 80, C20, "0,00"),
            CelulaEstilo(42, 110, C20, "0,00"),
            CelulaEstilo(42, 138, C20, "100,00"),
            CelulaEstilo(44, 12, C20, "10,00"),
            CelulaEstilo(44, 44, C20, "0,00"),
            CelulaEstilo(44, 80, C20, "0,00"),
            CelulaEstilo(44, 110, C20, "0,00"),
            CelulaEstilo(44, 138, C20, "110,00"),
            CelulaEstilo(47, 1, C20, "RODOFRIO"),
            CelulaEstilo(47, 94, C20, "2"),
            CelulaEstilo(47, 128, C20, "ISENTO"),
            CelulaEstilo(49, 1, C20, " "),
            CelulaEstilo(51, 116, C20, ",000"),
            CelulaEstilo(51, 142, C20, ",000"),
            CelulaEstilo(54, 2, C20, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
            CelulaEstilo(55, 2, C20, "   5101"),
            CelulaEstilo(55, 11, C20, "      100,00"),
            CelulaEstilo(55, 24, C20, "TRIBUTADA INTEGRALME  "),
            CelulaEstilo(55, 49, C20, "       12,00"),
            CelulaEstilo(55, 66, C20, "12,00"),
            CelulaEstilo(59, 1, C20, "-")};
  }
  // Asterisk fillers stand at the total and carrier positions of a page that does not end the
  // invoice: five per line on 42 and 44, then twelve carrier fields of set widths.
  static QStringList Riscos() {
    QStringList r;
    for (int linha : {42, 44})
      for (int coluna : {12, 44, 80, 110, 138}) r << CelulaEstilo(linha, coluna, C20, "******");
    r << CelulaEstilo(47, 2, C20, QString(16, '*')) << CelulaEstilo(47, 94, C20, "**")
      << CelulaEstilo(47, 102, C20, QString(8, '*')) << CelulaEstilo(47, 128, C20, QString(8, '*'))
      << CelulaEstilo(49, 2, C20, QString(16, '*')) << CelulaEstilo(49, 82, C20, QString(16, '*'))
      << CelulaEstilo(49, 120, C20, "***") << CelulaEstilo(49, 128, C20, QString(9, '*'))
      << CelulaEstilo(51, 5, C20, "***") << CelulaEstilo(51, 20, C20, "*****")
      << CelulaEstilo(51, 116, C20, QString(7, '*')) << CelulaEstilo(51, 142, C20, QString(7, '*'));
    return r;
  }
  static FormaContinuada Forma() {
    // The page index is ignored here, so continuation pages carry the full first head. The two
    // labels are the brought-forward and carried-forward texts that PaginasEsperadas places with
    // the running amounts.
    return {[](std::size_t) { return Cabeca(); },
            Item,
            Ultima(),
            Riscos(),
            19,
            C20,
            10,
            "DE TRANSPORTE .....  ",
            28,
            "A TRANSPORTAR....    "};
  }
};

TEST_F(Ombrela, TheFormsDialogThenTheSetUpAndOneWholePage) {
  Itens(1);
  Imprime();
  std::vector<ui::DialogKind> dialogos;
  for (const auto& d : responder.Shown()) dialogos.push_back(d.kind);
  // Both dialogs are expected in this order: the print dialog first, then the printer set-up.
  EXPECT_EQ(dialogos, (std::vector<ui::DialogKind>{ui::DialogKind::PrintDialog, ui::DialogKind::PrinterSetup}));
  const rdprint::Document& d = sink.documents.at(0);
  // The page set-up is 66 lines by 160 columns at six lines per inch with 20 characters per inch
  // as the default pitch.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(66, 160, rdprint::Seis, rdprint::S20cpp));
  ASSERT_EQ(Paginas(), 1u);
  // Folha {1, 1, "", ""} means items 1 through 1, with nothing brought forward and nothing
  // carried.
  EXPECT_EQ(PaginaEstilos(0), PaginasEsperadas(Forma(), {{1, 1, "", ""}})[0]);
  // A successful print marks the invoice "I".
  EXPECT_EQ(Situacao(101), "I");
}

struct Corpo {
  const char* caso;
  int itens;
  // Each sheet gives its first and last item and the amounts brought in and carried out, such as
  // {1, 17, "", "170,00"}.
  std::vector<Folha> folhas;
};

class OmbrelaCorpo : public Ombrela, public ::testing::WithParamInterface<Corpo> {};

TEST_P(OmbrelaCorpo, SeventeenLinesOnTheFirstPageSixteenOnTheOthers) {
  const Corpo& c = GetParam();
  Itens(c.itens);
  Imprime();
  const std::vector<QStringList> esperadas = PaginasEsperadas(Forma(), c.folhas);
  ASSERT_EQ(Paginas(), esperadas.size());
  for (std::size_t p = 0; p < esperadas.size(); ++p) EXPECT_EQ(PaginaEstilos(p), esperadas[p]) << "page " << p + 1;
}

// The cases sit on the break boundaries. 17 items fill page 1. Item 18 opens page 2 with 17 ×
// 10,00 = 170,00 brought forward. Page 2 holds items 18 to 33 (16 of them). Item 34 forces page 3
// with 330,00 brought forward.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, OmbrelaCorpo,
    ::testing::Values(
        Corpo{"Seventeen", 17, {{1, 17, "", ""}}},
        Corpo{"Eighteen", 18, {{1, 17, "", "170,00"}, {18, 18, "170,00", ""}}},
        Corpo{"ThirtyThree", 33, {{1, 17, "", "170,00"}, {18, 33, "170,00", ""}}},
        Corpo{"ThirtyFour", 34, {{1, 17, "", "170,00"}, {18, 33, "170,00", "330,00"}, {34, 34, "330,00", ""}}}),
    [](const auto& info) { return std::string(info.param.caso); });

// Beyond the pages foreseen from the rows counted at the start, a full page still breaks: descriptions of
// five rows make 40 lines of 8 items.
TEST_F(Ombrela, AFullPageBreaksWhateverThePagesForeseen) {
  Itens(8);
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1'").arg(QString(200, 'D')));
  Imprime();
  // The 40 description rows exceed the 17 + 16 = 33 rows of two pages, so a third page is
  // expected.
  ASSERT_EQ(Paginas(), 3u);
  for (std::size_t p = 0; p < 3; ++p)
    for (int linha : Linhas(p, 14)) EXPECT_LE(linha, 35) << "page " << p + 1;
  // The sum across the three pages checks that no row was dropped or repeated at a break.
  EXPECT_EQ(Linhas(0, 14).size() + Linhas(1, 14).size() + Linhas(2, 14).size(), 40u);
}

TEST_F(Ombrela, TheBodyObservationAtItsOwnLineBreaks) {
  Itens(1);
  const QString observacao = QString(100, 'A') + "\r\n" + QString(27, 'B') + "\r\n" + QString(170, 'C');
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(observacao));
  Imprime();
  // Pieces of 130: A*100 CR LF B*27 CR (the first), LF C*129 (the second), C*41 (the third).
  EXPECT_EQ(Texto(20, 1), QString(100, 'A'));
  EXPECT_EQ(Texto(21, 1), QString(27, 'B'));
  EXPECT_EQ(Texto(22, 1), QString(129, 'C')) << "no empty line for the break that ends the first piece";
  EXPECT_EQ(Texto(23, 1), QString(41, 'C'));
  EXPECT_EQ(Linhas(0, 1), (std::vector<int>{8, 11, 13, 15, 20, 21, 22, 23, 47, 49, 59}))
      << "head, body, carrier, legend";
}

TEST_F(Ombrela, WeightForItemsByTheKilogramAndNoQuantityOfZero) {
  Itens(3);
  // Item 1 becomes a kilogram item weighing 1234.5, and item 3 gets quantity zero.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'KG', PESO = 1234.5 "
      "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 1;"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 3");
  Imprime();
  // A kilogram item moves its quantity to column 58 and prints its weight with three decimals at
  // column 91. Column 94, the usual quantity place, stays empty.
  EXPECT_EQ(Texto(19, 58), "    002");
  EXPECT_EQ(Texto(19, 91), "   1.234,500");
  EXPECT_EQ(Texto(19, 94), "");
  // Item 2, sold in boxes, keeps its quantity at column 94 and has no weight.
  EXPECT_EQ(Texto(20, 94), "    002");
  EXPECT_EQ(Texto(20, 58), "");
  EXPECT_EQ(Texto(20, 91), "");
  // A quantity of zero prints in neither column.
  EXPECT_EQ(Texto(21, 94), "");
  EXPECT_EQ(Texto(21, 58), "");
}

TEST_F(Ombrela, FiscalObservationsSummaryAdditionalObservationsAndLegend) {
  Itens(1);
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS, "
      "ID_CLASSIFICACAO_FISCAL) VALUES (2, 1, 1, 1);"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 2, 1, '000', '" +
      QString(152, 'F') + QString(48, 'G') +
      "');"
      "DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '" +
      QString(79, 'H') + QString(10, 'I') + "'");
  // Items 2 to 9 each get their own classification; "1%1" concatenates, so item 2's product is 12
  // and item 9's is 19.
  for (int i = 2; i <= 9; ++i)
    Run(QString(
            "INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) "
            "VALUES (%1, 'C%1', 'N%1');"
            "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_CLASSIFICACAO_FISCAL) "
            "VALUES (1%1, %1, %1);"
            "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
            "CODIGO_PRODUTO, DESCRICAO) VALUES (%1, 101, %1, 'NCM %1')")
            .arg(i));
  Imprime();
  EXPECT_EQ(Texto(37, 1), QString(152, 'F'));
  EXPECT_EQ(Texto(38, 1), QString(48, 'G'));
  EXPECT_EQ(Texto(54, 2), "") << "no summary rows, no heading";
  EXPECT_EQ(Texto(54, 1), QString(79, 'H'));
  EXPECT_EQ(Texto(55, 1), QString(10, 'I'));
  int legenda = 0;
  for (int linha : {59, 60})
    for (int coluna : {1, 18, 34, 50}) legenda += Texto(linha, coluna).contains('-');
  EXPECT_EQ(legenda, 8);
  EXPECT_EQ(Texto(61, 1), "");
}

struct Transportadora {
  const char* documento;
  const char* tipo;
  const char* impresso;
};

class OmbrelaTransportadora : public Ombrela, public ::testing::WithParamInterface<Transportadora> {};

TEST_P(OmbrelaTransportadora, TheCarriersDocumentByItsKind) {
  const Transportadora& t = GetParam();
  Itens(1);
  // Entity 9 is named RODOFRIO; the carrier row is pointed at it and given the case's document.
  Run(QString("INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) "
              "VALUES (9, 509, 'RODOFRIO', '%1');"
              "UPDATE TALVO_VEN.TRANSPORTADORA SET ID_ENTIDADE = 9, CGC = '%2'")
          .arg(t.tipo, t.documento));
  Imprime();
  EXPECT_EQ(Texto(47, 128), t.impresso);
  EXPECT_EQ(Situacao(101), "I");
}

// Kind J formats 14 digits as 12.345.678/0001-95, and kind F formats 11 digits as 123.456.789-09.
// Kind X prints the raw digits. "." and "ISENTO" print unchanged whatever the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, OmbrelaTransportadora,
                         ::testing::Values(Transportadora{"12345678000195", "J", "12.345.678/0001-95"},
                                           Transportadora{"12345678909", "F", "123.456.789-09"},
                                           Transportadora{"12345678909", "X", "12345678909"},
                                           Transportadora{".", "J", "."}, Transportadora{"ISENTO", "J", "ISENTO"},
                                           Transportadora{"ISENTO", "F", "ISENTO"}));

TEST_F(Ombrela, ACancelledDialogOpensNoReport) {
  Itens(1);
  // The queued cancel answers the first dialog, so no document is opened and the invoice stays
  // "A".
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(101), "A");
}

// A print that fails leaves no report open, so that the host can print again.
TEST_F(Ombrela, AfterAFailureTheHostPrintsAgain) {
  Itens(1);
  // Renaming the classification table makes a query fail partway through the print.
  Run("ALTER TABLE TALVO_FIS.CLASSIFICACAO_FISCAL RENAME TO CLASSIFICACAO_FORA");
  EXPECT_ANY_THROW(Imprime());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  // The failed print leaves the invoice unmarked.
  EXPECT_EQ(Situacao(101), "A");
  // With the table restored, the same fixture prints and marks the invoice.
  Run("ALTER TABLE TALVO_FIS.CLASSIFICACAO_FORA RENAME TO CLASSIFICACAO_FISCAL");
  Imprime();
  EXPECT_EQ(Situacao(101), "I");
}

}  // namespace
