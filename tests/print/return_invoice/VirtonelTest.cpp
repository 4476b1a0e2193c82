// The virtonel return invoices, old form and new: the page whole with the entry invoice's rural property
// in the customer's address, the number drawn at print for every return not yet printed (never one
// whose last six digits are zero) and only where its state will be written, and the item lines running
// on over forms.
#include "ReturnFixture.h"

#include "platform/db/Database.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/OwnQuery.h"
#include "print/return_invoice/Virtonel.h"

#include <gtest/gtest.h>

namespace {

class Virtonel : public ::testing::Test {
 protected:
  Virtonel() {
    // The entry invoice of return 1 names a property with an address, a town, a postal code, a state
    // and a registration of its own; the rest is the customer's.
    Executa(
        "UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'ACOUGUE BOM CORTE LTDA', CEP = '01310100' "
        "WHERE CODIGO_CLIENTE = 10");
    Executa(
        "INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CEP, UF, "
        "INSCRICAO_ESTADUAL) VALUES (7, 'ESTRADA DO CAMPO KM 5', 'ARARAQUARA', '14800000', 'SP', '555666777')");
    Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 7 WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  }
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Imprime(std::initializer_list<int> ids, ReturnFixture::TRotina rotina = talvo::ImprimeNotaDevolucaoVirtonel) {
    f.sink.documents.clear();
    f.Seleciona(ids);
    f.Imprime(rotina);
  }
  // Return 6 (entry invoice 127, no carrier, the customer's address) with `itens` rows of product 1001,
  // 1 at 2,00; the rows from `comObservacao` on (counted from 1; 0: none) are of product 1003, whose
  // ICMS rule has an observation.
  void Devolucao(int itens, int comObservacao = 0) {
    f.DevolucaoComItens(0);
    Executa(
        "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
        "CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS) VALUES (104, 1003, 'MIUDOS', 'KG', 2)");
    Executa(
        "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO) VALUES (4, 201, 104)");
    Executa(
        QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                "SELECT 1000 + i, 61, CASE WHEN %2 > 0 AND i >= %2 THEN 104 ELSE 101 END, 1, 1, 2 FROM n")
            .arg(itens)
            .arg(comObservacao));
  }

  // The head of return 6 under the company's next number; on a further form the postal code in pieces.
  static QStringList Cabecalho6(bool continuacao = false) {
    return {Celula(3, 112, "X"),
            Celula(3, 130, "101"),
            Celula(11, 24, "10- ACOUGUE BOM CORTE LTDA"),
            Celula(11, 101, "12345678000195"),
            Celula(13, 24, "RUA A 10"),
            Celula(13, 81, "CENTRO"),
            Celula(13, 109, continuacao ? "01310-100" : "01310100"),
            Celula(15, 24, "SAO PAULO"),
            Celula(15, 75, "3333-4444"),
            Celula(15, 92, "SP"),
            Celula(15, 102, "111222333"),
            Celula(53, 78, "CODIGO DO POSTO FISCAL: "),
            Celula(64, 124, "101")};
  }
  // Return 6's item of product 1001 on a line, old form.
  static QStringList Item6(int linha) {
    return {Celula(linha, 24, "   1001"),     Celula(linha, 33, "CONTRAFILE BOVINO RESFRIA"),
            Celula(linha, 89, "000"),         Celula(linha, 95, "     1,000"),
            Celula(linha, 107, "      2,00"), Celula(linha, 122, "       2,00"),
            Celula(linha, 133, "  12%")};
  }
  // Return 6's item of product 1003 and its observation below it.
  static QStringList ItemComObservacao6(int linha) {
    return {Celula(linha, 24, "   1003"),     Celula(linha, 33, "MIUDOS"),
            Celula(linha, 89, "040"),         Celula(linha, 95, "     1,000"),
            Celula(linha, 107, "      2,00"), Celula(linha, 122, "       2,00"),
            Celula(linha, 133, "   0%"),      Celula(linha + 1, 33, "LINHA 1 LINHA 2 LINHA 3")};
  }
  // The last form of return 6: the totals of an entry invoice of no value, without carrier.
  static QStringList Fecho6() {
    return {Celula(41, 24, "           0,00"),
            Celula(41, 41, "           0,00"),
            Celula(41, 72, "0,00"),
            Celula(41, 94, "0,00"),
            Celula(41, 105, "                 0,00"),
            Celula(43, 24, "           0,00"),
            Celula(43, 52, "0,00"),
            Celula(43, 94, "0,00"),
            Celula(43, 105, "                 0,00"),
            Celula(46, 24, "O PROPRIO"),
            Celula(46, 91, "2"),
            Celula(48, 24, " "),
            Celula(50, 30, "0"),
            Celula(50, 102, "    0,000"),
            Celula(50, 119, "    0,000")};
  }
  // A form that goes on: the carried total out below its last line, its boxes struck out.
  static QStringList Continua(int linha, const QString& total) {
    QStringList c = {Celula(linha, 32, "A TRANSPORTAR....    " + total), Celula(50, 64, "DIVERSAS")};
    for (int coluna : {24, 52, 72, 94, 114}) c << Celula(41, coluna, "******");
    for (int coluna : {24, 52, 94, 114}) c << Celula(43, coluna, "******");
    c << Celula(46, 24, "****************") << Celula(46, 109, "***") << Celula(46, 114, "********")
      << Celula(48, 24, "****************") << Celula(48, 81, "*******") << Celula(48, 114, "*********")
      << Celula(50, 30, "***") << Celula(50, 46, "*****") << Celula(50, 102, "*******") << Celula(50, 119, "*******");
    return c;
  }
  static QStringList Itens6(int primeira, int quantas) {
    QStringList c;
    for (int linha = primeira; linha < primeira + quantas; ++linha) c << Item6(linha);
    return c;
  }

