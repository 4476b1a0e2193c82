// The selvaro standalone invoice as plain text: the bytes the printer receives (its codes, the code page,
// CR LF), twelve area lines a page with the total carried, the number and the state written back.
#include "StandaloneFixture.h"

#include "../common/RecordingPrinter.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Selvaro.h"

#include <QFile>
#include <QSet>

namespace {

const QString ESC = QString(QChar(27));

class Selvaro : public StandaloneFixture {
 protected:
  Selvaro() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'AÇOUGUE BOM CORTE', ENDERECO = 'RUA A', NUMERO = '10', "
        "BAIRRO = 'CENTRO', CIDADE = 'SÃO PAULO', CEP = '01310-100', UF = 'SP', INSCRICAO_ESTADUAL = '110042490114' "
        "WHERE CODIGO_CLIENTE = 10;"
        "UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 101;"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00 each, numbered from `primeiro`.
  void Itens(int quantos, int primeiro = 1) {
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1 + %2 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
                "SELECT i, 101, 'ITEM ' || i, 'KG', 1, 10, 10 FROM n")
            .arg(primeiro)
            .arg(quantos));
  }
  void Titulo(int chave, int vencimento, double valor) {
    Run(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
                "SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_SAIDA) "
                "VALUES (%1, '123-%1', 1, %2, %3, 101)")
            .arg(chave)
            .arg(vencimento ? QString::number(vencimento) : QString("NULL"))
            .arg(valor));
  }
  // The lines the printer received in the run, CR LF taken off.
  QStringList Linhas(int run = 0) const {
    QStringList linhas = QString::fromLatin1(impressora.File(run)).split("\r\n");
    EXPECT_EQ(linhas.takeLast(), "") << "the last line ends with CR LF too";
    return linhas;
  }
  void Imprime(std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    talvo::ImprimeNotaAvulsaSelvaro(&form, form.RDprint);
  }
  // The bytes of the run against a golden file; what came out instead is left beside the build for review.
  void ComparaGolden(const QString& nome, int run = 0) const {
    QFile f(TALVO_SOURCE_DIR "/tests/print/standalone_invoice/golden/" + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << nome.toStdString();
    const QByteArray recebido = impressora.File(run);
    if (f.isOpen() && f.readAll() == recebido) return;
    QFile saida(TALVO_BINARY_DIR "/" + nome + ".actual");
    if (saida.open(QIODevice::WriteOnly)) saida.write(recebido);
    ADD_FAILURE() << "the bytes differ from " << nome.toStdString() << "; received: " << saida.fileName().toStdString();
  }
  // The header line of the page's number: ESC DC2, 69 spaces and the number right-justified to 8.
  static QString LinhaNumero(const QString& numero) {
    return ESC + QChar(18) + QString(69, ' ') + QString(8 - numero.size(), ' ') + numero;
  }

  RecordingPrinter impressora;
  TextPrinterSetting ajuste{impressora.Command()};
};

// Three items, no discount, two titles on different dates: one form of 36 lines, the customer's accents in
// the configured code page.
TEST_F(Selvaro, OnePageAsThePrinterReceivesIt) {
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, "
      "CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES "
      "(1, 101, 'PICANHA BOVINA', 'KG', 10, 39.9, 399), (2, 101, 'CONTRAFILE', 'KG', 1500, 35.5, 53250), "
      "(3, 101, 'COSTELA JANELA COM OSSO EM PECAS DE DOIS QUILOS', 'KG', 2, 1234.5678, 2469.14);"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PEDIDO 77'");
  Titulo(302, 45060, 55.5);
  Imprime();
  ASSERT_EQ(impressora.Runs(), 1);
  ComparaGolden("selvaro_one_page.prn");
  EXPECT_EQ(Linhas().size(), 36);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || NVL(SERIE, '') FROM TALVO_MAT.NOTA_SAIDA").toString(), "4567I");
  EXPECT_EQ(Sequencia(1).toInt(), 4000) << "the stored number leaves the sequence alone";
}

