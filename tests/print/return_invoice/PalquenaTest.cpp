// The palquena return invoice: the page whole, the number drawn in its own transaction before the
// layout, the batches' stock movements that take it once the page is out, the property of the first
// return's first invoice, the observation rows, the run-on over the estimated pages and the declaration.
#include "ReturnFixture.h"

#include "platform/db/Database.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace talvo {
void ImprimeNotaDevolucaoPalquena(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
}

namespace {

using rdprint::Comp17;

class Palquena : public ::testing::Test {
 protected:
  Palquena() {
    f.db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/return_invoice/palquena.sql");
    const QString ini = pasta.filePath("edicoes.ini");
    QFile arquivo(ini);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write("[palquena]\nRegistroMinisterio=MAPA 123\nLocalDevolucao=Rua do Campo 100 (67) 3333-4444\n");
    arquivo.close();
    qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  }
  ~Palquena() override { qunsetenv("TALVO_EDITION_SETTINGS"); }

  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Imprime(std::initializer_list<int> ids) {
    f.sink.documents.clear();
    f.Seleciona(ids);
    f.Imprime(talvo::ImprimeNotaDevolucaoPalquena);
  }
  // The documents of the stock movements 9001 to 9004, as "9001=doc" joined by blanks.
  QString Documentos() {
    return f.db
        .Column(
            "SELECT SEQUENCIAL_CONTA_CORRENTE || '=' || DOCUMENTO FROM TALVO_VEN.CONTA_CORRENTE_PRODUTO "
            "ORDER BY SEQUENCIAL_CONTA_CORRENTE")
        .join(' ');
  }
  // Return 6 of invoice 201 (entry invoice 127, no carrier) with `itens` rows of one unit of product 1001
  // at 2,00.
  void Devolucao(int itens) {
    f.DevolucaoComItens(0);
    for (int i = 0; i < itens; ++i)
      Executa(
          QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                  "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (%1, 61, 101, 1, 2)")
              .arg(600 + i));
    // The product without an observation, so that each row takes one line.
    Executa("UPDATE TALVO_VEN.PRODUTO SET OBSERVACAO = NULL WHERE SEQUENCIAL_PRODUTO = 101");
  }
  static QStringList Cabecalho6() {
    return {Celula(2, 75, "XX"),
            Celula(10, 2, "ACOUGUE BOM CORTE LTDA"),
            Celula(10, 64, "12.345.678/0001-95"),
            Celula(12, 2, "FAZENDA BOA VISTA-ESTRADA DO GADO KM 5"),
            Celula(12, 48, " "),
            Celula(12, 73, "79000-000"),
            Celula(14, 2, "CAMPO GRANDE"),
            Celula(14, 60, "MS"),
            Celula(14, 64, "283.111.222")};
  }
  static QStringList Linha6(int linha) {
    return {Celula(linha, 2, "1001"),         Celula(linha, 8, "CONTRAFILE BOVINO RESFRIA/LINHA BOVINOS"),
            Celula(linha, 48, "000"),         Celula(linha, 53, "KG"),
            Celula(linha, 53, "     1,000"),  Celula(linha, 65, "      2,00"),
            Celula(linha, 79, "       2,00"), Celula(linha, 94, "0%")};
  }
  static QStringList Linhas6(int primeira, int quantas) {
    QStringList celulas;
    for (int linha = primeira; linha < primeira + quantas; ++linha) celulas << Linha6(linha);
    return celulas;
  }
  // The closing blocks of return 6, whose entry invoice has no totals nor carrier.
  static QStringList Fecho6() {
    QStringList celulas = {
        Celula(40, 78, "MAPA 123"), Celula(47, 4, "O PROPRIO"),  Celula(47, 58, "2"),         Celula(49, 4, " "),
        Celula(51, 10, "7"),        Celula(51, 72, "    0,000"), Celula(51, 85, "    0,000"), Declaracao(),
        Celula(61, 5, "000127")};
    for (int linha : {42, 44})
      for (int coluna : {8, 24, 50, 70, 82}) celulas << Celula(linha, coluna, "0,00");
    return celulas;
  }
  static QString Declaracao() {
    return Celula(53, 2,
                  "Declaramos que o(s) produto(s) está(ao) adequadamente embala\r\n"
                  " do(s) e acondicionado(s) para suportar os riscos de carregam\r\n"
                  " ento, transporte, descarga e transbordo conf. Legislação em \r\n"
                  " vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE\r\n"
                  "  DEVOLUCAO DE EMBALAGEM VAZIA:Rua do Campo 100 (67) 3333-444\r\n"
                  " 4\r\n \r\n",
                  Comp17);
  }
  // The page that goes on: its boxes starred, the registration and the number.
  static QStringList Continua6() {
    QStringList celulas = {Celula(40, 78, "MAPA 123"), Celula(63, 5, "127")};
    for (int linha : {42, 44})
      for (int coluna : {8, 24, 50, 70, 82}) celulas << Celula(linha, coluna, "******");
    for (auto [linha, coluna, largura] : std::initializer_list<std::tuple<int, int, int>>{{47, 4, 16},
                                                                                          {47, 58, 3},
                                                                                          {47, 60, 8},
                                                                                          {47, 75, 3},
                                                                                          {49, 4, 16},
                                                                                          {49, 48, 16},
                                                                                          {49, 71, 3},
                                                                                          {49, 75, 9},
                                                                                          {51, 10, 3},
                                                                                          {51, 20, 5},
                                                                                          {51, 72, 7},
                                                                                          {51, 85, 7}})
      celulas << Celula(linha, coluna, QString(largura, '*'));
    return celulas;
  }

