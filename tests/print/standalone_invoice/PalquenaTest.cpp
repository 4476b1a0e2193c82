// The palquena standalone invoice: the company dispatch, the number bound and committed before the
// invoice prints, the titles in four slots, items with the product's observation below them running on
// over pages, and the packaging declaration of lot-controlled goods.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// P and C12 hold the same value; the two names tell the form's default pitch from the condensed
// rows where a case needs the difference.
const int P = rdprint::Comp12;  // the form's own pitch, 12 characters per inch
const int C17 = rdprint::Comp17;
const int C12 = rdprint::Comp12;

class Palquena : public StandaloneFixture {
 protected:
  Palquena() {
    // CONTROLA_FORMULARIO = 0 makes the print draw the invoice number from the company sequence.
    // The entity's RG prints as 110.042.490.114. The long nature name is cut to 25 characters on
    // the first head, "VENDA DE PRODUCAO DO ESTA".
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = '110042490114' WHERE ID_ENTIDADE = 1;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00 with product codes from 1.
  void Itens(int quantos, int chave = 101) {
    // Item keys are chave * 1000 + i, so invoice 101 gets 101001 upward and invoice 102 gets
    // 102001. Every item is 2 KG at 5,00 with ICMS 12.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS) "
                "SELECT %2 * 1000 + i, %2, i, 'ITEM ' || i, '000', 'KG', 2, 1.5, 5, 10, 12 FROM n")
            .arg(quantos)
            .arg(chave));
  }
  // Product `codigo` with an observation of `tamanho` characters ("O" then "o"s), lot-controlled or not.
  void Produto(int codigo, int tamanho, bool lote = false) {
    // A size of zero stores NULL as the observation, which keeps Observacao from being called with
    // a negative count. The material row carries the lot flag as 'S' or 'N'.
    Run(QString("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, OBSERVACAO, CODIGO_MATERIAL) "
                "VALUES (1000 + %1, %1, %2, %1);"
                "INSERT INTO TALVO_MAT.V_MATERIAL (CODIGO_MATERIAL, UTILIZA_LOTE_VALIDADE) VALUES (%1, '%3')")
            .arg(codigo)
            .arg(tamanho ? QString("'%1'").arg(Observacao(tamanho)) : QString("NULL"))
            .arg(lote ? "S" : "N"));
  }
  // Observacao(5) is "Ooooo", so the first character of a row shows where a split fell.
  static QString Observacao(int tamanho) { return "O" + QString(tamanho - 1, 'o'); }
  void Imprime(std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint);
  }
  QString Estado() {
    // This concatenates number, situation and UF, with '-' when UF is null; a first print of 101
    // reads "4001ISP".
    return Valor(
               "SELECT NOTA_SAIDA || SITUACAO || NVL(UF, '-') FROM TALVO_MAT.NOTA_SAIDA "
               "WHERE SEQUENCIAL_NOTA_SAIDA = 101")
        .toString();
  }
  QString Titulo() { return Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(); }

  // These customer cells are shared by the first head and the continuation head.
  static QStringList Cliente() {
    return {CelulaEstilo(2, 63, P, "XX"),
            CelulaEstilo(7, 33, P, " 5101"),
            CelulaEstilo(10, 2, P, "ACOUGUE BOM CORTE"),
            CelulaEstilo(10, 63, P, "12.345.678/0001-95"),
            CelulaEstilo(10, 86, P, "15/03/2023"),
            CelulaEstilo(12, 2, P, "RUA A 10"),
            CelulaEstilo(12, 48, P, "CENTRO"),
            CelulaEstilo(12, 73, P, "01310-100"),
            CelulaEstilo(14, 2, P, "SAO PAULO"),
            CelulaEstilo(14, 45, P, "1133334444"),
            CelulaEstilo(14, 59, P, "SP")};
  }
  static QStringList PrimeiraCabeca(const QString& titulo = "4001-2") {
    return Cliente() + QStringList{CelulaEstilo(7, 1, P, "VENDA DE PRODUCAO DO ESTA"),
                                   CelulaEstilo(14, 63, P, "110.042.490.114"), CelulaEstilo(17, 2, P, titulo),
                                   CelulaEstilo(17, 17, P, "14/04/2023"), CelulaEstilo(17, 31, P, "         110,00")};
  }
  static QStringList CabecaContinuacao(const QString& numero = "004001") {
    return Cliente() + QStringList{CelulaEstilo(2, 86, P, numero), CelulaEstilo(7, 1, P, " 5101-VENDA DE PRODUCAO D")};
  }
  static QStringList Item(int i, int linha) {
    return {CelulaEstilo(linha, 1, P, QString("%1").arg(i, 5)),
            CelulaEstilo(linha, 7, P, QString("ITEM %1").arg(i)),
            CelulaEstilo(linha, 48, P, "000"),
            CelulaEstilo(linha, 52, P, "KG"),
            CelulaEstilo(linha, 53, P, "    002"),
            CelulaEstilo(linha, 65, P, "  5,0000"),
            CelulaEstilo(linha, 79, P, "     10,00"),
            CelulaEstilo(linha, 94, P, "12")};
  }
  static QStringList Ultima() {
    return {CelulaEstilo(42, 8, P, "100,00"),  CelulaEstilo(42, 24, P, "12,00"),   CelulaEstilo(42, 50, P, "0,00"),
            CelulaEstilo(42, 70, P, "0,00"),   CelulaEstilo(42, 82, P, "100,00"),  CelulaEstilo(44, 8, P, "10,00"),
            CelulaEstilo(44, 24, P, "0,00"),   CelulaEstilo(44, 50, P, "0,00"),    CelulaEstilo(44, 70, P, "0,00"),
            CelulaEstilo(44, 82, P, "110,00"), CelulaEstilo(47, 4, P, "RODOFRIO"), CelulaEstilo(47, 58, P, "2"),
            CelulaEstilo(47, 75, P, "ISENTO"), CelulaEstilo(49, 4, P, " "),        CelulaEstilo(51, 72, P, ",000"),
            CelulaEstilo(51, 85, P, ",000")};
  }
  static QStringList Riscos(const QString& pe = "4001") {
    QStringList r;
    for (int linha : {42, 44})
      for (int coluna : {8, 24, 50, 70, 82}) r << CelulaEstilo(linha, coluna, P, "******");
    // Each entry is a line, a column and a count of asterisks for one carrier field.
    const struct {
      int linha, coluna, largura;
    } riscos[] = {{47, 4, 16}, {47, 58, 3}, {47, 60, 8}, {47, 75, 3}, {49, 4, 16}, {49, 48, 16},
                  {49, 71, 3}, {49, 75, 9}, {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7}};
    for (const auto& x : riscos) r << CelulaEstilo(x.linha, x.coluna, P, QString(x.largura, '*'));
    return r << CelulaEstilo(63, 5, P, pe);
  }
  static FormaContinuada Forma() {
    // Page 0 takes the first head and every later page the continuation head. The labels are the
    // brought-forward and carried-forward texts.
    return {[](std::size_t p) { return p == 0 ? PrimeiraCabeca() : CabecaContinuacao(); },
            Item,
            Ultima(),
            Riscos(),
            22,
            P,
            1,
            "DE TRANSPORTE ..... ",
            28,
            "A TRANSPORTAR....    "};
  }
  // Only message dialogs count; the set-up dialog is skipped.
  QStringList Mensagens() const {
    QStringList textos;
    for (const auto& d : responder.Shown())
      if (d.kind == ui::DialogKind::Message) textos << d.text;
    return textos;
  }
};