// The 13th row goes to the next form: the first carries the total of twelve out, the second brings it in.
TEST_F(Selvaro, TheThirteenthItemStartsTheSecondForm) {
  Itens(13);
  Run("DELETE FROM TALVO_FIN.TITULO_RECEBER");
  Imprime();
  ComparaGolden("selvaro_thirteen_items.prn");
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 72);
  EXPECT_EQ(linhas[28], ESC + QChar(18) + "     A TRANSPORTAR" + QString(40, ' ') + "      120,00");
  EXPECT_EQ(linhas[36], ESC + "0") << "the second form starts on line 37";
  EXPECT_EQ(linhas[52], "       DE TRANSPORTE" + QString(40, ' ') + "      120,00");
  EXPECT_EQ(linhas[53].mid(10, 7), "ITEM 13");
}

// Twelve rows fill the area without a carry; rows after the first carried-forward line start the page
// total again.
TEST_F(Selvaro, TwelveRowsFitAndEachFormCarriesItsOwnRows) {
  Itens(12);
  Run("DELETE FROM TALVO_FIN.TITULO_RECEBER");
  Imprime();
  ASSERT_EQ(Linhas().size(), 36);
  EXPECT_FALSE(Linhas().join('\n').contains("TRANSPORT"));

  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(25);
  Imprime();
  const QStringList linhas = Linhas(1);
  ASSERT_EQ(linhas.size(), 108);
  EXPECT_TRUE(linhas[28].endsWith("      120,00"));
  EXPECT_TRUE(linhas[52].endsWith("      120,00")) << "brought in";
  EXPECT_TRUE(linhas[64].endsWith("      110,00")) << "rows 13 to 23 only";
  EXPECT_TRUE(linhas[88].endsWith("      110,00"));
  EXPECT_EQ(linhas[89].mid(10, 7), "ITEM 24");
  EXPECT_EQ(linhas[90].mid(10, 7), "ITEM 25");
}

// The heading takes a line of the area of its own; a form it fills to thirteen lines still ends where the
// next one must start.
TEST_F(Selvaro, DueDatesWithTheirHeadingAndTheFormLength) {
  Itens(11);
  Titulo(302, 0, 20);
  Imprime();
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 72);
  EXPECT_EQ(linhas[27], "            VENCIMENTO(s):");
  EXPECT_TRUE(linhas[29].contains("A TRANSPORTAR"));
  EXPECT_EQ(linhas[36], ESC + "0");
  EXPECT_EQ(linhas[52], "       DE TRANSPORTE" + QString(40, ' ') + "      110,00");
  // In the order the database groups them.
  EXPECT_EQ((QSet<QString>{linhas[28], linhas[53]}),
            (QSet<QString>{"             14/04/2023  -        110,00", "             C/APRES  -         20,00"}));
}

// A form without items carries 0,00 out and the next brings nothing in, yet keeps its 36 lines.
TEST_F(Selvaro, AFormWithoutItemsBringsNothingInAndKeepsItsLength) {
  Itens(12);
  Run("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 14) "
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) "
      "SELECT 101, 'CO', 1, i FROM n;"
      "DELETE FROM TALVO_FIN.TITULO_RECEBER");
  Imprime();
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 108) << "three forms of 36 lines";
  EXPECT_TRUE(linhas[52].startsWith("       DE TRANSPORTE"));
  EXPECT_TRUE(linhas[64].contains("A TRANSPORTAR") && linhas[64].endsWith("        0,00")) << linhas[64].toStdString();
  EXPECT_EQ(linhas[72], ESC + "0");
  EXPECT_TRUE(linhas[88].startsWith("  DESCONTO CONCEDIDO")) << linhas[88].toStdString();
  EXPECT_EQ(linhas.filter("DE TRANSPORTE").size(), 1);
}

