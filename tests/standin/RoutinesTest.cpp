// The stored routines the library calls, on the stand-in's tables.

#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/sqlite/Functions.h"
#include "standin/Fixture.h"
#include "standin/Standin.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// One routine call, written as a SELECT expression, and the value it must give. Strings are
// compared as text and every other value as a double.
struct Case {
  const char* call;
  QVariant expected;  // invalid: NULL expected
};

// Lets gtest name a case by its call text rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.call; }

class Routines : public ::testing::TestWithParam<Case> {
 protected:
  // One fixture serves the whole suite: the rows are inserted once and every case only reads them,
  // so a case that wrote would change the cases after it.
  static void SetUpTestSuite() {
    db = new standin::Fixture;
    db->RunScript(R"(
            INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES ('5101', 'VENDA DE PRODUCAO'), ('1201', 'DEVOLUCAO');
            INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO,
                                              CODIGO_NATUREZA_OPERACAO)
                 VALUES (10, 1, 100, '5101'), (11, 1, NULL, NULL);
            INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_CONTRATO) VALUES (100, 1, 'CT-77');
            INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO,
                        CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)
                 VALUES (10, 1, 1, 1000, 12, 120), (10, 1, 1, 500, 7, 35), (10, 2, 1, 1500, 10, 150),
                        (10, 3, 1, 300, 18, 54);
            INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_NATUREZA_OPERACAO)
                 VALUES (20, 1, '1201');
            INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
                        CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO)
                 VALUES (20, 1, 1, 200, 12, 24), (20, 2, 1, 200, 5, 10), (20, 3, 1, 80, 18, 14.4);
            INSERT INTO TALVO_FIN.COTACAO_INDICE VALUES (3, 46000, 1.5), (3, 46010, 1.75);
            INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO UM');
            INSERT INTO TALVO.MENSAGEM_ERRO VALUES ('ORA-00001', 'Registro já existe.'),
                                                  ('ORA-0', 'Erro no banco de dados.');
        )");
  }
  // The static fixture lives from SetUpTestSuite until this point.
  static void TearDownTestSuite() { delete db; }
  static standin::Fixture* db;
};

standin::Fixture* Routines::db = nullptr;

TEST_P(Routines, GivesWhatTheCallersRelyOn) {
  const QVariant value = db->Value(QString("SELECT ") + GetParam().call);
  // An invalid value means the SELECT returned no row, which no case accepts. An expected NULL
  // must arrive as a valid but null QVariant.
  ASSERT_TRUE(value.isValid());
  if (!GetParam().expected.isValid())
    EXPECT_TRUE(value.isNull()) << value.toString().toStdString();
  else if (GetParam().expected.typeId() == QMetaType::QString)
    EXPECT_EQ(value.toString(), GetParam().expected.toString());
  else
    EXPECT_DOUBLE_EQ(value.toDouble(), GetParam().expected.toDouble());
}

// Invoice 10 carries nature '5101', whose name comes from TALVO_MAT.NATUREZA_OPERACAO. Invoice 11
// has no nature, so its description is NULL, and entry 20 gives '1201' from both routines.
INSTANTIATE_TEST_SUITE_P(Natureza, Routines,
                         ::testing::Values(Case{"TALVO_VEN__CODIGO_NATUREZA(10)", "5101"},
                                           Case{"TALVO_VEN__DESCRICAO_NATUREZA(10)", "VENDA DE PRODUCAO"},
                                           Case{"TALVO_VEN__DESCRICAO_NATUREZA(11)", {}},
                                           Case{"TALVO_MAT__F_NATUREZA_OPERACAO(20)", "1201"},
                                           Case{"TALVO_MAT__NATUREZA_DEVOLUCAO(20)", "1201"}));

// Sums over the invoice's tax rows of one kind; an invoice without them gives 0, which the callers'
// DECODE(..., 0, stored value, ...) relies on.
INSTANTIATE_TEST_SUITE_P(ImpostosSaida, Routines,
                         ::testing::Values(Case{"TALVO_FIS__BASE_ICMS(10)", 1500},
                                           Case{"TALVO_FIS__VALOR_ICMS(10)", 155},
                                           Case{"TALVO_FIS__ALIQUOTA_ICMS(10)", 12},
                                           Case{"TALVO_FIS__VALOR_IPI(10)", 150},
                                           Case{"TALVO_FIS__BASE_ICMS_SUBSTITUICAO(10)", 300},
                                           Case{"TALVO_FIS__VALOR_ICMS_SUBSTITUICAO(10)", 54},
                                           Case{"TALVO_FIS__VALOR_IPI(11)", 0}, Case{"TALVO_FIS__BASE_ICMS(999)", 0}));

