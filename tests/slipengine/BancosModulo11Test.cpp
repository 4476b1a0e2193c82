/*
 * Cases grouped under the Modulo11 name cover banks 001, 004, 033, 104, 409, 422, 479 and 745.
 * Some fillers build on others, as BrasilSeis does on BrasilSete, so a six-digit convênio reuses
 * the rest of the seven-digit setup. The expected free fields show where each bank places agency,
 * account, convênio, due date and nosso número within its 25 characters.
 */
#include "CasoBanco.h"

namespace talvo::slip::teste {
namespace {

// The seven-digit convênio leads the 17-digit nosso número. The free field is six zeros, convênio
// 1234567, the last ten nosso digits and carteira 18. ImprimirDigitoBoleto makes the text append
// digit 3.
void BrasilSete(TcbTitulo& t) {
  t.Cedente->CodigoConvenio = "1234567";
  t.NossoNumero = "12345670000000001";
  t.Carteira = "18";
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->DigitoAgencia = "X";
  t.Cedente->CodigoCedente = "12345";
  t.Cedente->DigitoCodigoCedente = "6";
  t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 1;
}

// With a six-digit convênio the field becomes convênio 123456, nosso tail 00001, agency 1234,
// cedente 12345 padded to 00012345, and carteira 18.
void BrasilSeis(TcbTitulo& t) {
  BrasilSete(t);
  t.Cedente->CodigoConvenio = "123456";
  t.NossoNumero = "12345600001";
}

// The free field is agency 1234, account 1234567 with digit 8, nosso 1234567 with digit 9,
// carteira 21, then 000.
void Nordeste(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->NumeroConta = "1234567";
  t.Cedente->ContaBancaria->DigitoConta = "8";
  t.NossoNumero = "1234567";
  t.Carteira = "21";
}

// A twelve-digit nosso número fills its slot whole. The seven-digit variant is padded to
// 000001234567 and gets digit 9. The longer cedente 12345678 prints padded to nine as 012345678.
void Santander(TcbTitulo& t) {
  t.Cedente->CodigoCedente = "1234567";
  t.Carteira = "101";
  t.NossoNumero = "123456789012";
  t.Cedente->ContaBancaria->CodigoAgencia = "12";
}

// After cedente 1234567 the 17-digit nosso número is split. Its first two digits, 1 and 4, each
// follow a group of three from the rest, giving 000 1 000 4 000000123, and the check 1 closes the
// field.
void Caixa(TcbTitulo& t) {
  t.Cedente->CodigoCedente = "123456";
  t.Cedente->DigitoCodigoCedente = "7";
  t.NossoNumero = "14000000000000123";
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Carteira = "1";
  t.EspecieDocumento = edDuplicataMercantialIndicacao;
}

// The due date 2025-01-31 enters the free field as 250131 after a leading 04. Agency 12345 and
// nosso 1234567890 follow, with its digit 0 and a last 7. The text prints that 7 after a slash.
void Unibanco(TcbTitulo& t) {
  t.DataVencimento = QDate(2025, 1, 31);
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->DigitoAgencia = "5";
  t.NossoNumero = "1234567890";
  t.Cedente->CodigoCedente = "12";
  t.Cedente->DigitoCodigoCedente = "3";
  t.Carteira = "1";
}

// The free field is 7, agency 12345, account 12345678, DigitoCodigoCedente 9, nosso 12345678 with
// digit 9, and carteira 2. Carteira prints padded as 02.
void Safra(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "12345";
  t.Cedente->ContaBancaria->NumeroConta = "12345678";
  t.Cedente->DigitoCodigoCedente = "9";
  t.Cedente->CodigoCedente = "555";
  t.NossoNumero = "12345678";
  t.Carteira = "2";
}

// The lowercase carteira "ab" prints upper-cased and padded as "AB ". The printed nosso carries
// six leading spaces.
void Boston(TcbTitulo& t) {
  t.Cedente->CodigoCedente = "123456789";
  t.NossoNumero = "12345678";
  t.Cedente->ContaBancaria->CodigoAgencia = "12";
  t.Carteira = "ab";
}

// The free field is 3, carteira 112, convênio 123456789, nosso 12345678901 and digit 0. The
// printed nosso drops the leading 1, as 2345678901-0.
void Citibank(TcbTitulo& t) {
  t.Carteira = "112";
  t.Cedente->CodigoConvenio = "123456789";
  t.NossoNumero = "12345678901";
  t.Cedente->ContaBancaria->CodigoAgencia = "1";
  t.EspecieDocumento = edDuplicataMercantil;
}

INSTANTIATE_TEST_SUITE_P(
    Modulo11, RegrasDoBanco,
    testing::Values(CasoBanco{"convenio de sete", "001", BrasilSete, "3", "0000001234567000000000118"},
                    CasoBanco{"convenio de seis", "001", BrasilSeis, "7", "1234560000112340001234518"},
                    CasoBanco{"conta", "004", Nordeste, "9", "1234123456781234567921000"},
                    CasoBanco{"doze digitos", "033", Santander, "3", "9123456712345678901230101"},
                    CasoBanco{"sete digitos", "033",
                              [](TcbTitulo& t) {
                                Santander(t);
                                t.NossoNumero = "1234567";
                              },
                              "9", "9123456700000123456790101"},
                    CasoBanco{"cedente de seis", "104", Caixa, "1", "1234567000100040000001231"},
                    CasoBanco{"vencimento", "409", Unibanco, "0", "0425013112345123456789007"},
                    CasoBanco{"conta", "422", Safra, "9", "7123451234567891234567892"},
                    CasoBanco{"cedente", "479", Boston, "9", "1234567890000001234567898"},
                    CasoBanco{"convenio", "745", Citibank, "0", "3112123456789123456789010"}));

INSTANTIATE_TEST_SUITE_P(
    Modulo11, TextosDoBoleto,
    testing::Values(CasoTextos{"com digito", "001", BrasilSete, "1234-X/00012345-6", "12345670000000001-3", "18", "DM",
                               ""},
                    CasoTextos{"sem digito", "001",
                               [](TcbTitulo& t) {
                                 BrasilSeis(t);
                                 t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 0;
                               },
                               "1234-X/00012345-6", "12345600001", "18", "DM", ""},
                    CasoTextos{"conta", "004", Nordeste, "1234-/0000000-", "1234567-9", "21", "DM", ""},
                    CasoTextos{"doze digitos", "033", Santander, "0012/1234567", "123456789012-3", "101", "DM", ""},
                    CasoTextos{"cedente longo", "033",
                               [](TcbTitulo& t) {
                                 Santander(t);
                                 t.Cedente->CodigoCedente = "12345678";
                               },
                               "0012/012345678", "123456789012-3", "101", "DM", ""},
                    CasoTextos{"indicacao", "104", Caixa, "1234/123456-7", "14000000000000123-1", "1 ", "DMI", ""},
                    CasoTextos{"warrant sem especie", "104",
                               [](TcbTitulo& t) {
                                 Caixa(t);
                                 t.EspecieDocumento = edWarrant;
                               },
                               "1234/123456-7", "14000000000000123-1", "1 ", "", ""},
                    CasoTextos{"super digito", "409", Unibanco, "1234-5/000012-3", "1/12345678900/7", "1  ", "DM", ""},
                    CasoTextos{"conta", "422", Safra, "12345/00000555-9", "12345678-9", "02", "DM", ""},
                    CasoTextos{"espacos", "479", Boston, "12/123456789", "      12345678-9", "AB ", "DM", ""},
                    CasoTextos{"duplicata", "745", Citibank, "0001/123456789", "2345678901-0", nullptr, "DM", ""},
                    CasoTextos{"cheque fica com o chamador", "745",
                               [](TcbTitulo& t) {
                                 Citibank(t);
                                 t.EspecieDocumento = edCheque;
                               },
                               "0001/123456789", "2345678901-0", nullptr, nullptr, ""}));

}  // namespace
}  // namespace talvo::slip::teste