  ReturnFixture f;
};

// Return 1 whole: no dialog, the property's address where it has one, the customer's elsewhere; the
// number drawn although the configuration does not number the forms at print.
TEST_F(Virtonel, PrintsThePageWholeWithTheEntryInvoicesProperty) {
  f.Controla("1");
  Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET DATA_ENTRADA = DATA_ENTRADA + 0.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 301");
  Executa(
      "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'MERCADORIA AVARIADA' || CHR(13) || CHR(10) || "
      "'NA ENTREGA' WHERE ID_DEVOLUCAO_CLIENTE = 1");
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.sink.documents[0].lines, 68);
  EXPECT_EQ(f.sink.documents[0].columns, 137);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 0);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 0);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(3, 112, "X"),
                            Celula(3, 130, "101"),
                            Celula(8, 24, "DEVOLUCAO DE VENDA"),
                            Celula(8, 50, "2201"),
                            Celula(11, 24, "10- ACOUGUE BOM CORTE LTDA"),
                            Celula(11, 101, "12345678000195"),
                            Celula(11, 126, "10/12/2026"),
                            Celula(13, 24, "ESTRADA DO CAMPO KM 5"),
                            Celula(13, 81, "CENTRO"),
                            Celula(13, 109, "14800000"),
                            Celula(13, 126, "11/12/2026"),
                            Celula(15, 24, "ARARAQUARA"),
                            Celula(15, 75, "3333-4444"),
                            Celula(15, 92, "SP"),
                            Celula(15, 102, "555666777"),
                            Celula(15, 126, " 12:00:00"),
                            // Every unit by its quantity: 5 x 2,00.
                            Celula(19, 24, "   1001"),
                            Celula(19, 33, "CONTRAFILE BOVINO RESFRIA"),
                            Celula(19, 89, "000"),
                            Celula(19, 95, "     5,000"),
                            Celula(19, 107, "      2,00"),
                            Celula(19, 122, "      10,00"),
                            Celula(19, 133, "  12%"),
                            Celula(20, 24, "   1002"),
                            Celula(20, 33, "CAIXA DE PAPELAO"),
                            Celula(20, 89, "000"),
                            Celula(20, 95, "    12,500"),
                            Celula(20, 107, "      3,00"),
                            Celula(20, 122, "      37,50"),
                            Celula(20, 133, "  12%"),
                            Celula(36, 33, "MERCADORIA AVARIADA NA ENTREGA"),
                            Celula(41, 24, "          58,50"),
                            Celula(41, 41, "           7,02"),
                            Celula(41, 72, "0,00"),
                            Celula(41, 94, "0,00"),
                            Celula(41, 105, "                58,50"),
                            Celula(43, 24, "           2,00"),
                            Celula(43, 52, "0,00"),
                            Celula(43, 94, "0,00"),
                            Celula(43, 105, "                60,50"),
                            Celula(46, 24, "TRANSPORTES FRIO LTDA"),
                            Celula(46, 91, "1"),
                            Celula(46, 109, "SP"),
                            Celula(46, 114, "07.123.456/0001-80"),
                            Celula(48, 24, "AV C 5"),
                            Celula(48, 81, "CAMPINAS"),
                            Celula(50, 30, "0"),
                            Celula(50, 46, "CAIXAS"),
                            Celula(50, 102, "1.234,500"),
                            Celula(50, 119, "   10,500"),
                            Celula(53, 78, "CODIGO DO POSTO FISCAL: "),
                            Celula(64, 124, "101"),
                        }));
  EXPECT_EQ(f.Estado(1), "I/101");
  EXPECT_EQ(f.Sequencia(), 101);
}

