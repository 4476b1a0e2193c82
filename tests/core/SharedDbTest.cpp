/*
 * Tests the shared database routines against a host connection registered under the database name
 * they look up. The tests cover company lookups; the session's company, user and server time;
 * reading one column of the configuration row; a generic keyed field lookup; and writing and
 * deleting clausula_in rows by key.
 */
#include "tests/core/HostConnection.h"

#include "core/SharedDb.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace talvo;

QString S(const char* s) { return QString::fromUtf8(s); }

// The routines reach the connection through "Data_Base", here the host's own.
class SharedDb : public ::testing::Test {
 protected:
  HostConnection host{QStringLiteral("Data_Base")};
};

TEST(SharedDbWithoutDatabase, NoCompanyCodeNeedsNoQuery) {
  // Codes of zero or below mean all companies and return this label without a query, so this test
  // needs no fixture.
  EXPECT_EQ(NomeDaEmpresa(0), S("<Todas>"));
  EXPECT_EQ(NomeDaEmpresa(-3), S("<Todas>"));
}

TEST_F(SharedDb, CompanyNameAndLineOfBusiness) {
  host.Exec(
      S("insert into talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (4, 'Frigorífico Açu', "
        "'Abate')"));
  // The company name is upper-cased, accents included. An unknown code gives an empty text rather
  // than an error.
  EXPECT_EQ(NomeDaEmpresa(4), S("FRIGORÍFICO AÇU"));
  EXPECT_EQ(RamoAtividadeEmpresa(4), S("Abate"));
  EXPECT_EQ(NomeDaEmpresa(9), S(""));
  EXPECT_EQ(RamoAtividadeEmpresa(9), S(""));
}

TEST_F(SharedDb, SessionAndServer) {
  EXPECT_EQ(EmpresaCorrente().Type(), rtl::varInteger);
  EXPECT_EQ(EmpresaCorrente().AsInt(), 0);
  // The company is changed through a package call, and EmpresaCorrente sees the new value, so it
  // reads the session each time.
  host.Exec(S("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:1); END;"), 5.0);
  EXPECT_EQ(EmpresaCorrente().AsInt(), 5);
  EXPECT_FALSE(UsuarioConectado().isEmpty());
  // TDateTime counts in days, so 1/24 allows the server clock to differ from the local one by up
  // to an hour.
  EXPECT_LT(std::fabs(DataServidor() - rtl::Now()), 1.0 / 24);
}

TEST_F(SharedDb, LeConfiguracaoIsNullWithoutTheRowAndTypedWithIt) {
  EXPECT_TRUE(LeConfiguracao(S("controla_formulario")).IsNull());
  host.Exec(S("insert into talvo.config_talvo (calculo_faturamento, controla_formulario) values ('METODO_C', 0)"));
  EXPECT_EQ(LeConfiguracao(S("calculo_faturamento")).AsString(), S("METODO_C"));
  const rtl::Variant controla = LeConfiguracao(S("controla_formulario"));
  // A numeric column comes back as a double, even when it holds 0.
  EXPECT_EQ(controla.Type(), rtl::varDouble);
  EXPECT_EQ(controla.AsDouble(), 0);
  // A column that exists but is null also gives null, while an unknown column name throws.
  EXPECT_TRUE(LeConfiguracao(S("tabela_pauta")).IsNull());
  EXPECT_ANY_THROW(LeConfiguracao(S("coluna_que_nao_existe")));
}