  QTemporaryDir pasta;
  ReturnFixture f;
};

TEST_F(Palquena, NumbersAtPrintAndPrintsThePageWhole) {
  f.Controla("0");
  Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'MERCADORIA AVARIADA' WHERE ID_DEVOLUCAO_CLIENTE = 1");
  Imprime({1});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.sink.documents[0].lines, 66);
  EXPECT_EQ(f.sink.documents[0].columns, 140);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 1);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrintDialog), 0);
  EXPECT_EQ(f.Pagina(), Ordenada({
                            Celula(2, 75, "XX"),
                            Celula(7, 2, "DEVOLUCAO DE VENDA"),
                            Celula(7, 34, "2201"),
                            Celula(10, 2, "ACOUGUE BOM CORTE LTDA"),
                            Celula(10, 64, "12.345.678/0001-95"),
                            Celula(10, 87, "10/12/2026"),
                            Celula(12, 2, "FAZENDA BOA VISTA-ESTRADA DO GADO KM 5"),
                            Celula(12, 48, " "),
                            Celula(12, 73, "79000-000"),
                            Celula(12, 87, "11/12/2026"),
                            Celula(14, 2, "CAMPO GRANDE"),
                            Celula(14, 60, "MS"),
                            Celula(14, 64, "283.111.222"),
                            Celula(22, 2, "1001"),
                            Celula(22, 8, "CONTRAFILE BOVINO RESFRIA/LINHA BOVINOS"),
                            Celula(22, 48, "000"),
                            Celula(22, 53, "KG"),
                            Celula(22, 53, "     5,000"),
                            Celula(22, 65, "      2,00"),
                            Celula(22, 79, "      10,00"),
                            Celula(22, 94, "0%"),
                            Celula(23, 8, "MANTER REFRIGERADO     Lotes: L-0001, L-0002", Comp17),
                            Celula(24, 2, "1002"),
                            Celula(24, 8, "CAIXA DE PAPELAO/LINHA BOVINOS RESFRI"),
                            Celula(24, 48, "000"),
                            Celula(24, 53, "UNI"),
                            Celula(24, 53, "    12,500"),
                            Celula(24, 65, "      3,00"),
                            Celula(24, 79, "      37,50"),
                            Celula(24, 94, "0%"),
                            Celula(25, 8, "Lotes: C-77", Comp17),
                            // One line left empty above the referenced invoices.
                            Celula(27, 2, "DEVOLUCAO REFERENTE NF(s): 900", Comp17),
                            Celula(36, 2, "MERCADORIA AVARIADA", Comp17),
                            Celula(40, 78, "MAPA 123"),
                            Celula(42, 8, "58,50"),
                            Celula(42, 24, "7,02"),
                            Celula(42, 50, "0,00"),
                            Celula(42, 70, "0,00"),
                            Celula(42, 82, "58,50"),
                            Celula(44, 8, "2,00"),
                            Celula(44, 24, "0,00"),
                            Celula(44, 50, "0,00"),
                            Celula(44, 70, "0,00"),
                            Celula(44, 82, "60,50"),
                            Celula(47, 4, "TRANSPORTES FRIO LTDA"),
                            Celula(47, 58, "1"),
                            Celula(47, 60, "ABC1234"),
                            Celula(47, 75, "07.123.456/0001-80"),
                            Celula(49, 4, "AV C 5"),
                            Celula(49, 48, "CAMPINAS"),
                            Celula(49, 71, "SP"),
                            Celula(49, 75, "999888"),
                            Celula(51, 10, "7"),
                            Celula(51, 20, "CAIXAS"),
                            Celula(51, 72, "1.234,500"),
                            Celula(51, 85, "   10,500"),
                            Declaracao(),
                            Celula(61, 5, "000101"),
                        }));
  EXPECT_EQ(f.Estado(1), "I/101");
  EXPECT_EQ(f.Sequencia(), 101);
  // Every batch of the return takes the number; another return's movement keeps its document.
  EXPECT_EQ(Documentos(), "9001=101 9002=101 9003=101 9004=");
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
}

