// Edition sorvane: the plants' forms for a selection whose highest company is 4 or 5, and its own form of
// 86 lines: the total in words with the titles below its last row, the body limit with the freight
// clause counted, the producer line, the summary with the observations after it.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const int C12 = rdprint::Comp12;
const int C20 = rdprint::Comp20;

class Sorvane : public StandaloneFixture {
 protected:
  Sorvane() {
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');");
  }
  // The call ended with the silent abort.
  bool Imprime(std::initializer_list<int> chaves) {
    // Seleciona fills the selection before the call. Only rtl::EAbort is turned into the result
    // true; any other exception leaves the test.
    Seleciona(chaves);
    try {
      talvo::ImprimeNotaAvulsaSorvane(&form, form.RDprint);
    } catch (const rtl::EAbort&) {
      return true;
    }
    return false;
  }
  // The page, with the database's time of day as "hh:mm:ss".
  QStringList PaginaImpressa(std::size_t pagina = 0) const {
    QStringList celulas = PaginaEstilos(pagina);
    static const QRegularExpression hora("^21/140 (\\d+) \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (const auto m = hora.match(c); m.hasMatch()) c = CelulaEstilo(21, 140, m.captured(1).toInt(), "hh:mm:ss");
    return celulas;
  }
  // The argument order differs from CelulaEstilo: the text comes before the style here. The style
  // defaults to C20, so only cells printed in another pitch name theirs, as the invoice number
  // does with C12.
  static QString C(int linha, int coluna, const QString& texto, int estilo = C20) {
    return CelulaEstilo(linha, coluna, estilo, texto);
  }
  // `quantos` items of one row, or of `tamanho` characters.
  void SoItens(int quantos, int tamanho = 10) {
    // The DELETE has no WHERE, so every item row of every invoice goes, not only those of 101,
    // before Itens builds the new ones.
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Itens(101, quantos, tamanho);
  }
  void Titulos(int quantos) {
    // Relations are deleted before titles. For each n, the title gets key 400 + n, number
    // "4567-n", value 10 and the bare number 45030 + n as its due date, and is linked to invoice
    // 101.
    Run("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER; DELETE FROM TALVO_FIN.TITULO_RECEBER");
    for (int n = 1; n <= quantos; ++n)
      Run(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
                  "SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, VALOR) VALUES (%1, '4567-%2', 1, %3, 10);"
                  "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                  "SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 101)")
              .arg(400 + n)
              .arg(n)
              .arg(45030 + n));
  }
};

TEST_F(Sorvane, OwnFormWholePageAndItsWriteBack) {
  // The body observation prints under the item at 34/11. The additional observation follows the
  // three-column summary, at 73/2.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGA NA DOCA 4', OBSERVACOES_CORPO = 'LOTE 7'");
  // The test sets the spooler flag to false before the call and checks it afterwards. The call
  // must leave the host's setting as it found it.
  form.RDprint->UsaGerenciadorImpr = false;
  EXPECT_FALSE(Imprime({101}));
  const rdprint::Document& d = sink.documents.at(0);
  // The own form is 86 lines by 160 columns, against 96 lines for the plants' forms in the
  // Dispatch cases.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(86, 160, rdprint::Oito, rdprint::S20cpp));
  EXPECT_FALSE(form.RDprint->UsaGerenciadorImpr) << "the host's spooler setting stays";
  ASSERT_EQ(Paginas(), 1u);
  QStringList esperada = {C(4, 98, "004567", C12),
                          C(6, 98, "XX"),
                          C(12, 1, "VENDA"),
                          C(12, 52, "5.101"),
                          C(16, 1, "501 - ACOUGUE BOM CORTE"),
                          C(16, 96, "12.345.678/0001-95"),
                          C(16, 140, "15/03/2023"),
                          C(19, 1, "RUA A 10"),
                          C(19, 83, "CENTRO"),
                          C(19, 112, "01310-100"),
                          C(21, 1, "SAO PAULO"),
                          C(21, 61, "1133334444"),
                          C(21, 89, "SP"),
                          C(21, 96, "110042"),
                          C(21, 140, "hh:mm:ss"),
                          C(25, 14, "CENTO E DEZ REAIS"),
                          C(25, 101, "123-2"),
                          C(25, 123, "14/04/2023"),
                          C(25, 145, "    110,00"),
                          C(33, 1, "  10101"),
                          C(33, 11, "CONTRAFILE"),
                          C(33, 60, "    010"),
                          C(33, 70, "A"),
                          C(33, 84, "KG"),
                          C(33, 97, "   ,00"),
                          C(33, 113, "   10,0000"),
                          C(33, 135, "    100,00"),
                          C(33, 149, "0,0"),
                          C(33, 155, "0,0"),
                          C(34, 11, "LOTE 7"),
                          C(56, 19, "100,00"),
                          C(56, 50, "12,00"),
                          C(56, 85, "0,00"),
                          C(56, 115, "0,00"),
                          C(56, 145, "100,00"),
                          C(59, 19, "10,00"),
                          C(59, 50, "0,00"),
                          C(59, 85, "0,00"),
                          C(59, 115, "0,00"),
                          C(59, 145, "110,00"),
                          C(63, 2, "RODOFRIO"),
                          C(63, 95, "2"),
                          C(63, 126, "ISENTO"),
                          C(65, 2, " "),
                          C(68, 120, ",00"),
                          C(68, 146, ",00"),
                          C(71, 2, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234"),
                          C(72, 81, "   5101"),
                          C(72, 90, "      100,00"),
                          C(72, 103, "TRIBUTADA INTEGRALME  "),
                          C(72, 128, "       12,00"),
                          C(72, 145, "12,00"),
                          C(73, 2, "ENTREGA NA DOCA 4"),
                          C(77, 84, "A-0201.30.00"),
                          C(86, 36, "Cliente: 501 - ACOUGUE BOM CORTE"),
                          C(86, 104, "Valor Total: 110,00")};
  // Only the expected list is sorted, and the comparison is order-sensitive. So PaginaImpressa
  // must already list the page's cells in sorted order.
  esperada.sort();
  EXPECT_EQ(PaginaImpressa(), esperada) << Diferencas(PaginaImpressa(), esperada);
  // The printed mark and the titles under the invoice's own number; the company's last number never lowered.
  EXPECT_EQ(Situacao(101), "I");
  // The title's number takes the invoice number 4567 as its prefix and keeps its suffix "-2".
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "4567-2");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
  // Printed again: nothing is written back.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000 WHERE CODIGO_EMPRESA = 1");
  EXPECT_FALSE(Imprime({101}));
  EXPECT_EQ(Sequencia(1).toInt(), 9000);
}

