// Print-time numbering: drawn under the lock, reserved only when printing, never twice the same number.
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Responder.h"
#include "print/common/Numbering.h"
#include "print/return_invoice/ReturnNumber.h"
#include "standin/EngineFixture.h"
#include "tests/Engines.h"
#include "tests/TestServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace talvo;

namespace {

const char* const Empresa =
    "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 41);"
    "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
    "  VALUES (101, NULL, 1, 'A'), (105, 7, 1, 'I');"
    // Documents 1000 to 1059 for the workstations.
    "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
    "  WITH RECURSIVE n(i) AS (SELECT 1000 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 1059) SELECT i, 1, 'A' "
    "FROM n;";

class Numbering : public ::testing::TestWithParam<Engine> {
 protected:
  Numbering() {
    db.LendAs("Data_Base");
    db.RunScript(Empresa);
  }
  int Sequencia() { return db.Value("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt(); }

  standin::EngineFixture db{GetParam(), TestServerConninfoFile()};
  ui::ScriptedResponder responder;
};

TALVO_ON_BOTH_ENGINES(Numbering);

TEST_P(Numbering, PrintingBindsTheNextNumberToTheDocumentAndWhatCarriesIt) {
  double vinculado = 0;
  const TNumeroImpressao numero =
      NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true, [&](double n) { vinculado = n; });
  EXPECT_EQ(numero.Numero, 42);
  EXPECT_FALSE(numero.Proprio);
  EXPECT_EQ(vinculado, 42);
  EXPECT_EQ(Sequencia(), 42);
  EXPECT_EQ(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toInt(), 42);
  EXPECT_FALSE(db.Connection().InTransaction());
  // Bound but not printed: a later print keeps it and draws nothing.
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true).Numero, 42);
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, false).Numero, 42);
  EXPECT_EQ(Sequencia(), 42);
}

TEST_P(Numbering, ANumberAboveTheSequenceIsProvisionalAndReplaced) {
  db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 900 WHERE SEQUENCIAL_NOTA_SAIDA = 101");
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true).Numero, 42);
  EXPECT_EQ(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toInt(), 42);
}

TEST_P(Numbering, ANumberHeldByAnotherDocumentIsRefusedAndNothingIsBound) {
  db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
      "  VALUES (2001, 42, 1, 'N'), (3001, 42, 2, 'N')");
  EXPECT_THROW(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true, [](double) { FAIL(); }), rtl::EAbort);
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].text, "O número 42 já pertence à nota 2001 da empresa 1: nenhum número foi emitido.");
  EXPECT_TRUE(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").isNull());
  EXPECT_EQ(Sequencia(), 41);
  EXPECT_FALSE(db.Connection().InTransaction());
}

// A number of its own below the sequence is the document's only while no other document of the company
// numbered from the sequence holds it: an outgoing or standalone invoice, or a return.
TEST_P(Numbering, AKeptNumberHeldByAnotherDocumentGivesWayToTheNextOne) {
  db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
      "  VALUES (3001, 30, 2, 'I');"
      "INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA)"
      "  VALUES (4001, 10, 1);"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO,"
      "  NUMERO_NOTA_ENTRADA) VALUES (801, 4001, 'I', 20);");
  const struct {
    int guardado;
    double esperado;
    const char* porque;
  } casos[] = {
      {7, 42, "the printed invoice 105 holds 7"},
      {20, 42, "the return 801 holds 20"},
      {30, 30, "only company 2's invoice holds 30"},
      {25, 25, "nobody holds 25"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.porque);
    db.RunScript(QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 41;"
                                "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = 101")
                     .arg(caso.guardado));
    EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, false).Numero, caso.esperado);
    const TNumeroImpressao numero = NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true);
    EXPECT_EQ(numero.Numero, caso.esperado);
    EXPECT_EQ(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toDouble(),
              caso.esperado);
    EXPECT_EQ(Sequencia(), caso.esperado == 42 ? 42 : 41);
    EXPECT_FALSE(db.Connection().InTransaction());
  }
  EXPECT_TRUE(responder.Shown().empty());
}

// A number the host gives is refused, naming the number and what holds it, unless it is a whole number of
// the fiscal range that no other document of the company holds.
TEST_P(Numbering, AHostNumberIsAWholeFiscalNumberNoOtherDocumentHolds) {
  db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA)"
      "  VALUES (4001, 10, 1);"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO,"
      "  NUMERO_NOTA_ENTRADA) VALUES (801, 4001, 'I', 20);");
  db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
      "  VALUES (3001, 2, 'A')");
  const struct {
    double chave, numero;
    const char* recusa;  // none: accepted
  } casos[] = {
      {101, 7, "O número 7 já pertence à nota 105 da empresa 1: nenhum número foi emitido."},
      {101, 20, "O número 20 já pertence à nota 801 da empresa 1: nenhum número foi emitido."},
      {101, 0, "Número de nota fiscal inválido: 0"},
      {101, -3, "Número de nota fiscal inválido: -3"},
      {101, 12.5, "Número de nota fiscal inválido: 12.5"},
      {101, 1e300, "Número de nota fiscal inválido: 1e+300"},
      {101, 1000000000, "Número de nota fiscal inválido: 1e+09"},
      {101, 999999999, nullptr},
      {105, 7, nullptr},   // its own number
      {3001, 7, nullptr},  // a number of company 1, given for an invoice of company 2
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    responder.ClearShown();
    if (caso.recusa) {
      EXPECT_THROW(ExigeNumeroInformado(NotaSaidaNumerada(), caso.chave, caso.numero), rtl::EAbort);
      ASSERT_EQ(responder.Shown().size(), 1u);
      EXPECT_EQ(responder.Shown()[0].text, QString::fromUtf8(caso.recusa));
    } else {
      EXPECT_NO_THROW(ExigeNumeroInformado(NotaSaidaNumerada(), caso.chave, caso.numero));
    }
  }
  EXPECT_EQ(Sequencia(), 41);
  EXPECT_TRUE(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").isNull());
}