TEST_F(Palquena, OneInvoiceOnItsWholePageNumberedAndMarkedWithTheCustomersState) {
  Itens(1);
  Imprime();
  const rdprint::Document& d = sink.documents.at(0);
  // This form is 66 by 166 at 12 characters per inch.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.defaultPitch), std::tuple(66, 166, rdprint::S12cpp));
  ASSERT_EQ(Paginas(), 1u);
  const QStringList esperada = PaginasEsperadas(Forma(), {{1, 1, "", ""}})[0];
  EXPECT_EQ(PaginaEstilos(0), esperada) << Diferencas(PaginaEstilos(0), esperada);
  // Unlike ombrela, the only dialog is the printer set-up.
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::PrinterSetup);
  // Sequence 4000 gives number 4001, and the invoice is marked "I" with the customer's UF. Title
  // "123-2" is renamed "4001-2".
  EXPECT_EQ(Estado(), "4001ISP");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  EXPECT_EQ(Titulo(), "4001-2");
}

struct Numeracao {
  const char* caso;
  int controla;
  const char* situacao;
  int guardado;  // the invoice's number before the print: 0 when it has none yet
  int sequencia;
  QString continuacao;  // the number at the head of page 2
  QString pe;           // and at the foot of page 1
  QString estado;       // NOTA_SAIDA, SITUACAO and UF after the print
  int sequenciaDepois;
  QString titulo;
};