// The selection's highest company decides the layout of the whole call.
struct Despacho {
  const char* caso;
  std::vector<std::pair<int, int>> notas;  // key, company
  // Lines of the whole document as set up by the call, checked against the sink.
  int linhas;                              // of the report's page
  int linhaMarca;                          // of the mark "XX" at its column
  int colunaMarca;
  // Whether the call ended with rtl::EAbort. The plants' cases expect it even though they print
  // and mark every invoice 'I'.
  bool abortada;
};

class Dispatch : public Sorvane, public ::testing::WithParamInterface<Despacho> {};

TEST_P(Dispatch, TheHighestCompanyOfTheSelectionDecides) {
  const Despacho& c = GetParam();
  // Companies 4, 5 and 6 get no inspection number and a sequence starting at 1, so each can be
  // selected and numbered.
  Run("INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (4, 'PLANTA 4', NULL), "
      "(5, 'PLANTA 5', NULL), (6, 'PLANTA 6', NULL);"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (4, 1), (5, 1), (6, 1)");
  std::vector<int> chaves;
  for (const auto& [chave, empresa] : c.notas) {
    // Invoice 101 comes from the fixture. Every other key is created by Nota with its number equal
    // to its key.
    if (chave != 101) Nota(chave, chave);
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2")
            .arg(empresa)
            .arg(chave));
    chaves.push_back(chave);
  }
  // The selection is written straight into TALVO.CLAUSULA_IN under CHAVE 0, not through Seleciona.
  // Rows left from earlier are cleared first, so an empty case leaves the selection truly empty.
  Run("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0");
  for (int chave : chaves) Run(QString("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(chave));
  form.RDprint->UsaGerenciadorImpr = false;
  bool abortada = false;
  try {
    talvo::ImprimeNotaAvulsaSorvane(&form, form.RDprint);
  } catch (const rtl::EAbort&) {
    abortada = true;
  }
  EXPECT_EQ(abortada, c.abortada);
  EXPECT_FALSE(form.RDprint->UsaGerenciadorImpr);
  // The report must be closed on every path, including the silent abort.
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  if (chaves.empty()) {
    EXPECT_TRUE(sink.documents.empty()) << "an empty selection feeds out no blank form";
    return;
  }
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(sink.documents[0].lines, c.linhas);
  std::size_t impressas = 0;
  // Counts only non-empty pages, so each selected invoice must add exactly one printed page.
  for (const rdprint::Page& p : sink.documents[0].pages) impressas += !p.empty();
  EXPECT_EQ(impressas, chaves.size()) << "every selected invoice on a page of its own";
  EXPECT_EQ(Texto(c.linhaMarca, c.colunaMarca), "XX");
  for (int chave : chaves) EXPECT_EQ(Situacao(chave), "I") << chave;
}

// Worked cases: companies 3 and 5 give a highest company of 5, so the whole call takes the
// company-5 plant form (96 lines, mark at 2/85). Companies 4 and 6 give a highest company of 6, so
// both invoices go to the own form (86 lines, mark at 6/98). In the empty case, only the missing
// document is checked.
INSTANTIATE_TEST_SUITE_P(
    Companies, Dispatch,
    ::testing::Values(Despacho{"company_4_to_its_plant", {{101, 4}}, 96, 3, 87, true},
                      Despacho{"company_5_to_its_plant", {{101, 5}}, 96, 2, 85, true},
                      Despacho{"companies_3_and_5_whole_to_5", {{101, 3}, {102, 5}}, 96, 2, 85, true},
                      Despacho{"companies_4_and_6_whole_to_the_own_form", {{101, 4}, {102, 6}}, 86, 6, 98, false},
                      Despacho{"company_1_own_form", {{101, 1}}, 86, 6, 98, false},
                      Despacho{"nothing_selected_outputs_nothing", {}, 86, 6, 98, false}),
    [](const auto& info) { return std::string(info.param.caso); });

// Body rows: items and their further description rows, the body observation's rows, the freight clause.
struct Corpo {
  const char* caso;
  int itens;
  int tamanho;     // characters of each description
  int observacao;  // characters of the body observation
  bool cif;
  bool recusada;
  // The exact line where the freight clause must appear; no other line from 33 to 55 may hold it.
  int linhaCif;  // 0: none
};

class BodyLimit : public Sorvane, public ::testing::WithParamInterface<Corpo> {};

TEST_P(BodyLimit, TwentyRowsWithTheFreightClausePassAndTwentyOneAreRefused) {
  const Corpo& c = GetParam();
  SoItens(c.itens, c.tamanho);
  // A non-zero observation becomes a quoted run of that many 'O' characters; zero becomes NULL.
  // The freight 25.5 is what the clause prints as "R$ 25,50".
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = %1, TIPO_FRETE = '%2', FRETE = 25.5")
          .arg(c.observacao ? QString("'%1'").arg(QString(c.observacao, 'O')) : "NULL", c.cif ? "C" : "F"));
  EXPECT_EQ(Imprime({101}), c.recusada);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  if (c.recusada) {
    ASSERT_EQ(responder.Shown().size(), 2u);  // the set-up, then the refusal
    EXPECT_EQ(responder.Shown()[1].text, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(Situacao(101), "A");
    return;
  }
  EXPECT_EQ(Situacao(101), "I");
  const QString clausula = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,50";
  for (int linha = 33; linha <= 55; ++linha) EXPECT_EQ(Texto(linha, 11) == clausula, linha == c.linhaCif) << linha;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BodyLimit,
    ::testing::Values(Corpo{"eighteen_items_and_the_clause_two_lines_below", 18, 10, 0, true, false, 52},
                      Corpo{"nineteen_items_and_the_clause_make_twenty", 19, 10, 0, true, false, 52},
                      Corpo{"twenty_items_and_the_clause_are_refused", 20, 10, 0, true, true, 0},
                      Corpo{"twenty_items_without_the_clause", 20, 10, 0, false, false, 0},
                      Corpo{"twenty_one_items", 21, 10, 0, false, true, 0},
                      Corpo{"five_of_four_rows_make_twenty", 5, 230, 0, false, false, 0},
                      Corpo{"an_observation_of_two_rows_leaves_no_spare_line", 17, 10, 151, true, false, 52},
                      Corpo{"an_observation_of_two_rows_over_the_limit", 18, 10, 151, true, true, 0}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Sorvane, ADescriptionPrintsFourRowsOfFifty) {
  // The text is 200 'D' followed by 30 'E'. Four rows of fifty hold only the D's, so the E's past
  // character 200 are never printed.
  const QString descricao = QString(200, 'D') + QString(30, 'E');
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1'").arg(descricao));
  EXPECT_FALSE(Imprime({101}));
  EXPECT_EQ(Linhas(0, 11, 33, 55), (std::vector<int>{33, 34, 35, 36}));
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Texto(33 + row, 11), QString(50, 'D')) << row;
}

// The words take up to three rows of 80 from line 25; the first title stands on the line of the last
// row, five titles at most.
TEST_F(Sorvane, TitlesStartOnTheLineOfTheLastRowOfTheWords) {
  const struct {
    const char* caso;
    double total;
    int titulos;
    std::vector<int> linhasExtenso;
    std::vector<int> linhasTitulos;
  } casos[] = {
      {"no words for 0", 0, 2, {}, {25, 26}},
      {"one row", 110, 1, {25}, {25}},
      {"two rows", 1234567.89, 6, {25, 26}, {26, 27, 28, 29, 30}},
      {"three rows", 777777777777.77, 5, {25, 26, 27}, {27, 28, 29, 30, 31}},
  };
  for (const auto& c : casos) {
    sink.documents.clear();
    Titulos(c.titulos);
    // The total is written with two decimals and a point, for example "1234567.89", as the SQL
    // literal.
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = %1").arg(c.total, 0, 'f', 2));
    EXPECT_FALSE(Imprime({101})) << c.caso;
    EXPECT_EQ(Linhas(0, 14, 22, 32), c.linhasExtenso) << c.caso;
    EXPECT_EQ(Linhas(0, 101, 22, 32), c.linhasTitulos) << c.caso;
  }
  // The rows are the capitals without accents: "BILHÕES" prints as "BILHOES".
  EXPECT_EQ(Texto(25, 14), "SETECENTOS E SETENTA E SETE BILHOES, SETECENTOS E SETENTA E SETE MILHOES, SETECE");
  EXPECT_EQ(Texto(26, 14), "NTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CE");
  EXPECT_EQ(Texto(27, 14), "NTAVOS");
}

TEST_F(Sorvane, ProducerLineByCompany) {
  QTemporaryDir pasta;
  const QString ini = pasta.filePath("edicoes.ini");
  {
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The names are read from the section [sorvane_tossin] even for this edition.
    arquivo.write(
        "[sorvane_tossin]\nProdutorEmpresa2=FRIGORIFICO DA FILIAL S.A.\nProdutorEmpresa6=CARNES DO CENTRO OESTE "
        "S.A.\n");
  }
  // The settings file is chosen through this environment variable. It is set for the whole process
  // and unset at the end of the test.
  qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  // Company 15 is given an inspection number, yet it expects an empty line.
  Run("INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (6, 'PLANTA 6', '77'), (15, 'PLANTA "
      "15', '99')");
  const struct {
    int empresa;
    const char* linha;
  } casos[] = {
      {1, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234"},
      {2, "MERCADORIA PRODUZIDA POR FRIGORIFICO DA FILIAL S.A. SIF 2871"},
      {6, "MERCADORIA PRODUZIDA POR CARNES DO CENTRO OESTE S.A. SIF 77"},
      {3, ""},   // no inspection number
      {15, ""},  // never for company 15
  };
  // With the invoice already marked 'I', each pass is a reprint that writes nothing back, so the
  // same invoice can print once per company.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  for (const auto& c : casos) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1").arg(c.empresa));
    EXPECT_FALSE(Imprime({101}));
    EXPECT_EQ(Texto(71, 2), c.linha) << c.empresa;
  }
  qunsetenv("TALVO_EDITION_SETTINGS");
}

TEST_F(Sorvane, ThreeSummaryRowsThenTheObservationsInTwoRowsOfSeventy) {
  Run("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES "
      "(101, 1, 1, '5102', 50, 7, 3.5, 'REDUZIDA'), (101, 1, 1, '5103', 20, 18, 3.6, 'CHEIA');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '" +
      QString(70, 'A') + QString(30, 'B') + "'");
  EXPECT_FALSE(Imprime({101}));
  EXPECT_EQ(Linhas(0, 81), (std::vector<int>{72, 73, 74}));
  EXPECT_EQ(Texto(75, 2), QString(70, 'A'));
  EXPECT_EQ(Texto(76, 2), QString(30, 'B'));
}

TEST_F(Sorvane, EightNcmCodesOnTwoLines) {
  // Eight more items on invoice 101, each with its own classification. With the fixture's item,
  // the invoice carries nine NCM codes.
  for (int n = 2; n <= 9; ++n)
    Run(QString(
            "INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) "
            "VALUES (%1, 'C%1', '0202.%1');"
            "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_CLASSIFICACAO_FISCAL) VALUES (%1, "
            "%1, %1);"
            "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
            "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, VALOR_TOTAL) VALUES (%1, 101, %1, 'X', 'KG', 1)")
            .arg(n));
  EXPECT_FALSE(Imprime({101}));
  int codigos = 0;
  // Two lines of four columns give room for eight codes; any ninth has no cell.
  for (int linha : {77, 78})
    for (int coluna : {84, 100, 116, 132}) codigos += !Texto(linha, coluna).isEmpty();
  EXPECT_EQ(codigos, 8);
  EXPECT_TRUE(Linhas(0, 84, 79).empty()) << "the ninth code is not printed";
}

}  // namespace
