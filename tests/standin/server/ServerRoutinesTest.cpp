// The stored routines give the same results on both engines: the SQL-bodied ones from their one body,
// translated for each, and those with a body per engine side by side.

#include "standin/Fixture.h"
#include "standin/routines/SqlRoutine.h"
#include "standin/server/ServerFixture.h"
#include "tests/TestServer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The same rows on both engines; the dates of the index quotations as each engine stores a date.
const char* const kRows = R"(
    INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES ('5101', 'VENDA DE PRODUCAO'), ('1201', 'DEVOLUCAO');
    INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_NATUREZA_OPERACAO)
         VALUES (10, 1, 100, '5101'), (11, 1, NULL, NULL);
    INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_CONTRATO) VALUES (100, 1, 'CT-77');
    INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,
                                            ALIQUOTA, IMPOSTO_DEBITADO)
         VALUES (10, 1, 1, 1000, 12, 120), (10, 1, 1, 500, 7, 35.5), (10, 2, 1, 1500, 10, 150), (10, 3, 1, 300, 18, 54);
    INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_NATUREZA_OPERACAO) VALUES (20, 1, '1201');
    INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,
                                              ALIQUOTA, IMPOSTO_CREDITADO)
         VALUES (20, 1, 1, 200, 12, 24), (20, 2, 1, 200, 5, 10), (20, 3, 1, 80, 18, 14.4);
    INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO UM');
    INSERT INTO TALVO.MENSAGEM_ERRO VALUES ('ORA-00001', 'Registro já existe.'), ('ORA-0', 'Erro no banco de dados.');
    INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE, NUMERO_LOTE)
         VALUES (111, 9002, 'L-0002'), (111, 9001, 'L-0001'), (111, 9005, NULL), (112, 9003, 'C-77');
    INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, CHAVE, ESPECIE, DESCRICAO_ERRO)
         VALUES (1, 55, 'NF', 'Conta sem contrapartida');
)";

// One call that is made on both engines. Its arguments are pasted as they stand between the
// parentheses of a SELECT, so they must be valid SQL on SQLite, and on the server too unless
// serverArguments is set.
struct Call {
  const char* routine;  // as the library names it
  const char* arguments;
  // When this is null, Results sends the same arguments text to both engines. Each entry pairs the
  // SQLite form of an index quotation date with its TIMESTAMP on the server.
  const char* serverArguments = nullptr;  // where a date is written otherwise: the server's form
};

// Besides the expected rows, the cases include keys that have no row in kRows, such as 11, 21 and
// 113, as well as NULL and blank arguments. The engines must agree on those edge results too.
// Every SQL-bodied routine with a result must appear here at least once, spelled exactly as
// SqlBodiedRoutines names it.
const Call kCalls[] = {
    {"TALVO_VEN.CODIGO_NATUREZA", "10"},
    {"TALVO_VEN.DESCRICAO_NATUREZA", "10"},
    {"TALVO_VEN.DESCRICAO_NATUREZA", "11"},
    {"TALVO_MAT.F_NATUREZA_OPERACAO", "20"},
    {"TALVO_MAT.NATUREZA_DEVOLUCAO", "20"},
    {"TALVO_FIS.BASE_ICMS", "10"},
    {"TALVO_FIS.VALOR_ICMS", "10"},
    {"TALVO_FIS.ALIQUOTA_ICMS", "10"},
    {"TALVO_FIS.VALOR_IPI", "10"},
    {"TALVO_FIS.VALOR_IPI", "11"},
    {"TALVO_FIS.BASE_ICMS_SUBSTITUICAO", "10"},
    {"TALVO_FIS.VALOR_ICMS_SUBSTITUICAO", "10"},
    {"TALVO_MAT.F_BASE_ICMS", "20"},
    {"TALVO_MAT.F_VALOR_ICMS", "20"},
    {"TALVO_MAT.F_VALOR_ICMS", "21"},
    {"TALVO_MAT.F_ALIQUOTA_ICMS", "20"},
    {"TALVO_MAT.F_VALOR_IPI", "20"},
    {"TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", "20"},
    {"TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", "20"},
    {"TALVO_PCP.NUMERO_CONTRATO", "10"},
    {"TALVO_PCP.NUMERO_CONTRATO", "11"},
    {"TALVO_FIN.VALOR_INDICE", "3, 46005.5", "3, TIMESTAMP '2025-12-14 12:00:00'"},
    {"TALVO_FIN.VALOR_INDICE", "3, 46010", "3, TIMESTAMP '2025-12-19 00:00:00'"},
    {"TALVO_FIN.VALOR_INDICE", "3, 45999", "3, TIMESTAMP '2025-12-08 00:00:00'"},
    {"TALVO.PERMISSAO_EMPRESA", "1"},
    {"TALVO.PERMISSAO_EMPRESA", "2"},
    {"TALVO.POS", "'123-2', '-'"},
    {"TALVO.POS", "'12-3-4', '-'"},
    {"TALVO.POS", "'123', '-'"},
    {"TALVO.POS", "NULL, '-'"},
    {"TALVO.PKG_ERRO.MENSAGEM_ERRO", "'ORA-00001: unique constraint violated'"},
    {"TALVO.PKG_ERRO.MENSAGEM_ERRO", "'ORA-01400: cannot insert NULL'"},
    {"TALVO.PKG_ERRO.MENSAGEM_ERRO", "'disk full'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'110042490114', 'J', 'SP'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'0623079040081', 'J', 'mg'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "' 1234567890 ', 'F', 'PR'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'12345678', 'F', 'RJ'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'12345', 'J', 'SP'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'ISENTO', 'F', 'SP'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'110.042.490.114', 'J', 'SP'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'987654', 'J', 'EX'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "NULL, 'J', 'SP'"},
    {"TALVO.FORMATA_RG_INSCRICAO", "'  ', 'J', 'SP'"},
    {"TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", "111"},
    {"TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", "112"},
    {"TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", "113"},
    {"TALVO.PKG_TALVO.GET_EMPRESA", ""},
};