class PalquenaNumeracao : public Palquena, public ::testing::WithParamInterface<Numeracao> {};

TEST_P(PalquenaNumeracao, TheNumberOnEveryPageAndWhatIsWritten) {
  const Numeracao& n = GetParam();
  // 14 items make two pages, so both the continuation head and the foot of page 1 show the number.
  Itens(14);
  Run(QString("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = %1;"
              "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = '%2', NOTA_SAIDA = %3;"
              "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %4 WHERE CODIGO_EMPRESA = 1")
          .arg(n.controla)
          .arg(n.situacao)
          .arg(n.guardado)
          .arg(n.sequencia));
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(2, 86, 1), n.continuacao);
  EXPECT_EQ(Texto(63, 5, 0), n.pe);
  EXPECT_EQ(Texto(63, 5, 1), "") << "no foot number on the last page";
  EXPECT_EQ(Estado(), n.estado);
  EXPECT_EQ(Sequencia(1).toInt(), n.sequenciaDepois);
  EXPECT_EQ(Titulo(), n.titulo);
}

// The cases cover each way a number is reached. Next takes 4711 + 1 = 4712 and pads the head to
// "004712". After 999999 the next number, 1000000, ends in six zeros and is skipped for 1000001;
// the foot shows its last six digits, "000001". An invoice already printed, or one under form
// control, keeps 4567 and leaves the UF, sequence and title alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PalquenaNumeracao,
    ::testing::Values(
        Numeracao{"Next", 0, "A", 0, 4711, "004712", "4712", "4712ISP", 4712, "4712-2"},
        Numeracao{"LastOfSixDigits", 0, "A", 0, 999998, "999999", "999999", "999999ISP", 999999, "999999-2"},
        Numeracao{"SixZerosSkipped", 0, "A", 0, 999999, "1000001", "000001", "1000001ISP", 1000001, "1000001-2"},
        Numeracao{"PastSixZeros", 0, "A", 0, 1000001, "1000002", "000002", "1000002ISP", 1000002, "1000002-2"},
        // Printed before: its own number, nothing written.
        Numeracao{"PrintedKeepsItsOwn", 0, "I", 4567, 4000, "004567", "4567", "4567I-", 4000, "123-2"},
        // The office controls the forms: no number drawn, only the printed mark.
        Numeracao{"ControlledFormsKeepTheirs", 1, "A", 4567, 4000, "004567", "4567", "4567I-", 4000, "123-2"}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Palquena, TheNextInvoiceAfterASkipTakesTheNumberAfterIt) {
  Itens(1);
  Nota(102, 0);
  Itens(1, 102);
  // The first invoice takes 1000001, skipping 1000000, and the second takes 1000002 from the
  // sequence just advanced.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 0;"
      "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999 WHERE CODIGO_EMPRESA = 1");
  Imprime({101, 102});
  EXPECT_EQ(db.Column("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA").join(' '),
            "1000001 1000002");
  EXPECT_EQ(Sequencia(1).toInt(), 1000002);
}

