/*
 * Runs one contract test per registered bank. Each bank's title, filled with one shared set of
 * values, must give a 44-digit barcode and a 54-character typeable line. Their check digits must
 * match the two routines recomputed here, apart from the engine, and a nosso número holding a
 * letter must make the barcode fail. Bancos supplies the suite's parameters and Preencher the
 * title.
 */
#include "platform/rtl/Exceptions.h"
#include "slipengine/model/CodigoBarras.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace talvo::slip {
namespace {

// Every registered bank, whatever registered it.
std::vector<QString> Bancos() {
  // Registration runs first so the list already holds the banks when the suite takes it as its
  // parameters; the QStringList is then copied into the vector ValuesIn takes.
  RegistraBancos();
  const QStringList codigos = BancosRegistrados();
  return {codigos.begin(), codigos.end()};
}

// The check digits worked out again here, apart from the engine's routines.
int DigitoGeral(const std::string& corpo43) {
  int soma = 0;
  // Weights run 2 to 9 from the rightmost digit and then start over at 2; for "1" the sum is 2,
  // the remainder 2 and the digit 9.
  for (size_t i = 0; i < corpo43.size(); ++i) soma += (corpo43[corpo43.size() - 1 - i] - '0') * int(2 + i % 8);
  const int d = 11 - soma % 11;
  // Remainders 0 and 1 give 11 and 10, and both become 1, so the digit is always 1 to 9.
  return (d == 0 || d > 9) ? 1 : d;
}

int DigitoCampo(const std::string& campo) {
  int soma = 0;
  for (size_t i = 0; i < campo.size(); ++i) {
    // Weights alternate 2 and 1 from the right, and a product above 9 counts its two digits
    // summed: for "901" the sum is 2 + 0 + 9 = 11 and the digit 9.
    int p = (campo[campo.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
    soma += p > 9 ? p - 9 : p;
  }
  return (10 - soma % 10) % 10;
}

// A title whose fields fit every bank's widths.
void Preencher(TcbTitulo& t, const QString& banco) {
  // Writes through the title's Cedente and its ContaBancaria, so a newly built TcbTitulo must
  // already hold both.
  TcbContaBancaria& conta = *t.Cedente->ContaBancaria;
  conta.Banco.SetCodigo(banco);
  conta.CodigoAgencia = "1234";
  conta.DigitoAgencia = "5";
  conta.PostoAgencia = "12";
  conta.NumeroConta = "12345";
  conta.DigitoConta = "67";
  conta.TipoContrato = "12";
  conta.NumeroContrato = "1234567";
  conta.DigitoContrato = "8";
  t.Cedente->CodigoCedente = "1234567";
  t.Cedente->DigitoCodigoCedente = "1";
  t.Cedente->CodigoConvenio = "1234567";
  t.Cedente->CodigoEmpresaBanco = "12345678";
  t.Carteira = "12";
  t.NossoNumero = "1234567";
  t.Parcela = "001";
  t.DataJuliana = "0255";
  t.DataVencimento = QDate(2026, 5, 20);
  t.ValorDocumento = rtl::Currency::FromCents(12345);
}

class ContratoDoBanco : public testing::TestWithParam<QString> {};

TEST_P(ContratoDoBanco, CodigoDeBarrasELinhaDigitavel) {
  TcbTitulo titulo;
  Preencher(titulo, GetParam());
  // Every bank must produce a check digit for this nosso número before the barcode is built.
  EXPECT_FALSE(titulo.CalcularDigitoNossoNumero().isEmpty());

  const std::string codigo = titulo.CodigoBarra().Codigo.toStdString();
  ASSERT_TRUE(QRegularExpression("^\\d{44}$").match(QString::fromStdString(codigo)).hasMatch()) << codigo;
  EXPECT_EQ(codigo.substr(0, 3), GetParam().toStdString());
  // Position 4 holds the currency digit, 9 for every bank; position 5 is the general digit,
  // recomputed below over the other 43 digits.
  EXPECT_EQ(codigo.substr(3, 1), "9");
  EXPECT_EQ(codigo.substr(5, 4), "1452");  // 2026-05-20
  EXPECT_EQ(codigo.substr(9, 10), "0000012345");
  EXPECT_EQ(codigo[4] - '0', DigitoGeral(codigo.substr(0, 4) + codigo.substr(5)));

  TcbCobCodBar barras;
  barras.Codigo = QString::fromStdString(codigo);
  const std::string linha = barras.LinhaDigitavel().toStdString();
  ASSERT_EQ(linha.size(), 54u) << linha;
  // The line's three fields are bank and currency with barcode positions 20 to 24, then positions
  // 25 to 34, then 35 to 44, each closed by its own DigitoCampo digit.
  const std::string campo1 = codigo.substr(0, 4) + codigo.substr(19, 5);
  const std::string campo2 = codigo.substr(24, 10);
  const std::string campo3 = codigo.substr(34, 10);
  const auto comDigito = [&](const std::string& c) { return c + char('0' + DigitoCampo(c)); };
  const std::string f1 = comDigito(campo1), f2 = comDigito(campo2), f3 = comDigito(campo3);
  // Each field is split by a dot after its fifth digit. The general digit and the 14 digits from
  // position 6 come last: 11 + 12 + 12 + 1 + 14 characters plus four blanks make 54.
  EXPECT_EQ(linha, f1.substr(0, 5) + "." + f1.substr(5) + " " + f2.substr(0, 5) + "." + f2.substr(5) + " " +
                       f3.substr(0, 5) + "." + f3.substr(5) + " " + codigo[4] + " " + codigo.substr(5, 14));
}

TEST_P(ContratoDoBanco, NossoNumeroComLetraFalhaNaConversao) {
  TcbTitulo titulo;
  Preencher(titulo, GetParam());
  titulo.NossoNumero = "12A4567";
  // A letter must make CodigoBarra throw for every bank rather than yield a barcode.
  EXPECT_THROW((void)titulo.CodigoBarra(), rtl::Exception);
}

INSTANTIATE_TEST_SUITE_P(Registrados, ContratoDoBanco, testing::ValuesIn(Bancos()),
                         [](const testing::TestParamInfo<QString>& info) {
                           return "banco" + info.param.toStdString();
                         });

}  // namespace
}  // namespace talvo::slip