// A value as both engines can be compared: NULL, a number by its value, else the text.
QString Comparable(const QVariant& v) {
  // An invalid QVariant is kept apart from a NULL one, so an engine that yields no row never
  // matches one that yields NULL.
  if (!v.isValid()) return QStringLiteral("<no row>");
  if (v.isNull()) return QStringLiteral("<null>");
  bool number = false;
  // Any text that parses as a double is reformatted with 15 significant digits, so differing
  // numeric representations meet. For example, "155.50" becomes "155.5" and "5101" stays "5101".
  const double d = v.toString().toDouble(&number);
  // Other text is quoted, so a text value can never equal the <null> or <no row> marker, or a
  // number.
  return number ? QString::number(d, 'g', 15) : u'\'' + v.toString() + u'\'';
}

// Each test gets a fresh pair of fixtures loaded with the same rows.
class ServerRoutines : public ::testing::Test {
 protected:
  ServerRoutines() : server(TestServerConninfoFile()) {
    sqlite.RunScript(kRows);
    // The index quotations are inserted apart from kRows because each engine takes its dates in
    // its own form. The rates 1.5 and 1.75 are the same on both.
    sqlite.RunScript("INSERT INTO TALVO_FIN.COTACAO_INDICE VALUES (3, 46000, 1.5), (3, 46010, 1.75)");
    server.RunScript(kRows);
    server.RunScript(
        "INSERT INTO TALVO_FIN.COTACAO_INDICE VALUES (3, TIMESTAMP '2025-12-09', 1.5), (3, TIMESTAMP '2025-12-19', "
        "1.75)");
  }
  // What the call gives on each engine.
  std::pair<QString, QString> Results(const char* routine, const char* arguments, const char* serverArguments) {
    // Each engine runs SELECT with the routine under the name that engine knows it by; the server
    // gets serverArguments when given. The pair holds SQLite's result first and the server's
    // second.
    return {
        Comparable(sqlite.Value(QStringLiteral("SELECT %1(%2)").arg(standin::SqliteRoutineName(routine), arguments))),
        Comparable(server.Value(
            QStringLiteral("SELECT %1(%2)")
                .arg(standin::ServerRoutineName(routine), serverArguments ? serverArguments : arguments)))};
  }
  standin::Fixture sqlite;
  standin::ServerFixture server;
};