// What decides the number of return 1 (entry invoice 123) and what is written: the number drawn only
// for a return to be written whose entry invoice was neither printed nor cancelled, never for a
// transfer; a cancelled return is never written, nor are its batches.
TEST_F(Palquena, TheNumberAndWhatIsWritten) {
  struct TCaso {
    const char* controla;
    const char* entrada;
    const char* devolucao;
    const char* tipo;
    const char* impresso;
    const char* estado;
    int sequencia;
    const char* documentos;
  };
  for (const TCaso& caso : {
           TCaso{"0", "A", "A", "N", "000101", "I/101", 101, "9001=101 9002=101 9003=101 9004="},
           TCaso{"0", "A", "A", "T", "000123", "I/", 100, "9001=123 9002=123 9003=123 9004="},
           TCaso{"1", "A", "A", "N", "000123", "I/", 100, "9001=123 9002=123 9003=123 9004="},
           TCaso{"0", "I", "A", "N", "000123", "I/", 100, "9001=123 9002=123 9003=123 9004="},
           TCaso{"0", "C", "A", "N", "000123", "I/", 100, "9001=123 9002=123 9003=123 9004="},
           TCaso{"0", "A", "C", "N", "000123", "C/", 100, "9001= 9002= 9003= 9004="},
           TCaso{"0", "A", "I", "N", "000123", "I/", 100, "9001= 9002= 9003= 9004="},
       }) {
    SCOPED_TRACE(std::string(caso.controla) + " " + caso.entrada + "/" + caso.devolucao + " " + caso.tipo);
    f.Prepara({caso.controla, caso.entrada, caso.devolucao, "", "", 0});
    Executa(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET TIPO_NOTA = '%1' WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .arg(caso.tipo));
    Executa("UPDATE TALVO_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL");
    Imprime({1});
    EXPECT_EQ(f.Texto(61, 5), caso.impresso);
    EXPECT_EQ(f.Estado(1), caso.estado);
    EXPECT_EQ(f.Sequencia(), caso.sequencia);
    EXPECT_EQ(Documentos(), caso.documentos);
    EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  }
}

// A return printed under a number drawn before prints it again, and nothing is written.
TEST_F(Palquena, AReturnPrintedBeforeKeepsItsNumber) {
  f.Controla("0");
  Imprime({1});
  Executa("UPDATE TALVO_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL");
  Executa("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 150");
  Imprime({1});
  EXPECT_EQ(f.Texto(61, 5), "000101");
  EXPECT_EQ(f.Estado(1), "I/101");
  EXPECT_EQ(f.Sequencia(), 150);
  EXPECT_EQ(Documentos(), "9001= 9002= 9003= 9004=");
}