TEST_F(Selvaro, DiscountLinesAndAZeroQuantityItem) {
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, "
      "CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, DESCONTO_VALOR) VALUES "
      "(1, 101, 'BRINDE', 'UN', 0, 0, 0, 5), (2, 101, 'CUPIM', 'KG', 4, 0, 0, 5);"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) "
      "VALUES (101, 'ES', 2.5, 12.75);"
      "DELETE FROM TALVO_FIN.TITULO_RECEBER");
  // The rate of a discount by amount of an item without quantity or unit value is 0, not a failure.
  auto q = talvo::ConsultaPropria(talvo::avulsa::selvaro::Linhas());
  q->ParamByName("SEQ_NOTA").SetAsFloat(101);
  q->Open();
  for (; !q->Eof(); q->Next()) {
    if (q->FieldByName("TIPO").AsString() != "I") continue;
    EXPECT_FALSE(q->FieldByName("PERCENTUAL_DESCONTO").IsNull());
    EXPECT_EQ(q->FieldByName("PERCENTUAL_DESCONTO").AsFloat(), 0);
  }
  q.reset();
  Imprime();
  const QStringList linhas = Linhas();
  EXPECT_EQ(linhas[16], "        0 BRINDE" + QString(32, ' ') + "    0,0000        0,00");
  EXPECT_EQ(linhas[18], "  (#) DESCONTO ESPECIAL (  2,50% )" + QString(8 + 16, ' ') + "       12,75");
  EXPECT_EQ(linhas[18].size(), 70);
}

// Unless the office controls the forms, the number comes from the company's sequence, bound before anything
// is written; a company without one is refused and nothing is sent or written.
TEST_F(Selvaro, TheNumberFromTheSequenceOrARefusal) {
  Itens(1);
  Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
  Imprime();
  EXPECT_EQ(Linhas()[3], LinhaNumero("4001"));
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || NVL(SERIE, '') FROM TALVO_MAT.NOTA_SAIDA").toString(), "4001IU");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);

  Imprime();
  EXPECT_EQ(Linhas(1)[3], LinhaNumero("4001")) << "a printed invoice keeps its number";
  EXPECT_EQ(Sequencia(1).toInt(), 4001);

  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 0, SERIE = NULL;"
      "DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  EXPECT_THROW(Imprime(), rtl::EAbort);
  EXPECT_EQ(responder.Shown().back().text, "A empresa 1 não possui sequência de notas fiscais cadastrada!");
  EXPECT_EQ(impressora.Runs(), 2);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA").toString(), "0A");
}

TEST_F(Selvaro, AStoredNumberOfZeroIsRefused) {
  Itens(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 0");
  EXPECT_THROW(Imprime(), rtl::EAbort);
  EXPECT_EQ(impressora.Runs(), 0);
  EXPECT_EQ(Situacao(101), "A");
}

// A printer that does not take the file leaves the invoice as it was, to be printed again.
TEST_F(Selvaro, AFailedSendWritesNothing) {
  Itens(1);
  RecordingPrinter recusa(1);
  TextPrinterSetting outra{recusa.Command()};
  EXPECT_THROW(Imprime(), rtl::Exception);
  EXPECT_EQ(Situacao(101), "A");
}

TEST_F(Selvaro, OnlyTheFirstSelectedInvoiceAndTheOthersNamed) {
  Itens(1);
  Nota(102, 4568);
  Nota(103, 4569);
  Imprime({101, 102, 103});
  EXPECT_EQ(impressora.Runs(), 1);
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Situacao(102), "A");
  EXPECT_EQ(Situacao(103), "A");
  ASSERT_FALSE(responder.Shown().empty());
  EXPECT_EQ(responder.Shown().back().text,
            "Só a primeira nota selecionada foi impressa. Imprima em separado: 4568, 4569");
}

TEST_F(Selvaro, AnEmptySelectionSendsNothing) {
  Imprime({});
  EXPECT_EQ(impressora.Runs(), 0);
  EXPECT_TRUE(responder.Shown().empty());
}

}  // namespace