TEST_F(ServerRoutines, EveryRoutineGivesTheSameResultOnBothEngines) {
  // Holds the routine names as kCalls spells them, so the check below needs the exact spelling of
  // r.name.
  std::set<QString> called;
  for (const Call& c : kCalls) {
    const auto [onSqlite, onServer] = Results(c.routine, c.arguments, c.serverArguments);
    // On a mismatch, the message names the call with its SQLite arguments.
    EXPECT_EQ(onServer.toStdString(), onSqlite.toStdString()) << c.routine << "(" << c.arguments << ")";
    called.insert(QString::fromLatin1(c.routine));
  }
  // A routine added to the SQL-bodied ones is compared here too.
  for (const standin::SqlRoutine& r : standin::SqlBodiedRoutines())
    if (r.returns) {
      // Entries whose returns is false are not required here.
      EXPECT_TRUE(called.count(QString::fromLatin1(r.name))) << r.name << " is called by no case";
    }
  // A few that the library's prints rely on, so that equal is not equally wrong.
  EXPECT_EQ(Results("TALVO_FIS.VALOR_ICMS", "10", nullptr).first, "155.5");
  // Lot 111 has three rows, and the one with a NULL NUMERO_LOTE is left out. The expected order is
  // neither ascending by lot nor by SEQUENCIAL_CONTA_CORRENTE, since 9002 comes before 9001.
  EXPECT_EQ(Results("TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", "111", nullptr).first, "'L-0002, L-0001'");
  // A 13-digit number with a lowercase state gives the dotted form with a slash before the last
  // four digits.
  EXPECT_EQ(Results("TALVO.FORMATA_RG_INSCRICAO", "'0623079040081', 'J', 'mg'", nullptr).first, "'062.307.904/0081'");
  // Text of spaces only gives NULL, not a quoted empty text.
  EXPECT_EQ(Results("TALVO.FORMATA_RG_INSCRICAO", "'  ', 'J', 'SP'", nullptr).first, "<null>");
}

// The procedures are called through Results and their results are ignored. Only the rows they
// leave behind are compared.
TEST_F(ServerRoutines, TheProceduresChangeTheSameRowsOnBothEngines) {
  for (const char* procedure : {"TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                                "TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"})
    Results(procedure, "", nullptr);
  for (const char* table : {"TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO", "TALVO_FIS.INCONSISTENCIA_PENDENTE"}) {
    // The count and the largest description are joined into one text, so both the number of rows
    // and the description must agree.
    const QString count = QStringLiteral("SELECT COUNT(*) || ' ' || MAX(DESCRICAO_ERRO) FROM %1").arg(table);
    EXPECT_EQ(server.Value(count).toString(), sqlite.Value(count).toString()) << table;
  }
  // Equal is not enough: SQLite must hold exactly one row in INCONSISTENCIA_CONTABILIZACAO after
  // both calls.
  EXPECT_EQ(sqlite.Value("SELECT COUNT(*) FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 1);
}

TEST_F(ServerRoutines, TheSessionsCompanyIsItsOwnOnBothEngines) {
  for (const char* empresa : {"4", "17", "NULL"}) {
    // The company is set and then read on each engine in turn, within that engine's own session.
    Results("TALVO.PKG_TALVO.SET_EMPRESA", empresa, nullptr);
    const auto [onSqlite, onServer] = Results("TALVO.PKG_TALVO.GET_EMPRESA", "", nullptr);
    EXPECT_EQ(onServer.toStdString(), onSqlite.toStdString()) << empresa;
    // Comparable turns the number 4 into "4", so the expected value is the argument text itself;
    // NULL reads back as the <null> marker.
    EXPECT_EQ(onSqlite, QString(empresa) == "NULL" ? "<null>" : empresa);
  }
  // A value is set here so the other session's NULL below shows the value is per session, not per
  // database.
  Results("TALVO.PKG_TALVO.SET_EMPRESA", "9", nullptr);
  // Another session of the same database starts without one.
  standin::ServerSession other(server.Conninfo());
  // The server name is written out directly because this session is not a fixture and has no
  // Results.
  EXPECT_TRUE(other.Value("SELECT talvo.pkg_talvo__get_empresa()").isNull());
  // The fixture's own session still reads the 9 it set.
  EXPECT_EQ(server.Value("SELECT talvo.pkg_talvo__get_empresa()").toString(), "9");
  // Only that the call runs on both engines is checked; its result is not compared.
  EXPECT_NO_THROW(Results("TALVO.SET_NLS_PARAMETERS", "", nullptr));
}

}  // namespace
