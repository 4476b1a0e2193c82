/*
 * Cases for banks 021, 453, 748 and 756, whose free field joins several account keys such as
 * contract, posto or parcela. They feed the shared rule and text suites. Fillers set only the
 * fields each bank reads, and inline lambdas build variants by calling a base filler first and
 * then overriding.
 */
#include "CasoBanco.h"

namespace talvo::slip::teste {
namespace {

// The nosso número is left as given so that a short one shows the padding. "10" becomes 00000010
// ahead of account 1234567890, and the trailing two digits then differ from those of the
// eight-digit case.
Preencher Banestes(const char* nossoNumero) {
  return [=](TcbTitulo& t) {
    t.NossoNumero = nossoNumero;
    t.Cedente->ContaBancaria->NumeroConta = "1234567890";
    t.Cedente->ContaBancaria->DigitoConta = "1";
    t.Cedente->ContaBancaria->CodigoAgencia = "1";
    t.Cedente->CodigoCedente = "2";
    t.Cedente->DigitoCodigoCedente = "3";
    t.Carteira = "4";
  };
}

// The free field holds contract type 12, contract 1234567 with digit 8, then nosso 1234567 with
// digit 2. In the texts, TipoConta 3 prints as 03 and UsoBanco 55 is padded to ten as 0000000055.
void Rural(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->TipoContrato = "12";
  t.Cedente->ContaBancaria->NumeroContrato = "1234567";
  t.Cedente->ContaBancaria->DigitoContrato = "8";
  t.NossoNumero = "1234567";
  t.Cedente->ContaBancaria->TipoConta = "3";
  t.Cedente->ContaBancaria->NumeroConta = "7654321";
  t.Cedente->ContaBancaria->DigitoConta = "0";
  t.Cedente->ContaBancaria->UsoBanco = "55";
}

// The registered free field is 1, carteira 1, nosso 25200001, digit 6, agency 1234, posto 56,
// cedente 12345, then 100. The printed nosso splits as 25/200001-6.
void Sicredi(TcbTitulo& t) {
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->PostoAgencia = "56";
  t.Cedente->CodigoCedente = "12345";
  t.Carteira = "1";
  t.NossoNumero = "25200001";
}

// A cedente of 0 with account 12345 yields the same free field as Sicredi, so the account takes
// the code's place.
void SicrediSemCedente(TcbTitulo& t) {
  Sicredi(t);
  t.Cedente->CodigoCedente = "0";
  t.Cedente->ContaBancaria->NumeroConta = "12345";
}

// The field ends with nosso 0000001, its digit 0 and the three-digit parcela. A short parcela "1"
// is filled on the right to 100, not to 001.
Preencher Sicoob(const char* cedente, const char* parcela = "001") {
  return [=](TcbTitulo& t) {
    t.Cedente->ContaBancaria->CodigoAgencia = "4321";
    t.Cedente->CodigoCedente = cedente;
    t.Cedente->DigitoCodigoCedente = "7";
    t.NossoNumero = "1";
    t.Carteira = "1";
    t.Parcela = parcela;
    t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 1;
  };
}

INSTANTIATE_TEST_SUITE_P(
    ChaveComposta, RegrasDoBanco,
    testing::Values(CasoBanco{"ASBACE", "021", Banestes("12345678"), "90", "1234567812345678901402131"},
                    CasoBanco{"ASBACE com primeiro digito elevado", "021", Banestes("10"), nullptr,
                              "0000001012345678901402168"},
                    CasoBanco{"contrato", "453", Rural, "2", "0234121234567812345672000"},
                    CasoBanco{"registrado", "748", Sicredi, "6", "1125200001612345612345100"},
                    CasoBanco{"nao registrado", "748",
                              [](TcbTitulo& t) {
                                Sicredi(t);
                                // Compared with the registered case, only the first character
                                // changes from 1 to 3 and the last from 0 to 4.
                                t.CobrancaRegistrada = 0;
                              },
                              "6", "3125200001612345612345104"},
                    CasoBanco{"sem cedente usa a conta", "748", SicrediSemCedente, "6", "1125200001612345612345100"},
                    CasoBanco{"parcela", "756", Sicoob("123456"), "0", "1432101123456700000010001"},
                    CasoBanco{"parcela curta", "756", Sicoob("123456", "1"), "0", "1432101123456700000010100"}));

INSTANTIATE_TEST_SUITE_P(
    ChaveComposta, TextosDoBoleto,
    testing::Values(CasoTextos{"ASBACE", "021", Banestes("12345678"), "0001/00000000002-3", "12345678-90", "04", "DM",
                               ""},
                    CasoTextos{"conta", "453", Rural, "1234 03.7654321-0", "1234567-2", "CV", "DM", "0000000055"},
                    CasoTextos{"posto", "748", Sicredi, "1234.56.12345", "25/200001-6", "001", "DM", nullptr},
                    CasoTextos{"com digito", "756", Sicoob("123456"), "4321/1234567", "0000001-0", "1", "DM", ""},
                    CasoTextos{"sem digito", "756",
                               [](TcbTitulo& t) {
                                 Sicoob("123456")(t);
                                 t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 0;
                               },
                               "4321/1234567", "0000001", "1", "DM", ""},
                    CasoTextos{"cedente com letra", "756",
                               [](TcbTitulo& t) {
                                 // The letter does not reach the text: X12345 with digit 7 prints
                                 // as 0123457.
                                 Sicoob("X12345")(t);
                                 t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 0;
                               },
                               "4321/0123457", "0000001", "1", "DM", ""}));

}  // namespace
}  // namespace talvo::slip::teste