// The number follows the company's highest; one whose last six digits would be zero is skipped.
TEST_F(Palquena, TheNextNumberSkipsSixZeros) {
  f.Controla("0");
  for (auto [ultimo, numero, impresso] : {std::tuple{4711, 4712, "004712"}, std::tuple{999999, 1000001, "1000001"}}) {
    SCOPED_TRACE(ultimo);
    Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL");
    Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(ultimo));
    Imprime({1});
    EXPECT_EQ(f.Texto(61, 5), impresso);
    EXPECT_EQ(f.Estado(1), QString("I/%1").arg(numero));
    EXPECT_EQ(f.Sequencia(), numero);
    EXPECT_EQ(Documentos(), QString("9001=%1 9002=%1 9003=%1 9004=").arg(numero));
  }
}

struct SaidaRecusada : rdprint::Sink {
  void Write(const rdprint::Document&) override { throw rtl::Exception("Não foi possível imprimir."); }
};

// A page that does not come out leaves the return unprinted under the number bound to it and its
// batches as they were; the next print takes both up under that number.
TEST_F(Palquena, AFailedOutputLeavesTheReturnToPrintUnderItsNumber) {
  f.Controla("0");
  {
    SaidaRecusada recusa;
    rdprint::OutputRedirect desvio(recusa);
    EXPECT_THROW(Imprime({1}), rtl::Exception);
  }
  EXPECT_EQ(f.Estado(1), "A/101");
  EXPECT_EQ(f.Sequencia(), 101);
  EXPECT_EQ(Documentos(), "9001= 9002= 9003= 9004=");
  Imprime({1});
  EXPECT_EQ(f.Texto(61, 5), "000101");
  EXPECT_EQ(f.Estado(1), "I/101");
  EXPECT_EQ(f.Sequencia(), 101);
  EXPECT_EQ(Documentos(), "9001=101 9002=101 9003=101 9004=");
}

// A transfer goes nowhere near the company's sequence: without one it still prints, unrefused.
TEST_F(Palquena, ATransferTakesNoNumber) {
  f.Controla("0");
  Executa("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA");
  Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET TIPO_NOTA = 'T' WHERE ID_DEVOLUCAO_CLIENTE = 1");
  Imprime({1});
  EXPECT_TRUE(f.responder.Shown().size() == 1u);  // the set-up only
  EXPECT_EQ(f.Texto(61, 5), "000123");
  EXPECT_EQ(f.Estado(1), "I/");
}

// A cancelled set-up ends the call before a number is drawn or anything written.
TEST_F(Palquena, ACancelledSetupWritesNothing) {
  f.Controla("0");
  f.responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(Imprime({1}), rtl::EAbort);
  EXPECT_EQ(f.Mostrados(ui::DialogKind::PrinterSetup), 1);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(f.Estado(1), "A/");
  EXPECT_EQ(f.Sequencia(), 100);
  EXPECT_EQ(Documentos(), "9001= 9002= 9003= 9004=");
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
}

// A number that cannot be bound is rolled back: nothing written, no lock held, nothing printed.
TEST_F(Palquena, AFailedBindingLeavesNothingWritten) {
  f.Controla("0");
  f.db.RunSqlite(
      "CREATE TRIGGER TALVO_VEN.RECUSA BEFORE UPDATE ON DEVOLUCAO_CLIENTE BEGIN SELECT RAISE(ABORT, 'recusada'); END");
  EXPECT_ANY_THROW(Imprime({1}));
  EXPECT_FALSE(talvo::BaseCompartilhada().InTransaction());
  EXPECT_EQ(f.Estado(1), "A/");
  EXPECT_EQ(f.Sequencia(), 100);
  EXPECT_EQ(Documentos(), "9001= 9002= 9003= 9004=");
}