// A state the header cannot give leaves the one stored on the invoice.
TEST_F(Palquena, TheStoredStateStaysWhenThePrintedOneIsEmptyOrAPoint) {
  Itens(1);
  for (const char* uf : {"", "."}) {
    // Each pass resets situation and number so the invoice is numbered again. Stored UF 'GO' must
    // survive both an empty and a "." customer state.
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 0, UF = 'GO';"
                "UPDATE TALVO_VEN.ENTIDADE SET UF = '%1' WHERE ID_ENTIDADE = 1")
            .arg(uf));
    Imprime();
    EXPECT_EQ(Valor("SELECT SITUACAO || UF FROM TALVO_MAT.NOTA_SAIDA").toString(), "IGO") << '"' << uf << '"';
  }
  // A real state, 'MS', does replace the stored one.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 0;"
      "UPDATE TALVO_VEN.ENTIDADE SET UF = 'MS' WHERE ID_ENTIDADE = 1");
  Imprime();
  EXPECT_EQ(Valor("SELECT SITUACAO || UF FROM TALVO_MAT.NOTA_SAIDA").toString(), "IMS");
}

// The number is committed before the invoice's first cell: a failure while it is laid out leaves it
// numbered and printed.
TEST_F(Palquena, TheNumberIsCommittedBeforeTheLayout) {
  Itens(1);
  // Dropping LINHA breaks the item query after numbering has already been committed.
  Run("DROP TABLE TALVO_VEN.LINHA");  // the item statement fails, after the number
  Seleciona({101});
  EXPECT_ANY_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint));
  // The number, sequence and title stay written although the print threw.
  EXPECT_EQ(Estado(), "4001ISP");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  EXPECT_EQ(Titulo(), "4001-2");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

TEST_F(Palquena, AFailedNumberingRollsBackAndPrintsNothing) {
  Itens(1);
  // The trigger aborts any update of SITUACAO, so the numbering step fails.
  db.RunSqlite(
      "CREATE TRIGGER TALVO_MAT.RECUSA BEFORE UPDATE OF SITUACAO ON NOTA_SAIDA BEGIN SELECT RAISE(ABORT, 'recusa'); "
      "END");
  Seleciona({101});
  EXPECT_ANY_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint));
  // Nothing changes: the number stays 4567 unprinted, the sequence stays 4000 and the title stays
  // "123-2".
  EXPECT_EQ(Estado(), "4567A-");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
  EXPECT_EQ(Titulo(), "123-2");
  // Any document opened must hold only empty pages.
  for (const auto& d : sink.documents)
    for (const auto& pagina : d.pages) EXPECT_TRUE(pagina.empty());
}

TEST_F(Palquena, ACompanyWithoutASequenceIsRefusedAndNothingWritten) {
  Itens(1);
  Run("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  Seleciona({101});
  EXPECT_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint), rtl::EAbort);
  // The refusal shows exactly one message before the EAbort.
  EXPECT_EQ(Mensagens(), QStringList{"A empresa 1 não possui sequência de notas fiscais cadastrada!"});
  EXPECT_EQ(Estado(), "4567A-");
  EXPECT_EQ(Titulo(), "123-2");
}

TEST_F(Palquena, ACancelledSetUpPrintsAndWritesNothing) {
  Itens(1);
  // Cancelling the set-up ends in EAbort with the report closed and no number drawn.
  responder.QueueResult(ui::mrCancel);
  Seleciona({101});
  EXPECT_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint), rtl::EAbort);
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Estado(), "4567A-");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

struct Continuacao {
  const char* caso;
  int itens;
  std::vector<Folha> folhas;
};

class PalquenaContinuacao : public Palquena, public ::testing::WithParamInterface<Continuacao> {};

TEST_P(PalquenaContinuacao, ThirteenRowsAPageTwelveAfterTheBroughtForwardLine) {
  const Continuacao& c = GetParam();
  Itens(c.itens);
  Imprime();
  const std::vector<QStringList> esperadas = PaginasEsperadas(Forma(), c.folhas);
  ASSERT_EQ(Paginas(), esperadas.size());
  for (std::size_t p = 0; p < esperadas.size(); ++p)
    EXPECT_EQ(PaginaEstilos(p), esperadas[p]) << "page " << p + 1 << Diferencas(PaginaEstilos(p), esperadas[p]);
}

