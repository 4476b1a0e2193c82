/*
 * Runs the parameterised bank tests declared in the header. Each row fills a title for its bank
 * through Preparar. The test then asks that bank's rules either for the nosso número digit and
 * barcode free field, or for the slip texts, and compares the results with the row. A null field
 * in a row means that value is not checked, or, for slip texts, that the box must stay as the
 * caller set it.
 */
#include "CasoBanco.h"

#include "slipengine/model/Registro.h"

#include <gtest/gtest.h>

namespace talvo::slip::teste {

void Preparar(TcbTitulo& titulo, const char* banco, const Preencher& preencher) {
  // Banks are registered before the code is set. The row's filler runs last, so it can override
  // the bank code or any field set here.
  RegistraBancos();
  titulo.Cedente->ContaBancaria->Banco.SetCodigo(banco);
  preencher(titulo);
}

TEST_P(RegrasDoBanco, DigitoECampoLivre) {
  const CasoBanco& c = GetParam();
  TcbTitulo titulo;
  Preparar(titulo, c.banco, c.preencher);
  const TcbBancoRegras& regras = slip::RegrasDoBanco(c.banco, Operacao::CodigoBarra);
  if (c.digito) {
    EXPECT_EQ(regras.CalcularDigitoNossoNumero(titulo), c.digito);
  }
  if (c.campoLivre) {
    EXPECT_EQ(regras.GetCampoLivreCodigoBarra(titulo), c.campoLivre);
  }
}

TEST_P(TextosDoBoleto, TheBankFillsTheSlipsBoxesAndLeavesTheOthersAsTheyWere) {
  const CasoTextos& c = GetParam();
  TcbTitulo titulo;
  Preparar(titulo, c.banco, c.preencher);
  const QString antes = QStringLiteral("<antes>");
  QString agencia = antes, nosso = antes, carteira = antes, especie = antes, uso = antes;
  slip::RegrasDoBanco(c.banco, Operacao::FormatarBoleto).FormatarBoleto(titulo, agencia, nosso, carteira, especie, uso);
  // A null expectation means the box must still hold the "<antes>" marker it started with, which
  // shows the rules left that box untouched.
  const auto esperado = [&](const char* e) { return e ? QString::fromUtf8(e) : antes; };
  EXPECT_EQ(agencia, esperado(c.agenciaCodigoCedente));
  EXPECT_EQ(nosso, esperado(c.nossoNumero));
  EXPECT_EQ(carteira, esperado(c.carteira));
  EXPECT_EQ(especie, esperado(c.especie));
  EXPECT_EQ(uso, esperado(c.usoBanco));
}

}  // namespace talvo::slip::teste
