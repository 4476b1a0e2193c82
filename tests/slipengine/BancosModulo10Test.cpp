/*
 * Cases grouped under the Modulo10 name cover a family of six banks built from agency and
 * carteira, plus banks 341, 275, 356, 347 and 653. One filler often serves several banks. Where
 * two banks share a filler, differences in the expected values come from each bank's rules alone.
 */
#include "CasoBanco.h"

namespace talvo::slip::teste {
namespace {

// Banks 707, 224, 212, 246, 643 and 604 share one free field: agency 1234, carteira 109, convênio
// 7654321, nosso 123456 padded to ten, and digit 1. Their texts differ. 224 glues the cedente
// digit on, 643 drops the hyphen before the nosso digit, and 212, 246 and 604 trim " uso " to
// "uso".
void AgenciaCarteira(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->DigitoAgencia = "5";
  t.Carteira = "109";
  t.Cedente->CodigoConvenio = "7654321";
  t.Cedente->CodigoCedente = "98765";
  t.Cedente->DigitoCodigoCedente = "4";
  t.NossoNumero = "123456";
  t.Cedente->ContaBancaria->UsoBanco = " uso ";
}

// Agency 57 is padded to 0057 in both the free field and the printed text. Cedente 321 prints as
// 00321 followed by its letter digit X.
void Itau(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "57";
  t.Cedente->ContaBancaria->NumeroConta = "12345";
  t.Carteira = "109";
  t.NossoNumero = "12345678";
  t.Cedente->CodigoCedente = "321";
  t.Cedente->DigitoCodigoCedente = "X";
}

// Banks 275 and 356 share this filler. 275 keeps DigitoConta 8 after the account. 356 puts 2 there
// instead, in both the free field and the agency text.
void Real(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->NumeroConta = "1234567";
  t.Cedente->ContaBancaria->DigitoConta = "8";
  t.NossoNumero = "123";
  t.Carteira = "20";
}

// The service-duplicate espécie prints as 08. The cheque variant below prints no espécie and pads
// carteira 7 to "7 ".
void Sudameris(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->CodigoCedente = "7654321";
  t.Carteira = "12";
  t.NossoNumero = "123";
  t.EspecieDocumento = edDuplicataServico;
}

// The free field holds nosso 12345678 followed by company code 87654321. A ten-digit nosso
// 9912345678 yields the same field, so its leading 99 never reaches it.
void Indusval(TcbTitulo& t) {
  t.NossoNumero = "12345678";
  t.Cedente->CodigoEmpresaBanco = "87654321";
  t.Cedente->ContaBancaria->CodigoAgencia = "1";
  t.Cedente->CodigoCedente = "22";
  t.Cedente->DigitoCodigoCedente = "3";
  t.Carteira = "4";
}

// Expected by all six family banks: agency, carteira, convênio, nosso padded to ten, digit.
constexpr const char* kCampoAgenciaCarteira = "1234109765432100001234561";

INSTANTIATE_TEST_SUITE_P(Modulo10, RegrasDoBanco,
                         testing::Values(CasoBanco{"familia", "707", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"familia", "224", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"familia", "212", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"familia", "246", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"familia", "643", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"familia", "604", AgenciaCarteira, "1", kCampoAgenciaCarteira},
                                         CasoBanco{"conta", "341", Itau, "0", "1091234567800057123457000"},
                                         CasoBanco{"conta", "275", Real, "2", "1234123456780000000000123"},
                                         CasoBanco{"conta", "356", Real, "2", "1234123456720000000000123"},
                                         CasoBanco{"cedente", "347", Sudameris, "3", "1234765432120000000000123"},
                                         CasoBanco{"empresa", "653", Indusval, "2", "3000012345678876543210000"},
                                         CasoBanco{"nosso numero longo", "653",
                                                   [](TcbTitulo& t) {
                                                     // Only the nosso número grows; the expected digit is
                                                     // not checked here.
                                                     Indusval(t);
                                                     t.NossoNumero = "9912345678";
                                                   },
                                                   nullptr, "3000012345678876543210000"}));

INSTANTIATE_TEST_SUITE_P(
    Modulo10, TextosDoBoleto,
    testing::Values(
        CasoTextos{"familia", "707", AgenciaCarteira, "1234-5/0098765-4", "12345/109/0000123456-1", "109", "DM",
                   " uso "},
        CasoTextos{"digito do cedente colado", "224", AgenciaCarteira, "1234/0000987654", "1234/109/0000123456-1",
                   "109", "DM", " uso "},
        CasoTextos{"familia", "212", AgenciaCarteira, "01234/000987654", "12345/109/0000123456-1", "109", "DM", "uso"},
        CasoTextos{"familia", "246", AgenciaCarteira, "01234/000987654", "12345/109/0000123456-1", "109", "DM", "uso"},
        CasoTextos{"digito sem hifen", "643", AgenciaCarteira, "1234/0098765", "1234/109/00001234561", "109", "DM",
                   " uso "},
        CasoTextos{"familia", "604", AgenciaCarteira, "12345/000987654", "12345/109/0000123456-1", "109", "DM", "uso"},
        CasoTextos{"conta", "341", Itau, "0057/00321-X", "109/12345678-0", "109", "DM", ""},
        CasoTextos{"sem especie", "275", Real, "1234/1234567-8", "000000000000123-2", "0", "", ""},
        CasoTextos{"digito da agencia", "356", Real, "1234/1234567-2", "0000123", "20", "DM", ""},
        CasoTextos{"servico", "347", Sudameris, "1234.7654321.2", "0000000000123", "12", "08", ""},
        CasoTextos{"cheque sem especie", "347",
                   [](TcbTitulo& t) {
                     Sudameris(t);
                     t.EspecieDocumento = edCheque;
                     t.Carteira = "7";
                   },
                   "1234.7654321.2", "0000000000123", "7 ", "", ""},
        CasoTextos{"empresa", "653", Indusval, "0001/000000022-3", "12345678", "004", "DM", ""}));

}  // namespace
}  // namespace talvo::slip::teste