// The product's observation with the item's batches, the batches alone, the observation alone, or no
// line at all.
TEST_F(Palquena, TheProductsObservationAndBatches) {
  struct TCaso {
    const char* observacao;  // SQL
    bool lotes;
    const char* linha23;
    const char* linha24;
  };
  for (const TCaso& caso :
       {TCaso{"'OBSERVACAO DE VINTE'", true, "OBSERVACAO DE VINTE     Lotes: L-0001, L-0002", "1002"},
        TCaso{"'OBSERVACAO DE VINTE'", false, "OBSERVACAO DE VINTE", "1002"},
        TCaso{"NULL", true, "Lotes: L-0001, L-0002", "1002"}, TCaso{"NULL", false, "1002", ""}}) {
    SCOPED_TRACE(std::string(caso.observacao) + (caso.lotes ? " lotes" : ""));
    Executa(QString("UPDATE TALVO_VEN.PRODUTO SET OBSERVACAO = %1").arg(caso.observacao));
    Executa(
        QString(
            "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE SET NUMERO_LOTE = %1 WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 111")
            .arg(caso.lotes ? "CASE SEQUENCIAL_CONTA_CORRENTE WHEN 9001 THEN 'L-0001' ELSE 'L-0002' END" : "NULL"));
    Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 112");
    Executa(
        "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (112, 11, 102, 1)");
    Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 112");
    Imprime({1});
    const bool linha = QString(caso.linha24) != "";
    EXPECT_EQ(f.Texto(23, linha ? 8 : 2), caso.linha23);
    if (linha) {
      EXPECT_EQ(f.Estilos(23, 8), Comp17);
    }
    EXPECT_EQ(f.Texto(24, 2), caso.linha24);
  }
}

// An ICMS observation of 70 characters: 55 on the line after the empty one, the rest below, in 17 cpi
// at column 2; the form's two lines hold 155 characters of it.
TEST_F(Palquena, ObservationRowsInPieces) {
  Executa("UPDATE TALVO_VEN.PRODUTO SET OBSERVACAO = NULL");
  Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE");
  const QString setenta = QString(55, 'A') + QString(15, 'B');
  Executa(
      QString("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1' WHERE SEQUENCIAL_GRUPO_ICMS = 1").arg(setenta));
  Imprime({1});
  EXPECT_EQ(f.Texto(23, 2), "1002");
  EXPECT_EQ(f.Texto(24, 2), "");
  EXPECT_EQ(f.Texto(25, 2), QString(55, 'A'));
  EXPECT_EQ(f.Estilos(25, 2), Comp17);
  EXPECT_EQ(f.Texto(26, 2), QString(15, 'B'));
  EXPECT_EQ(f.Texto(27, 2), "DEVOLUCAO REFERENTE NF(s): 900");

  const QString longa = QString(55, 'A') + QString(100, 'B') + QString(5, 'C');
  Executa(QString("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1' WHERE SEQUENCIAL_GRUPO_ICMS = 1").arg(longa));
  Imprime({1});
  EXPECT_EQ(f.Texto(25, 2), QString(55, 'A'));
  EXPECT_EQ(f.Texto(26, 2), QString(100, 'B'));
  EXPECT_EQ(f.Texto(27, 2), "DEVOLUCAO REFERENTE NF(s): 900");
}