// Entry 20's rows by kind: kind 1 gives base 200, value 24 and rate 12, kind 2 gives IPI 10, and
// kind 3 gives substitution 80 and 14.4. Entry 21 has no rows and gives 0. The outgoing suite
// above sums kind 1 the same way, 1000 + 500 = 1500 and 120 + 35 = 155.
INSTANTIATE_TEST_SUITE_P(ImpostosEntrada, Routines,
                         ::testing::Values(Case{"TALVO_MAT__F_BASE_ICMS(20)", 200},
                                           Case{"TALVO_MAT__F_VALOR_ICMS(20)", 24},
                                           Case{"TALVO_MAT__F_ALIQUOTA_ICMS(20)", 12},
                                           Case{"TALVO_MAT__F_VALOR_IPI(20)", 10},
                                           Case{"TALVO_FIS__BASE_ICMS_SUBSTITUICAO_ENTR(20)", 80},
                                           Case{"TALVO_FIS__VALOR_ICMS_SUBSTITUICAO_ENTR(20)", 14.4},
                                           Case{"TALVO_MAT__F_VALOR_ICMS(21)", 0}));

// Invoice 10's order 100 holds contract 'CT-77', while invoice 11 has no order and gives NULL.
// Index 3 is quoted at 46000 and 46010: 46005.5 takes 1.5, 46010 takes its own 1.75, and 45999
// comes before any quotation, so it gives NULL. Company 1, the one company inserted, has
// permission 1; company 2 has 0.
INSTANTIATE_TEST_SUITE_P(
    Diversos, Routines,
    ::testing::Values(Case{"TALVO_PCP__NUMERO_CONTRATO(10)", "CT-77"}, Case{"TALVO_PCP__NUMERO_CONTRATO(11)", {}},
                      // the latest quotation on or before the date
                      Case{"TALVO_FIN__VALOR_INDICE(3, 46005.5)", 1.5}, Case{"TALVO_FIN__VALOR_INDICE(3, 46010)", 1.75},
                      Case{"TALVO_FIN__VALOR_INDICE(3, 45999)", {}}, Case{"TALVO__PERMISSAO_EMPRESA(1)", 1},
                      Case{"TALVO__PERMISSAO_EMPRESA(2)", 0}));

// The renumbering of titles takes the tail of the old number from the position POS gives.
INSTANTIATE_TEST_SUITE_P(Pos, Routines,
                         ::testing::Values(Case{"TALVO__POS('123-2', '-')", 4}, Case{"TALVO__POS('12-3-4', '-')", 3},
                                           Case{"'4567' || SUBSTR('123-2', TALVO__POS('123-2', '-'))", "4567-2"},
                                           Case{"TALVO__POS('123', '-')", 4},
                                           Case{"'4567' || COALESCE(SUBSTR('123', TALVO__POS('123', '-')), '')",
                                                "4567"},
                                           Case{"TALVO__POS(NULL, '-')", {}}));

// The message is chosen by a piece of the error text. A unique-key error finds its own 'ORA-00001'
// row, 'ORA-01400' falls to the 'ORA-0' row, and text with no matching row comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    MensagemErro, Routines,
    ::testing::Values(
        Case{"TALVO__PKG_ERRO__MENSAGEM_ERRO('ORA-00001: unique constraint violated')", "Registro já existe."},
        Case{"TALVO__PKG_ERRO__MENSAGEM_ERRO('ORA-01400: cannot insert NULL')", "Erro no banco de dados."},
        Case{"TALVO__PKG_ERRO__MENSAGEM_ERRO('disk full')", "disk full"}));

