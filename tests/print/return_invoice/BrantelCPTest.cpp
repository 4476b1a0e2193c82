// The brantelcp return invoice: its page whole, the run-on from line 25, and the entry invoice's
// number taken at print from the company's run of series '6'.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Brantel.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Expandido;

class BrantelCP : public ::testing::Test {
 protected:
  // Company 1's run of series '6' numbered at print: entry invoice 302 (of return 2) numbered 120,
  // outgoing invoice 203 numbered 118; the entry invoices of returns 1 and 5 of the series and not yet
  // numbered.
  void Serie6() {
    Controla("0");
    Executa(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '6', ESPECIE = 'NF' WHERE SEQUENCIAL_NOTA_ENTRADA IN (301, 302, "
        "305)");
    Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 120 WHERE SEQUENCIAL_NOTA_ENTRADA = 302");
    Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET NUMERO_NOTA_ENTRADA = 120 WHERE ID_DEVOLUCAO_CLIENTE = 2");
    Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA IN (301, 305)");
    Executa(
        "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, ESPECIE) "
        "VALUES (203, 118, 1, '6', 'NF')");
  }
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Controla(const char* valor) { f.Controla(valor); }
  void Imprime(std::initializer_list<int> ids) {
    f.sink.documents.clear();
    f.Seleciona(ids);
    f.Imprime(talvo::ImprimeNotaDevolucaoBrantelCP);
  }
  QString Estado(int id) { return f.Estado(id); }
  QVariant Sequencia() { return f.Sequencia(); }
  // The number printed at the head and at the foot of a page.
  QStringList Numeros(std::size_t pagina) { return {f.Texto(4, 144, pagina), f.Texto(63, 144, pagina)}; }

  ReturnFixture f;
};

TEST_F(BrantelCP, PrintsTheFirstPageWholeWithoutNumberingAtPrint) {
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.sink.documents[0].columns, 166);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(8, 102, "XX"),
                            Celula(4, 144, "000123", Expandido),
                            Celula(14, 2, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                            Celula(14, 49, "2201"),
                            Celula(17, 2, "77 - ACOUGUE BOM CORTE"),
                            Celula(17, 104, "12.345.678/0001-95"),
                            Celula(17, 148, "10/12/2026"),
                            Celula(19, 4, "RUA A 10"),
                            Celula(19, 79, "CENTRO"),
                            Celula(19, 124, "01000-000"),
                            Celula(19, 148, "11/12/2026"),
                            Celula(21, 4, "SAO PAULO"),
                            Celula(21, 66, "3333-4444"),
                            Celula(21, 95, "SP"),
                            Celula(21, 106, "111222333"),
                            Celula(25, 2, "   1001"),
                            Celula(25, 12, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                            Celula(25, 72, "      10,500"),
                            Celula(25, 88, "000"),
                            Celula(25, 94, "KG"),
                            Celula(25, 99, "    005"),
                            Celula(25, 119, "      2,00"),
                            Celula(25, 145, "     21,00"),
                            Celula(25, 156, "12,0"),
                            Celula(26, 2, "   1002"),
                            Celula(26, 12, "CAIXA DE PAPELAO"),
                            Celula(26, 72, "        ,000"),
                            Celula(26, 88, "000"),
                            Celula(26, 94, "UNI"),
                            Celula(26, 99, "  012,5"),
                            Celula(26, 119, "      3,00"),
                            Celula(26, 145, "     37,50"),
                            Celula(26, 156, "12,0"),
                            Celula(42, 12, "58,50"),
                            Celula(42, 44, "7,02"),
                            Celula(42, 80, "0,00"),
                            Celula(42, 110, "0,00"),
                            Celula(42, 138, "58,50"),
                            Celula(44, 12, "2,00"),
                            Celula(44, 44, "0,00"),
                            Celula(44, 80, "0,00"),
                            Celula(44, 110, "0,00"),
                            Celula(44, 138, "60,50"),
                            Celula(47, 2, "TRANSPORTES FRIO LTDA"),
                            Celula(47, 98, "1"),
                            Celula(47, 102, "ABC1234", rdprint::Comp12),
                            Celula(47, 128, "07.123.456/0001-80"),
                            Celula(49, 2, "AV C 5"),
                            Celula(49, 82, "CAMPINAS"),
                            Celula(49, 120, "SP"),
                            Celula(49, 128, "999888"),
                            Celula(51, 12, "17,5"),
                            Celula(51, 20, "CAIXAS"),
                            Celula(51, 50, "BRANTEL"),
                            Celula(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
                            Celula(54, 23, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                            Celula(63, 144, "000123", Expandido),
                        }));
  EXPECT_EQ(Estado(1), "I/123");
}

// Fourteen rows on lines 25 to 38, the carried total on line 39; a fifteenth goes to line 23 of the
// next page, after the total brought in on line 22.
TEST_F(BrantelCP, RunsOnFromLineTwentyFive) {
  f.DevolucaoComItens(0);
  for (int i = 0; i < 15; ++i)
    Executa(
        QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (%1, 61, 101, 1, 1, 2)")
            .arg(600 + i));
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(38, 2, 0), "   1001");
  EXPECT_EQ(f.Texto(39, 28, 0), "A TRANSPORTAR....    28,00");
  EXPECT_EQ(f.Texto(39, 12, 0), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(f.Texto(42, 138, 0), "******");
  EXPECT_EQ(f.Texto(51, 142, 0), "*******");
  EXPECT_EQ(f.Texto(52, 2, 0), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(f.Texto(22, 10, 1), "DE TRANSPORTE .....  28,00");
  EXPECT_EQ(f.Texto(23, 2, 1), "   1001");
  EXPECT_EQ(f.Texto(24, 2, 1), "");
  EXPECT_EQ(f.Texto(52, 2, 1), "Folha 02 / 02");
  EXPECT_EQ(Numeros(0), (QStringList{"000127", "000127"}));
}

// Numbered at print: each return takes the next number of the run, its own returns included, bound to
// it and the company's sequence raised, so two returns of one call never share a number.
TEST_F(BrantelCP, TwoReturnsOfOneCallTakeConsecutiveNumbers) {
  Serie6();
  Imprime({1, 5});
  ASSERT_EQ(f.Paginas(), 2u);
  QStringList numeros = Numeros(0) + Numeros(1);
  EXPECT_EQ(numeros, (QStringList{"000121", "000121", "000122", "000122"}));
  EXPECT_EQ(Estado(1), "I/121");
  EXPECT_EQ(Estado(5), "I/122");
  EXPECT_EQ(Sequencia(), 122);

  // A reprint keeps the number each was printed under and never lowers the sequence.
  Imprime({1});
  EXPECT_EQ(Numeros(0), (QStringList{"000121", "000121"}));
  EXPECT_EQ(Estado(1), "I/121");
  EXPECT_EQ(Sequencia(), 122);
}

// The run counts every return it numbered, whatever the series of the return's entry invoice: a return
// on an entry invoice of another series takes the next number, and so does each one after it.
TEST_F(BrantelCP, ReturnsOnEntryInvoicesOfAnotherSeriesTakeTheRunsNextNumbersToo) {
  Serie6();
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '1' WHERE SEQUENCIAL_NOTA_ENTRADA IN (301, 305)");
  Imprime({1, 5});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(Numeros(0) + Numeros(1), (QStringList{"000121", "000121", "000122", "000122"}));
  EXPECT_EQ(Estado(1), "I/121");
  EXPECT_EQ(Estado(5), "I/122");
  Imprime({4});
  EXPECT_EQ(Numeros(0), (QStringList{"000123", "000123"}));
  EXPECT_EQ(Estado(4), "I/123");
  EXPECT_EQ(Sequencia(), 123);
}

// No number is drawn where the configuration leaves the forms to the office, nor where no state will
// be written (the entry invoice printed or cancelled, the return cancelled): the entry invoice's own
// number prints and nothing is written.
TEST_F(BrantelCP, DrawsANumberOnlyWhenTheConfigurationAsksAndTheStateWillBeWritten) {
  Serie6();
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 119 WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  for (const TCasoNumeracao& caso :
       {TCasoNumeracao{"1", "A", "A", "000119", "I/119", 119}, TCasoNumeracao{"NULL", "A", "A", "000119", "I/119", 119},
        TCasoNumeracao{"0", "I", "A", "000119", "A/", 100}, TCasoNumeracao{"0", "C", "A", "000119", "A/", 100},
        TCasoNumeracao{"0", "A", "C", "000119", "C/", 100}, TCasoNumeracao{"0", "A", "A", "000121", "I/121", 121}}) {
    SCOPED_TRACE(Nome(caso));
    f.Prepara(caso);
    Imprime({1});
    ASSERT_EQ(f.Paginas(), 1u);
    EXPECT_EQ(Numeros(0), (QStringList{caso.impresso, caso.impresso}));
    EXPECT_EQ(Estado(1), caso.estado);
    EXPECT_EQ(Sequencia(), caso.sequencia);
  }
}

// A company with nothing of the series has no number to give: the return is refused before its page,
// and neither 0 nor anything else is written.
TEST_F(BrantelCP, ACompanyWithoutTheSeriesIsRefused) {
  Serie6();
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '1'");
  Executa("UPDATE TALVO_MAT.NOTA_SAIDA SET SERIE = '1'");
  EXPECT_THROW(Imprime({1}), rtl::EAbort);
  EXPECT_TRUE(
      f.Mostrou(QString::fromUtf8("A empresa 1 não possui nota fiscal da série 6: nenhum número foi emitido.")));
  EXPECT_EQ(Estado(1), "A/");
  EXPECT_EQ(Sequencia(), 100);
}

}  // namespace