// The referenced invoices in number order, all of them; a number with a quote is printed as it
// stands, the statement unchanged by it; a return without any takes a row of zeros.
TEST_F(Palquena, TheReferencedInvoicesRow) {
  Executa(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES "
      "(212, 20, 1, 10), (213, 12, 1, 10), (214, 15, 1, 10)");
  Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 3");
  Executa("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (32, 3, 212), (33, 3, 213), (34, 3, 214)");
  Imprime({3});
  EXPECT_EQ(f.Texto(23, 2), "DEVOLUCAO REFERENTE NF(s): 12/15/20");

  Executa("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = '15'' OR ''1' WHERE SEQUENCIAL_NOTA_SAIDA = 214");
  Imprime({3});
  EXPECT_EQ(f.Texto(23, 2), "DEVOLUCAO REFERENTE NF(s): 12/20/15' OR '1");

  Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 3");
  Imprime({3});
  EXPECT_EQ(f.Pagina(), Ordenada({Celula(2, 75, "XX"),
                                  Celula(7, 2, "DEVOLUCAO DE VENDA"),
                                  Celula(7, 34, "2201"),
                                  Celula(10, 2, "ACOUGUE BOM CORTE LTDA"),
                                  Celula(10, 64, "12.345.678/0001-95"),
                                  Celula(12, 2, "RUA A 10"),
                                  Celula(12, 48, "CENTRO"),
                                  Celula(12, 73, "01000-000"),
                                  Celula(14, 2, "SAO PAULO"),
                                  Celula(14, 60, "SP"),
                                  Celula(14, 64, "111222333"),
                                  Celula(22, 53, "     0,000"),
                                  Celula(22, 65, "      0,00"),
                                  Celula(22, 79, "       0,00"),
                                  Celula(22, 94, "0%"),
                                  Celula(40, 78, "MAPA 123"),
                                  Celula(42, 8, "0,00"),
                                  Celula(42, 24, "0,00"),
                                  Celula(42, 50, "0,00"),
                                  Celula(42, 70, "0,00"),
                                  Celula(42, 82, "0,00"),
                                  Celula(44, 8, "0,00"),
                                  Celula(44, 24, "0,00"),
                                  Celula(44, 50, "0,00"),
                                  Celula(44, 70, "0,00"),
                                  Celula(44, 82, "0,00"),
                                  Celula(47, 4, "TRANSPORTES FRIO LTDA"),
                                  Celula(47, 58, "1"),
                                  Celula(47, 60, "ABC1234"),
                                  Celula(47, 75, "07.123.456/0001-80"),
                                  Celula(49, 4, "AV C 5"),
                                  Celula(49, 48, "CAMPINAS"),
                                  Celula(49, 71, "SP"),
                                  Celula(49, 75, "999888"),
                                  Celula(51, 72, "    0,000"),
                                  Celula(51, 85, "    0,000"),
                                  Declaracao(),
                                  Celula(61, 5, "000125")}));
}

// Two returns: both print the property of the first one's first invoice; an invoice without property
// leaves the customer's address, and so does a property the first return's invoice does not name.
TEST_F(Palquena, ThePropertyOfTheFirstReturn) {
  Executa(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
      "ID_PROPRIEDADE_RURAL) VALUES (202, 800, 1, 11, 2)");
  Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA SET SEQUENCIAL_NOTA_SAIDA = 202 WHERE ID_DEVOLUCAO_CLIENTE = 5");
  Imprime({5, 1});
  ASSERT_EQ(f.Paginas(), 2u);
  for (std::size_t pagina : {0u, 1u}) {
    EXPECT_EQ(f.Texto(12, 2, pagina), "FAZENDA BOA VISTA-ESTRADA DO GADO KM 5");
    EXPECT_EQ(f.Texto(14, 64, pagina), "283.111.222");
  }
  EXPECT_EQ(f.Texto(61, 5, 0), "000123");
  EXPECT_EQ(f.Texto(61, 5, 1), "000126");

  // Return 5 alone: its invoice's property, whose missing values read '0'.
  Imprime({5});
  EXPECT_EQ(f.Texto(12, 2), "SITIO OUTRO-0");
  EXPECT_EQ(f.Texto(12, 73), "0");
  EXPECT_EQ(f.Texto(14, 2), "0");
  EXPECT_EQ(f.Texto(14, 60), "0");

  Executa("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL");
  Imprime({5, 1});
  EXPECT_EQ(f.Texto(12, 2, 0), "RUA A 10");
  EXPECT_EQ(f.Texto(12, 2, 1), "RUA B 20");
}

// Fifteen estimated lines fit a page (lines 22 to 36); sixteen leave the first page with the total
// carried out on line 37 and bring it in on line 22 of the next, whose head is printed again.
TEST_F(Palquena, TheLineEstimatePagesTheReturn) {
  Devolucao(14);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Pagina(), Ordenada(Cabecalho6() + Linhas6(22, 14) + Fecho6() +
                                 QStringList{Celula(37, 2, "DEVOLUCAO REFERENTE NF(s): 900", Comp17)}));

  Executa(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (699, 61, 101, 1, 2)");
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Pagina(0), Ordenada(Cabecalho6() + Linhas6(22, 15) + Continua6() +
                                  QStringList{Celula(37, 28, "A TRANSPORTAR....    30,00")}));
  EXPECT_EQ(f.Pagina(1), Ordenada(Cabecalho6() + Fecho6() +
                                  QStringList{Celula(22, 1, "DE TRANSPORTE .....  30,00"),
                                              Celula(24, 2, "DEVOLUCAO REFERENTE NF(s): 900", Comp17)}));
}