// 13 items fill page 1. Item 14 opens page 2 with 130,00 brought forward. Page 2 holds 12 items,
// 14 to 25, after its brought-forward line. When 25 items fill it exactly, a third page with no
// items ({1, 0}) still follows to bring 250,00 forward and close the invoice.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PalquenaContinuacao,
    ::testing::Values(
        Continuacao{"Thirteen", 13, {{1, 13, "", ""}}},
        Continuacao{"Fourteen", 14, {{1, 13, "", "130,00"}, {14, 14, "130,00", ""}}},
        Continuacao{"TwentyFiveFillTheSecondPage",
                    25,
                    {{1, 13, "", "130,00"}, {14, 25, "130,00", "250,00"}, {1, 0, "250,00", ""}}},
        Continuacao{"TwentySix", 26, {{1, 13, "", "130,00"}, {14, 25, "130,00", "250,00"}, {26, 26, "250,00", ""}}}),
    [](const auto& info) { return std::string(info.param.caso); });

// The observation under its item, condensed: a row of 55 characters, and one of the next 100 when
// longer; every row counts on the page it lands on, so the area never runs past its thirteenth row.
TEST_F(Palquena, ProductObservationRowsUnderTheirItem) {
  struct {
    int itens;
    int tamanho;
    int paginas;
  } casos[] = {{12, 40, 1}, {11, 60, 1}, {12, 60, 2}};
  for (const auto& c : casos) {
    // The invoice is set as already printed with 4001, so no number is drawn and the title keeps
    // "123-2", hence the replace below.
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; DELETE FROM TALVO_VEN.PRODUTO; DELETE FROM TALVO_MAT.V_MATERIAL;"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 4001");
    Itens(c.itens);
    Produto(1, c.tamanho);
    // Clearing the sink makes document 0 this pass's print.
    sink.documents.clear();
    Imprime();
    const QString o = Observacao(c.tamanho);
    ASSERT_EQ(Paginas(), std::size_t(c.paginas)) << c.itens << " items, " << c.tamanho;
    QStringList esperada = PrimeiraCabeca() + Item(1, 22) + QStringList{CelulaEstilo(23, 7, C17, o.left(55))};
    int linha = 24;
    if (c.tamanho > 55) esperada << CelulaEstilo(linha++, 7, C17, o.mid(55));
    // With two pages the last item moves over, so page 0 lists one item fewer.
    const int ultimo = c.paginas == 1 ? c.itens : c.itens - 1;
    for (int i = 2; i <= ultimo; ++i) esperada += Item(i, linha++);
    // Page 1 of two carries the fillers and the carry line; items 1 to 11 give 11 × 10,00 =
    // 110,00.
    esperada += c.paginas == 1 ? Ultima() : Riscos() << CelulaEstilo(35, 28, P, "A TRANSPORTAR....    110,00");
    esperada.replaceInStrings("4001-2", "123-2");
    // Sorted before comparing with the page's cells.
    esperada.sort();
    EXPECT_EQ(PaginaEstilos(0), esperada)
        << c.itens << " items, " << c.tamanho << Diferencas(PaginaEstilos(0), esperada);
    if (c.paginas == 2) {
      EXPECT_EQ(Texto(22, 1, 1), "DE TRANSPORTE ..... 110,00");
      EXPECT_EQ(Texto(23, 7, 1), "ITEM 12");
    }
  }
}