TEST_P(Numbering, PreviewDrawsTheSameNumberAndKeepsNothing) {
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, false).Numero, 42);
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, false).Numero, 42);
  EXPECT_EQ(Sequencia(), 41);
  EXPECT_FALSE(db.Connection().InTransaction());
}

// The header row the print holds may be older than the invoice: another workstation printed it since.
TEST_P(Numbering, DocumentPrintedMeanwhileKeepsItsOwnNumber) {
  const TNumeroImpressao numero = NumeroNaImpressao(NotaSaidaNumerada(), 105, 1, true);
  EXPECT_EQ(numero.Numero, 7);
  EXPECT_TRUE(numero.Proprio);
  EXPECT_EQ(Sequencia(), 41);
}

TEST_P(Numbering, CompanyWithoutSequenceIsRefusedAndNothingIsHeld) {
  EXPECT_THROW(NumeroNaImpressao(NotaSaidaNumerada(), 101, 2, true), rtl::EAbort);
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].text, "A empresa 2 não possui sequência de notas fiscais cadastrada!");
  EXPECT_FALSE(db.Connection().InTransaction());
  EXPECT_EQ(Sequencia(), 41);
}

TEST_P(Numbering, DrawnNumberZeroIsRefusedAndNotReserved) {
  db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = -1");
  EXPECT_THROW(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true), rtl::EAbort);
  EXPECT_EQ(Sequencia(), -1);
  EXPECT_FALSE(db.Connection().InTransaction());
}

TEST(NumberValidity, OnlyAWholeNumberOfTheFiscalRangeIsValid) {
  ui::ScriptedResponder responder;
  for (double numero : {0.0, -1.0, std::nan(""), 0.5, 41.5, 1e9, 1e300, HUGE_VAL})
    EXPECT_THROW(ExigeNumeroValido(numero), rtl::EAbort) << numero;
  for (double numero : {1.0, 42.0, 999999999.0}) EXPECT_NO_THROW(ExigeNumeroValido(numero)) << numero;
}

// Two workstations draw at the same time on one database: every number once, the sequence at the highest.
class NumberingConcurrency : public ::testing::TestWithParam<Engine> {};

TALVO_ON_BOTH_ENGINES(NumberingConcurrency);

TEST_P(NumberingConcurrency, TwoProcessesNeverDrawTheSameNumber) {
  standin::EngineFixture banco(GetParam(), TestServerConninfoFile(), "TALVO",
                               standin::EngineFixture::Sessions::Several);
  banco.RunScript(Empresa);

  constexpr int porProcesso = 30;
  int canais[2][2];
  pid_t filhos[2];
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(pipe(canais[p]), 0);
    filhos[p] = fork();
    ASSERT_GE(filhos[p], 0);
    if (filhos[p] == 0) {
      close(canais[p][0]);
      int falhas = 0;
      try {
        standin::ConnectionFixture estacao(standin::EngineFixture::Open(banco.Name(), "TALVO"));
        estacao.LendAs("Data_Base");
        ui::ScriptedResponder responder;
        for (int i = 0; i < porProcesso; ++i) {
          const int numero = int(NumeroNaImpressao(NotaSaidaNumerada(), 1000 + p * porProcesso + i, 1, true).Numero);
          if (write(canais[p][1], &numero, sizeof numero) != sizeof numero) ++falhas;
        }
      } catch (...) {
        ++falhas;
      }
      close(canais[p][1]);
      _exit(falhas == 0 ? 0 : 1);
    }
    close(canais[p][1]);
  }

  std::multiset<int> numeros;
  for (int p = 0; p < 2; ++p) {
    int numero;
    while (read(canais[p][0], &numero, sizeof numero) == sizeof numero) numeros.insert(numero);
    close(canais[p][0]);
    int estado = 0;
    waitpid(filhos[p], &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "workstation " << p;
  }
  ASSERT_EQ(numeros.size(), 2u * porProcesso);
  EXPECT_EQ(std::set<int>(numeros.begin(), numeros.end()).size(), numeros.size());
  EXPECT_EQ(*numeros.begin(), 42);
  EXPECT_EQ(*numeros.rbegin(), 41 + 2 * porProcesso);
  EXPECT_EQ(banco.Value("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt(), 41 + 2 * porProcesso);
  EXPECT_EQ(
      banco.Value("SELECT COUNT(DISTINCT NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= 1000")
          .toInt(),
      2 * porProcesso);
}

}  // namespace

// Past 999999 a number whose last six digits are zero is skipped where the edition asks it; the bound
// number, the titles and the sequence take the number printed.
TEST_P(Numbering, SixZeroSkipRaisesOnlyANumberEndingInSixZeros) {
  struct {
    int sequencia;
    TSaltoNumero salto;
    double esperado;
  } casos[] = {
      {999998, TSaltoNumero::SeisZeros, 999999},   {999999, TSaltoNumero::SeisZeros, 1000001},
      {1000000, TSaltoNumero::SeisZeros, 1000001}, {1999999, TSaltoNumero::SeisZeros, 2000001},
      {999999, TSaltoNumero::Nenhum, 1000000},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sequencia);
    db.RunScript(QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1;"
                                "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 101")
                     .arg(caso.sequencia));
    double vinculado = 0;
    EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, false, {}, caso.salto).Numero, caso.esperado);
    EXPECT_EQ(NumeroNaImpressao(
                  NotaSaidaNumerada(), 101, 1, true, [&](double n) { vinculado = n; }, caso.salto)
                  .Numero,
              caso.esperado);
    EXPECT_EQ(vinculado, caso.esperado);
    EXPECT_EQ(Sequencia(), caso.esperado);
    EXPECT_EQ(db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toDouble(),
              caso.esperado);
  }
}