// A page left at a total of 0 brings nothing in at its head: the total comes in before the first row
// that finds it above 0.
TEST_F(Palquena, ATotalOfZeroComesInOnceItIsAboveZero) {
  Devolucao(17);
  Executa("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 0 WHERE ID_DEVOLUCAO_CLIENTE_ITEM < 615");
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(37, 28, 0), "A TRANSPORTAR....    0,00");
  EXPECT_EQ(f.Texto(22, 1, 1), "");
  EXPECT_EQ(f.Texto(22, 2, 1), "1001");
  EXPECT_EQ(f.Texto(23, 1, 1), "DE TRANSPORTE .....  2,00");
  EXPECT_EQ(f.Texto(24, 2, 1), "1001");
  EXPECT_EQ(f.Texto(26, 2, 1), "DEVOLUCAO REFERENTE NF(s): 900");
}

// Once a total was brought in a page holds fourteen lines (29 rows on two pages, the thirtieth on a
// third); rows estimated short of the lines they
// print still turn the page when it is full, never running into the totals below the area.
TEST_F(Palquena, AFullPageTurnsWhateverTheEstimate) {
  Devolucao(30);
  Imprime({6});
  ASSERT_EQ(f.Paginas(), 3u);
  EXPECT_EQ(f.Texto(37, 28, 0), "A TRANSPORTAR....    30,00");
  EXPECT_EQ(f.Texto(22, 1, 1), "DE TRANSPORTE .....  30,00");
  EXPECT_EQ(f.Texto(36, 2, 1), "1001");
  EXPECT_EQ(f.Texto(37, 28, 1), "A TRANSPORTAR....    58,00");
  EXPECT_EQ(f.Texto(23, 2, 2), "1001");

  // Six products with ICMS observations of two lines: thirteen lines estimated, nineteen printed.
  Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_NOTA = 61");
  for (int i = 0; i < 6; ++i) {
    Executa(QString("INSERT INTO TALVO_VEN.GRUPO_ICMS VALUES (%1, 'G')").arg(10 + i));
    Executa(
        QString("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
                "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (%1, 2, 1, '000', 12, '%2')")
            .arg(10 + i)
            .arg(QString(150, QChar('a' + i))));
    Executa(
        QString("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
                "CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS, CODIGO_MATERIAL, SEQUENCIAL_LINHA, QUANTIDADE_CAIXA) "
                "VALUES (%1, %2, 'P', 'KG', %3, %4, 1, 1)")
            .arg(110 + i)
            .arg(2000 + i)
            .arg(10 + i)
            .arg(10 + i));
    Executa(QString("INSERT INTO TALVO_MAT.MATERIAL VALUES (%1, 'M', 'KG', 1, 1)").arg(10 + i));
    Executa(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
                    "SEQUENCIAL_PRODUTO) VALUES (%1, 201, %2)")
                .arg(20 + i)
                .arg(110 + i));
    Executa(
        QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (%1, 61, %2, 1, 2)")
            .arg(700 + i)
            .arg(110 + i));
  }
  Imprime({6});
  ASSERT_GE(f.Paginas(), 2u);
  for (std::size_t pagina = 0; pagina < f.Paginas(); ++pagina)
    for (const QString& celula : f.Pagina(pagina)) {
      const int linha = celula.left(2).toInt();
      const int coluna = celula.mid(3, 3).toInt();
      // Nothing of the item area runs past line 38 into the totals' boxes.
      EXPECT_FALSE(linha > 38 && linha < 53 && coluna == 2) << pagina << ": " << celula.toStdString();
    }
  EXPECT_EQ(f.Texto(61, 5, f.Paginas() - 1), "000127");
}

}  // namespace