TEST_F(Palquena, DescriptionsInRowsOf36UpTo180Characters) {
  Itens(1);
  // Five rows of 36 make 180 characters, so the trailing "FFFF" is not printed.
  const QString d =
      QString(36, 'A') + QString(36, 'B') + QString(36, 'C') + QString(36, 'D') + QString(36, 'E') + "FFFF";
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1'").arg(d));
  Imprime();
  EXPECT_EQ(Linhas(0, 7, 22, 35), (std::vector<int>{22, 23, 24, 25, 26}));
  EXPECT_EQ(Texto(26, 7), QString(36, 'E'));
  // Cutting to 37 characters leaves one full row and a second holding "B". The situation is reset
  // to "I" so the invoice is not renumbered.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = substr(DESCRICAO, 1, 37); UPDATE TALVO_MAT.NOTA_SAIDA SET "
      "SITUACAO = 'I'");
  sink.documents.clear();
  Imprime();
  EXPECT_EQ(Linhas(0, 7, 22, 35), (std::vector<int>{22, 23}));
  EXPECT_EQ(Texto(23, 7), "B");
}

TEST_F(Palquena, FourTitleSlotsByDueDateThenNumber) {
  Itens(1);
  // The new titles are due 24/04 (123-3), 14/05 (123-4 and 123-5) and 13/06 (123-6).
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I';"
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) VALUES (302, '123-5', 1, TO_DATE('2023-05-14', 'YYYY-MM-DD'), 5), (303, '123-4', 1, "
      "TO_DATE('2023-05-14', 'YYYY-MM-DD'), 4), "
      "(304, '123-3', 1, TO_DATE('2023-04-24', 'YYYY-MM-DD'), 3), (305, '123-6', 1, TO_DATE('2023-06-13', "
      "'YYYY-MM-DD'), 6);"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "VALUES (302, 101), (303, 101), (304, 101), (305, 101)");
  Imprime();
  const QStringList esperada = {CelulaEstilo(17, 2, P, "123-2"),
                                CelulaEstilo(17, 17, P, "14/04/2023"),
                                CelulaEstilo(17, 31, P, "         110,00"),
                                CelulaEstilo(18, 2, P, "123-3"),
                                CelulaEstilo(18, 17, P, "24/04/2023"),
                                CelulaEstilo(18, 31, P, "           3,00"),
                                CelulaEstilo(17, 50, P, "123-4"),
                                CelulaEstilo(17, 65, P, "14/05/2023"),
                                CelulaEstilo(17, 78, P, "           4,00"),
                                CelulaEstilo(18, 50, P, "123-5"),
                                CelulaEstilo(18, 65, P, "14/05/2023"),
                                CelulaEstilo(18, 78, P, "           5,00")};
  QStringList titulos;
  // Cell strings start with their line and a slash, so the prefix picks the two title lines.
  for (const QString& c : PaginaEstilos(0))
    if (c.startsWith("17/") || c.startsWith("18/")) titulos << c;
  QStringList ordenada = esperada;
  ordenada.sort();
  EXPECT_EQ(titulos, ordenada) << Diferencas(titulos, ordenada);
}