namespace {

// The plan of every statement prepared on the connection, a line for each step of each.
// The texts of the statements the connection keeps prepared.
std::set<std::string> Textos(sqlite3* db) {
  std::set<std::string> textos;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) textos.insert(sqlite3_sql(s));
  return textos;
}

// The plans of the statements kept prepared, but those of `antes` (the fixture's own).
std::vector<std::string> Planos(sqlite3* db, const std::set<std::string>& antes) {
  std::vector<std::string> planos;
  for (const std::string& texto : Textos(db)) {
    if (antes.count(texto)) continue;
    sqlite3_stmt* plano = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + texto).c_str(), -1, &plano, nullptr) == SQLITE_OK)
      while (sqlite3_step(plano) == SQLITE_ROW)
        planos.push_back(reinterpret_cast<const char*>(sqlite3_column_text(plano, 3)));
    sqlite3_finalize(plano);
  }
  return planos;
}

}  // namespace

// The plans read are the embedded engine's own (the server plans by its statistics, which a table of a few
// rows does not show).
class NumberingPlans : public Numbering {
 protected:
  sqlite3* Native() { return static_cast<db::SqliteConnection&>(db.Connection()).Native(); }
};

INSTANTIATE_TEST_SUITE_P(Embedded, NumberingPlans, ::testing::Values(Engine::Sqlite));

// A plant keeps years of documents: numbering one never reads them all. The check that no other document
// of the company holds the number looks it up by an index, for the invoices and for the returns.
TEST_P(NumberingPlans, NumberingADocumentLooksDocumentsUpByAnIndexOnly) {
  db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA)"
      "  VALUES (501, 9001, 1);"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
      "  VALUES (51, 501, 'A');");
  const std::set<std::string> doFixture = Textos(Native());
  EXPECT_EQ(NumeroNaImpressao(NotaSaidaNumerada(), 101, 1, true).Numero, 42);
  db::TQuery devolucao;
  devolucao.SetDatabaseName("Data_Base");
  devolucao.SQL().SetText(
      "select d.id_devolucao_cliente, n.codigo_empresa, n.nota_entrada, d.situacao situacao_devolucao"
      "  from talvo_ven.devolucao_cliente d, talvo_mat.nota_entrada n"
      " where d.id_devolucao_cliente = 51 and n.sequencial_nota_entrada = d.sequencial_nota_entrada");
  devolucao.Open();
  const devolucao::TNumeracaoDevolucao numeracao{.PelaConfiguracao = false};
  EXPECT_EQ(devolucao::NumeroNaImpressaoDaDevolucao(devolucao, numeracao, [](db::TQuery&) { return true; }), 43);

  const std::vector<std::string> planos = Planos(Native(), doFixture);
  const auto usa = [&](const std::string& busca) {
    return std::any_of(planos.begin(), planos.end(), [&](const std::string& p) {
      return p.find(busca) != std::string::npos && p.find("USING INDEX") != std::string::npos;
    });
  };
  EXPECT_TRUE(usa("(CODIGO_EMPRESA=? AND NOTA_SAIDA=?)"));
  EXPECT_TRUE(usa("(NUMERO_NOTA_ENTRADA=?)"));
  // The sequence holds a row per company, and its lock writes none.
  for (const std::string& p : planos)
    if (p.find("NOTA_SAIDA_SEQUENCIA") == std::string::npos) {
      EXPECT_NE(p.rfind("SCAN ", 0), 0u) << p;
    }
}