INSTANTIATE_TEST_SUITE_P(
    FormataRgInscricao, Routines,
    ::testing::Values(Case{"TALVO__FORMATA_RG_INSCRICAO('110042490114', 'J', 'SP')", "110.042.490.114"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO('0623079040081', 'J', 'mg')", "062.307.904/0081"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO(' 1234567890 ', 'F', 'PR')", "12345678-90"},
                      // digits that do not fit the state's mask, words and unknown states print as stored
                      Case{"TALVO__FORMATA_RG_INSCRICAO('12345', 'J', 'SP')", "12345"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO('ISENTO', 'F', 'SP')", "ISENTO"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO('110.042.490.114', 'J', 'SP')", "110.042.490.114"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO('987654', 'J', 'EX')", "987654"},
                      Case{"TALVO__FORMATA_RG_INSCRICAO(NULL, 'J', 'SP')", {}},
                      Case{"TALVO__FORMATA_RG_INSCRICAO('  ', 'J', 'SP')", {}}));

TEST(Inconsistencias, RecordCopiesThePendingOnesAndResetForgetsThem) {
  standin::Fixture db;
  db.RunScript(R"(
        INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE VALUES (1, 46000, 55, 'NF', '000123', 'Conta sem contrapartida');
        SELECT TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA();
    )");
  // GRAVA copied the pending row into INCONSISTENCIA_CONTABILIZACAO, where it is found by its key
  // 55.
  EXPECT_EQ(db.Value("SELECT DESCRICAO_ERRO FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = 55").toString(),
            "Conta sem contrapartida");

  db.RunScript(R"(
        SELECT TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA();
        DELETE FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO;
        SELECT TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA();
    )");
  // After ZERA, the second GRAVA on the emptied table records nothing, so the pending row was not
  // kept.
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 0);
}

TEST(SqlRoutine, AFailingBodyFailsTheCallingStatement) {
  standin::Fixture db;
  // Dropping the table the routine's body reads makes that body fail. The error must reach the
  // calling statement as an exception rather than as a NULL result.
  db.RunScript("DROP TABLE TALVO.MENSAGEM_ERRO");
  try {
    db.Value("SELECT TALVO__PKG_ERRO__MENSAGEM_ERRO('x')");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no such table: MENSAGEM_ERRO"), std::string::npos) << e.what();
  }
}

// A routine's statements stay prepared: they see later rows and a table made anew, serve every row of
// one statement, and close with their connection.
TEST(SqlRoutine, PreparedBodiesFollowTheDataAndCloseWithTheConnection) {
  // The connection is opened by hand so the test holds the handle and can check the sqlite3_close
  // at the end.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // functions is declared before the connection is used and destroyed after sqlite3_close, so it
  // outlives the connection that receives its address.
  db::sqlite::FunctionContext functions;
  db::sqlite::RegisterFunctions(db, &functions);
  standin::Install(db);
  standin::CreateSchema(db);
  // Runs one mapped query and joins its first column as text, with ';' after each row and 'null'
  // for NULL.
  auto text = [db](const char* sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(db, db::dialect::MapNames(QString::fromUtf8(sql)).toUtf8().constData(), -1, &s, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    QString out;
    while (sqlite3_step(s) == SQLITE_ROW) {
      const unsigned char* v = sqlite3_column_text(s, 0);
      out += (v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString("null")) + ";";
    }
    sqlite3_finalize(s);
    return out;
  };
  ASSERT_NO_THROW(standin::RunMapped(
      db,
      QString::fromUtf8(
          "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_NATUREZA_OPERACAO)"
          " VALUES (10, 1, '5101'), (11, 1, '5102')"),
      "fixture"));
  const char* const both =
      "SELECT TALVO_VEN__CODIGO_NATUREZA(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA"
      " ORDER BY SEQUENCIAL_NOTA_SAIDA";
  EXPECT_EQ(text(both), "5101;5102;");
  ASSERT_NO_THROW(
      standin::RunMapped(db,
                         QString::fromUtf8("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '6101'"
                                           " WHERE SEQUENCIAL_NOTA_SAIDA = 11"),
                         "fixture"));
  // The second read shows 6101 after the UPDATE, so the routine's prepared body sees the changed
  // row instead of an earlier result.
  EXPECT_EQ(text(both), "5101;6101;");
  // With the message table empty, the error text comes back as given.
  EXPECT_EQ(text("SELECT TALVO__PKG_ERRO__MENSAGEM_ERRO('ORA-00001: x')"), "ORA-00001: x;");
  ASSERT_NO_THROW(standin::RunMapped(
      db,
      QString::fromUtf8("DROP TABLE TALVO.MENSAGEM_ERRO; CREATE TABLE TALVO.MENSAGEM_ERRO (TRECHO, MENSAGEM);"
                        "INSERT INTO TALVO.MENSAGEM_ERRO VALUES ('ORA-00001', 'Registro já existe.')"),
      "fixture"));
  // The table was dropped and made anew under the same name, and the routine now finds the new row
  // instead of failing on the old table.
  EXPECT_EQ(text("SELECT TALVO__PKG_ERRO__MENSAGEM_ERRO('ORA-00001: x')"), "Registro já existe.;");
  // sqlite3_close returns SQLITE_BUSY while prepared statements are still open, so SQLITE_OK shows
  // the routines' statements closed with the connection.
  EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

}  // namespace