// From line 54: the additional observations, plain up to 42 characters, condensed in rows of 42 beyond;
// for lot-controlled goods the packaging declaration in their place.
TEST_F(Palquena, LineFiftyFourTakesTheObservationsOrThePackagingDeclaration) {
  Itens(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  const struct {
    int tamanho;
    std::vector<std::pair<int, QString>> linhas;
    int estilo;
  } casos[] = {{42, {{54, QString(42, 'J')}}, P}, {43, {{54, QString(42, 'J')}, {55, "J"}}, C12}};
  static_assert(P == C12, "the form's pitch is the condensed rows' one: only the rows tell the two apart");
  for (const auto& c : casos) {
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '%1'").arg(QString(c.tamanho, 'J')));
    sink.documents.clear();
    Imprime();
    QStringList esperada, impressa;
    for (const auto& [linha, texto] : c.linhas) esperada << CelulaEstilo(linha, 1, c.estilo, texto);
    for (const QString& celula : PaginaEstilos(0))
      if (celula.left(2).toInt() >= 54) impressa << celula;
    EXPECT_EQ(impressa, esperada) << c.tamanho;
  }

  QTemporaryDir pasta;
  const QString ini = pasta.filePath("edicoes.ini");
  const QString devolucao =
      "RUA DAS EMBALAGENS, 15 - DISTRITO - RIO VERDE GO - TELEFONE PARA AGENDAMENTO"
      "               (64)3621-0000";
  {
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Quoted: the address holds commas.
    arquivo.write(("[palquena]\nDevolucaoEmbalagem=\"" + devolucao + "\"\n").toUtf8());
  }
  // The settings variable points the edition at the temporary file holding the return address.
  qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  ASSERT_EQ(devolucao.length(), 104);
  // Product 1 becomes lot-controlled, so the declaration replaces the additional observations.
  Produto(1, 0, true);
  sink.documents.clear();
  Imprime();
  // The variable is cleared right after the print so later cases do not read it.
  qunsetenv("TALVO_EDITION_SETTINGS");
  const QString t = QString(
                        "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) "
                        "para suportar os riscos de carregamento, transporte, descarga e transbordo conf. "
                        "Legislação em vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO "
                        "DE EMBALAGEM VAZIA:") +
                    devolucao;
  ASSERT_EQ(t.length(), 374);
  QStringList esperada, impressa;
  for (int k = 0; k < 7; ++k) esperada << CelulaEstilo(54 + k, 2, C17, t.mid(60 * k, 60));
  for (const QString& celula : PaginaEstilos(0))
    if (celula.left(2).toInt() >= 54) impressa << celula;
  EXPECT_EQ(impressa, esperada) << Diferencas(impressa, esperada);
}

TEST_F(Palquena, BodyObservationsInFourRowsOf90) {
  Itens(1);
  // 365 characters: three rows of 90 'A', then a fourth of 90 'B', and the last 5 'B' do not
  // print.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(90 * 3, 'A') + QString(95, 'B')));
  Imprime();
  EXPECT_EQ(Linhas(0, 7, 36, 41), (std::vector<int>{36, 37, 38, 39}));
  EXPECT_EQ(Texto(39, 7), QString(90, 'B'));
}

TEST_F(Palquena, TwoInvoicesStartAfresh) {
  Itens(14);
  Nota(102, 0);
  Itens(1, 102);
  Imprime({101, 102});
  ASSERT_EQ(Paginas(), 3u);
  EXPECT_EQ(Texto(22, 7, 2), "ITEM 1") << "nothing brought in from the first invoice";
  EXPECT_EQ(Texto(44, 82, 2), "110,00");
  // The two invoices take consecutive numbers from the same sequence.
  EXPECT_EQ(
      db.Column("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA").join(' '),
      "4001I 4002I");
}

// The highest company of the selection, non-standalone invoices included, decides the form of the whole
// call; after a hand-over the call ends with the silent abort.
TEST_F(Palquena, TheHighestCompanyDecidesTheForm) {
  Itens(1);
  Nota(102, 0);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET ORIGEM = 'A' WHERE SEQUENCIAL_NOTA_SAIDA = 102;"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (5, 500), (7, 700)");
  const struct {
    int empresa;
    bool despachada;
    int linhaDoCliente;  // where the form puts the customer's name
  } casos[] = {{3, true, 9}, {7, true, 11}, {5, false, 10}, {4, false, 10}};
  for (const auto& c : casos) {
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 0, CODIGO_EMPRESA = CASE "
                "SEQUENCIAL_NOTA_SAIDA WHEN 102 THEN %1 ELSE 1 END")
            .arg(c.empresa));
    sink.documents.clear();
    responder.ClearShown();
    Seleciona({101, 102});
    if (c.despachada)
      EXPECT_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint), rtl::EAbort) << c.empresa;
    else
      EXPECT_NO_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint)) << c.empresa;
    // In every case exactly one document of one page appears, with no message, and only invoice
    // 101 becomes "I".
    ASSERT_EQ(sink.documents.size(), 1u) << c.empresa;
    EXPECT_EQ(Paginas(), 1u) << "the other company's invoice is not a standalone one";
    EXPECT_EQ(Texto(c.linhaDoCliente, 2), "ACOUGUE BOM CORTE") << c.empresa;
    EXPECT_EQ(Mensagens(), QStringList{}) << c.empresa;
    EXPECT_EQ(Situacao(101) + Situacao(102), "IA") << c.empresa;
  }
}

}  // namespace
