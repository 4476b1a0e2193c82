// The certificate form's own operations.
#include "CertificateFixture.h"

#include "platform/db/Query.h"
#include "print/certificate_guide/FormOperations.h"

#include <gtest/gtest.h>

namespace {

// Q_Relatorio standing on a row of that consignee and destination.
void Linha(TFormulario& form, const QString& consignatario, const QString& destino) {
  // Points the report query at a one-row SELECT from DUAL whose two columns carry the given
  // consignee and destination as bound parameters. The query is closed before its SQL changes and
  // then reopened, so the operations under test read that single row as the current one.
  db::TQuery& q = *form.Q_Relatorio;
  q.Close();
  q.SQL().SetText("SELECT :C CONSIGNATARIO, :D DESTINO FROM DUAL");
  q.ParamByName("C").SetAsString(consignatario);
  q.ParamByName("D").SetAsString(destino);
  q.Open();
}

class Operacoes : public ::testing::Test, public CertificateFixture {};

TEST_F(Operacoes, SeveralConsigneesWhenBothConsigneeAndDestinationDiffer) {
  struct Caso {
    QString consignatario, destino;
    bool diversos;
  };
  // The initial consignee is A and the destination X - MS, and only a row where both differ counts
  // as several consignees. The last case shows that the comparison tells case apart, since
  // lower-case a and x - ms count as different.
  for (const Caso& caso : std::vector<Caso>{{"B", "Y - PR", true},
                                            {"B", "X - MS", false},
                                            {"A", "Y - PR", false},
                                            {"A", "X - MS", false},
                                            {"a", "x - ms", true}}) {
    TFormulario f;
    f.ConsignatarioInicial = "A";
    f.DestinoInicial = "X - MS";
    Linha(f, caso.consignatario, caso.destino);
    talvo::VerificarConsignatariosDiversos(f);
    EXPECT_EQ(f.ConsignatariosDiversos, caso.diversos) << caso.consignatario.toStdString();
    EXPECT_TRUE(f.ConsignatarioVerificado);
    EXPECT_EQ(f.ConsignatarioAtual, caso.consignatario);
    EXPECT_EQ(f.DestinoAtual, caso.destino);
  }
}

// The first check, on a matching row, settles the outcome. The second check, on a differing row,
// keeps it false and only moves the current consignee and destination.
TEST_F(Operacoes, OnceCheckedTheOutcomeHoldsAndOnlyTheCurrentRowIsRecorded) {
  form.ConsignatarioInicial = "A";
  form.DestinoInicial = "X";
  Linha(form, "A", "X");
  talvo::VerificarConsignatariosDiversos(form);
  Linha(form, "B", "Y");
  talvo::VerificarConsignatariosDiversos(form);
  EXPECT_FALSE(form.ConsignatariosDiversos);
  EXPECT_EQ(form.ConsignatarioAtual, "B");
  EXPECT_EQ(form.DestinoAtual, "Y");
}

TEST_F(Operacoes, ANewPrintStartsFromTheFirstRow) {
  form.ConsignatariosDiversos = true;
  form.ConsignatarioVerificado = true;
  form.TotalPeso = 5;
  form.TotalQuantidade = 7;
  Linha(form, "A", "X");
  // Flags and totals are cleared, and the initial consignee and destination are taken from the row
  // the query stands on.
  talvo::IniciaEstadoDoFormulario(form);
  EXPECT_FALSE(form.ConsignatariosDiversos);
  EXPECT_FALSE(form.ConsignatarioVerificado);
  EXPECT_EQ(form.TotalPeso, 0);
  EXPECT_EQ(form.TotalQuantidade, 0);
  EXPECT_EQ(form.ConsignatarioInicial, "A");
  EXPECT_EQ(form.DestinoInicial, "X");
  // a document of one row is not one of several consignees
  talvo::VerificarConsignatariosDiversos(form);
  EXPECT_FALSE(form.ConsignatariosDiversos);
}

TEST_F(Operacoes, LineBreaksBecomeBlanksAndTheLengthIsKept) {
  struct Caso {
    QString texto, resultado;
  };
  // Each of \r and \n becomes one blank, so "a\r\nb" gives two blanks and the length never
  // changes; the empty text stays empty.
  for (const Caso& caso :
       std::vector<Caso>{{"a\r\nb", "a  b"}, {"a\rb\nc", "a b c"}, {"sem quebra", "sem quebra"}, {"", ""}}) {
    const QString resultado = talvo::RemoverQuebrasLinha(form, caso.texto);
    EXPECT_EQ(resultado, caso.resultado);
    EXPECT_EQ(resultado.size(), caso.texto.size());
  }
}

}  // namespace