// The new form: the item columns closer together, the ICMS and IPI rates ("%" alone where there is
// none) and the IPI value of the outgoing item; nothing else of the page changes.
TEST_F(Virtonel, TheNewFormsItemLine) {
  Executa(
      "UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 1.25 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO "
      "= 1");
  Imprime({1});
  QStringList antigo = f.Pagina();
  Imprime({1}, talvo::ImprimeNotaDevolucaoVirtonelNovo);
  QStringList novo = f.Pagina();
  const QStringList itemAntigo = {Celula(19, 89, "000"),          Celula(19, 95, "     5,000"),
                                  Celula(19, 107, "      2,00"),  Celula(19, 122, "      10,00"),
                                  Celula(19, 133, "  12%"),       Celula(20, 89, "000"),
                                  Celula(20, 95, "    12,500"),   Celula(20, 107, "      3,00"),
                                  Celula(20, 122, "      37,50"), Celula(20, 133, "  12%")};
  const QStringList itemNovo = {
      Celula(19, 80, "000"),          Celula(19, 88, "     5,000"),   Celula(19, 96, "      2,00"),
      Celula(19, 111, "      10,00"), Celula(19, 123, "12%"),         Celula(19, 127, " 5%"),
      Celula(19, 129, "     1,25"),   Celula(20, 80, "000"),          Celula(20, 88, "    12,500"),
      Celula(20, 96, "      3,00"),   Celula(20, 111, "      37,50"), Celula(20, 123, "12%"),
      Celula(20, 127, "  %"),         Celula(20, 129, "     0,00")};
  for (const QString& c : itemAntigo) EXPECT_TRUE(antigo.removeOne(c)) << c.toStdString();
  for (const QString& c : itemNovo) EXPECT_TRUE(novo.removeOne(c)) << c.toStdString();
  EXPECT_EQ(novo, antigo);
  EXPECT_EQ(f.Estado(1), "I/101");  // printed under the number the first print drew
}