TEST_F(SharedDb, BuscaCampoBindsTheKeyAndAppliesTheFilter) {
  host.Exec(S("insert into talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (1, 'Um', 'A')"));
  host.Exec(S("insert into talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (2, 'Dois', 'B')"));
  const QString t = S("TALVO_FIS.EMPRESA"), campo = S("RAZAO_SOCIAL"), chave = S("CODIGO_EMPRESA");
  // A string key finds the row in a numeric key column just as an integer key does.
  EXPECT_EQ(BuscaCampo(t, campo, chave, QString(), rtl::Variant(qint32(2))).AsString(), S("Dois"));
  EXPECT_EQ(BuscaCampo(t, campo, chave, QString(), rtl::Variant(S("1"))).AsString(), S("Um"));
  // The filter is added to the key condition, so key 2 with a different line of business is not
  // found.
  EXPECT_TRUE(BuscaCampo(t, campo, chave, S("RAMO_ATIVIDADE = 'A'"), rtl::Variant(qint32(2))).IsNull());
  EXPECT_TRUE(BuscaCampo(t, campo, chave, QString(), rtl::Variant(qint32(3))).IsNull());
  // A key that looks like SQL is only ever a value.
  EXPECT_TRUE(BuscaCampo(t, campo, chave, QString(), rtl::Variant(S("1 OR 1=1"))).IsNull());
}

TEST_F(SharedDb, GravaClausulaInWritesTheColumnOfTheValuesKind) {
  const rtl::TDateTime dia = rtl::EncodeDate(2024, 3, 15);
  struct {
    rtl::Variant valor;
    const char* coluna;
    const char* esperado;
  } cases[] = {
      {rtl::Variant(qint16(7)), "NUMERO", "7"},
      {rtl::Variant(qint32(123456)), "NUMERO", "123456"},
      {rtl::Variant(1.5f), "NUMERO", "1,5"},
      {rtl::Variant(98765.25), "NUMERO", "98765,25"},
      {rtl::Variant(rtl::Currency::FromDouble(10.5)), "NUMERO", "10,5"},
      {rtl::Variant(quint8(200)), "NUMERO", "200"},
      {rtl::Variant::FromDateTime(dia), "DATA", "15/03/2024"},
      {rtl::Variant(S("ação")), "CARACTER", "ação"},
  };
  for (const auto& c : cases) {
    // Clearing the key first leaves exactly one row to inspect in each case.
    ApagaClausulaIn(3);
    GravaClausulaIn(3, c.valor);
    EXPECT_EQ(host.Count(S("talvo.clausula_in where chave = 3")), 1) << c.coluna;
    const QString coluna = S(c.coluna);
    // Read back as text, numbers carry a comma as the decimal separator and dates appear as
    // dd/mm/yyyy.
    EXPECT_EQ(host.Value(S("select ") + coluna + S(" from talvo.clausula_in where chave = 3")).AsString(),
              S(c.esperado))
        << c.coluna << " " << c.esperado;
    // Exactly one of the three value columns is filled, never none.
    EXPECT_EQ(
        host.Count(S("talvo.clausula_in where chave = 3 and numero is null and data is null and caracter is null")), 0);
  }
}

TEST_F(SharedDb, GravaClausulaInRefusesOtherKindsAndWritesNothing) {
  // Booleans, 64-bit integers, and empty and null variants are all refused with the same message.
  for (const rtl::Variant& valor :
       {rtl::Variant(true), rtl::Variant(qint64(5)), rtl::Variant(), rtl::Variant::Null()}) {
    try {
      GravaClausulaIn(4, valor);
      ADD_FAILURE() << "no exception for " << rtl::Variant::TypeName(valor.Type()).toStdString();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), S("Tipo de dado inválido!"));
    }
  }
  // None of the refused writes leaves a row behind.
  EXPECT_EQ(host.Count(S("talvo.clausula_in")), 0);
}

TEST_F(SharedDb, ApagaClausulaInDeletesOnlyItsKey) {
  GravaClausulaIn(1, rtl::Variant(1.0));
  GravaClausulaIn(1, rtl::Variant(2.0));
  GravaClausulaIn(2, rtl::Variant(3.0));
  ApagaClausulaIn(1);
  EXPECT_EQ(host.Count(S("talvo.clausula_in where chave = 1")), 0);
  EXPECT_EQ(host.Count(S("talvo.clausula_in where chave = 2")), 1);
}

}  // namespace