// Up to twenty item lines stay on one form; a return of more leaves a form once it holds nineteen, or
// eighteen after the total brought in, and only for a line still to come. An item's observation stays
// with it, on the line below.
TEST_F(Virtonel, TheItemLinesRunOnOverForms) {
  struct TCaso {
    const char* nome;
    int itens, comObservacao;
    std::vector<int> linhasPorFolha;  // the item lines of each form, observations included
  };
  for (const TCaso& caso :
       {TCaso{"20 lines", 20, 0, {20}}, TCaso{"21 lines", 21, 0, {19, 2}}, TCaso{"19 + 18 lines", 37, 0, {19, 18}},
        TCaso{"19 + 18 + 1 lines", 38, 0, {19, 18, 1}}, TCaso{"10 items with observations", 10, 1, {20}},
        // Item 19 and its observation take lines 37 and 38.
        TCaso{"an observation at the 20th line", 20, 19, {20, 2}},
        TCaso{"the 19th line, the 20th left", 19, 19, {20}}}) {
    SCOPED_TRACE(caso.nome);
    f.db.RunScript(
        "DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_NOTA = 61; "
        "DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE_NOTA = 61; "
        "DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 6; "
        "DELETE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 306; "
        "DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 4; "
        "DELETE FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 104");
    Devolucao(caso.itens, caso.comObservacao);
    Imprime({6});
    ASSERT_EQ(f.Paginas(), caso.linhasPorFolha.size());
    for (std::size_t folha = 0; folha < caso.linhasPorFolha.size(); ++folha) {
      SCOPED_TRACE(folha);
      const bool ultima = folha + 1 == caso.linhasPorFolha.size();
      const int primeira = folha == 0 ? 19 : 20;
      const int ultimaLinha = primeira + caso.linhasPorFolha[folha] - 1;
      // Nothing beyond the form's last item line in the item area, and the total out right below it.
      for (int linha = primeira; linha <= ultimaLinha; ++linha)
        EXPECT_NE(f.Texto(linha, 24, folha) + f.Texto(linha, 33, folha), "");
      EXPECT_EQ(f.Texto(ultimaLinha + 1, 24, folha), "");
      EXPECT_EQ(f.Texto(ultimaLinha + 1, 32, folha).startsWith("A TRANSPORTAR"), !ultima);
      EXPECT_EQ(f.Texto(19, 32, folha).startsWith("DE TRANSPORTE"), folha > 0);
      EXPECT_EQ(f.Texto(41, 24, folha), ultima ? "           0,00" : "******");
    }
  }
}

// The boundary of the run-on as whole forms: 21 items, the 20th and 21st after the total brought in on
// the second form, whose head gives the postal code in pieces.
TEST_F(Virtonel, TwentyOneItemsOnTwoWholeForms) {
  Devolucao(21);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho6() + Itens6(19, 19) + Continua(38, "38,00")));
  EXPECT_EQ(f.Pagina(1), Ordenada(Cabecalho6(true) + QStringList{Celula(19, 32, "DE TRANSPORTE .....  38,00")} +
                                  Itens6(20, 2) + Fecho6()));
}

// An item and its observation are never parted: the pair that brings the form to twenty lines ends it.
TEST_F(Virtonel, AnItemKeepsItsObservationOnItsForm) {
  Devolucao(20, 19);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho6() + Itens6(19, 18) + ItemComObservacao6(37) + Continua(39, "38,00")));
  QStringList segunda =
      Cabecalho6(true) + QStringList{Celula(19, 32, "DE TRANSPORTE .....  38,00")} + ItemComObservacao6(20) + Fecho6();
  EXPECT_EQ(f.Pagina(1), Ordenada(segunda));
}

// However long the return, every form holds its lines: the count made beforehand sets no limit on the
// forms (two hundred lines take twelve forms, not ten with the rest run into the totals).
TEST_F(Virtonel, ALongReturnNeverRunsIntoTheTotals) {
  Devolucao(200);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 12u);
  for (std::size_t folha = 0; folha < 12; ++folha) {
    SCOPED_TRACE(folha);
    for (int linha = 38; linha <= 68; ++linha) EXPECT_NE(f.Texto(linha, 24, folha), "   1001") << linha;
  }
  EXPECT_EQ(f.Texto(38, 32, 10), "A TRANSPORTAR....    398,00");
  EXPECT_EQ(f.Texto(19, 32, 11), "DE TRANSPORTE .....  398,00");
  EXPECT_EQ(f.Texto(20, 24, 11), "   1001");  // 19 + 10 x 18 = 199: the last form takes 1 line
  EXPECT_EQ(f.Texto(21, 24, 11), "");
}

// Past 999999 a number whose last six digits are zero is skipped; the form prints the last six.
TEST_F(Virtonel, SkipsANumberEndingInSixZeros) {
  struct TCaso {
    double ultimo;
    const char* impresso;
    const char* gravado;
  };
  for (const TCaso& caso : {TCaso{999998, "999999", "999999"}, TCaso{999999, "000001", "1000001"},
                            TCaso{1000000, "000001", "1000001"}, TCaso{1999999, "000001", "2000001"}}) {
    SCOPED_TRACE(caso.gravado);
    Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(caso.ultimo, 0, 'f', 0));
    Executa(
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL WHERE ID_DEVOLUCAO_CLIENTE "
        "= 1");
    Imprime({1});
    EXPECT_EQ(f.Texto(3, 130), caso.impresso);
    EXPECT_EQ(f.Texto(64, 124), caso.impresso);
    EXPECT_EQ(f.Estado(1), QString("I/") + caso.gravado);
    EXPECT_EQ(f.Sequencia().toString(), caso.gravado);
  }
}

// A number is drawn for a return not yet printed only where its state will be written; otherwise the
// entry invoice's own prints, nothing is written and no transaction stays open. The configuration's
// switch plays no part.
TEST_F(Virtonel, DrawsANumberOnlyWhereTheStateWillBeWritten) {
  for (const TCasoNumeracao& caso :
       {TCasoNumeracao{"1", "A", "A", "101", "I/101", 101}, TCasoNumeracao{"0", "A", "A", "101", "I/101", 101},
        TCasoNumeracao{"1", "I", "A", "123", "A/", 100}, TCasoNumeracao{"1", "C", "A", "123", "A/", 100},
        TCasoNumeracao{"1", "A", "C", "123", "C/", 100}, TCasoNumeracao{"1", "A", "I", "123", "I/", 100}}) {
    SCOPED_TRACE(Nome(caso));
    f.Prepara(caso);
    Imprime({1});
    EXPECT_EQ(f.Texto(3, 130), caso.impresso);
    EXPECT_EQ(f.Estado(1), caso.estado);
    EXPECT_EQ(f.Sequencia(), caso.sequencia);
    EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  }
}

// Three returns in one call, in the order of their entry invoices' numbers, take consecutive numbers,
// each on a form of its own.
TEST_F(Virtonel, ThreeReturnsTakeConsecutiveNumbers) {
  Devolucao(1);
  Imprime({6, 5, 1});
  ASSERT_EQ(f.Paginas(), 3u);
  EXPECT_EQ(f.Texto(19, 33, 0), "CONTRAFILE BOVINO RESFRIA");  // return 1, entry invoice 123
  EXPECT_EQ(f.Texto(20, 33, 0), "CAIXA DE PAPELAO");
  EXPECT_EQ(f.Texto(3, 130, 0), "101");
  EXPECT_EQ(f.Texto(3, 130, 1), "102");
  EXPECT_EQ(f.Texto(3, 130, 2), "103");
  EXPECT_EQ(f.Texto(20, 24, 2), "");  // return 6's one item, carried nothing from the others
  EXPECT_EQ(f.Estado(1) + " " + f.Estado(5) + " " + f.Estado(6), "I/101 I/102 I/103");
  EXPECT_EQ(f.Sequencia(), 103);
}

// A number that cannot be bound to its return is rolled back with everything of it: nothing written,
// the lock free, and the next print draws the same number.
TEST_F(Virtonel, AFailedUpdateLeavesNothingWrittenAndTheLockFree) {
  f.db.RunSqlite(
      "CREATE TRIGGER TALVO_VEN.RECUSA BEFORE UPDATE ON DEVOLUCAO_CLIENTE BEGIN SELECT RAISE(ABORT, 'recusada'); END");
  EXPECT_ANY_THROW(Imprime({1}));
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  EXPECT_EQ(f.Estado(1), "A/");
  EXPECT_EQ(f.Sequencia(), 100);
  EXPECT_TRUE(f.sink.documents.empty());

  f.db.RunSqlite("DROP TRIGGER TALVO_VEN.RECUSA");
  Imprime({1});
  EXPECT_EQ(f.Texto(3, 130), "101");
  EXPECT_EQ(f.Estado(1), "I/101");
  EXPECT_EQ(f.Sequencia(), 101);
}

}  // namespace
