/*
 * Cases for bank 237, the look-alikes 329 and 457, and bank 399 feed the shared RegrasDoBanco and
 * TextosDoBoleto suites. Each case pairs a bank code with a filler that sets the title's fields.
 * It then expects either a nosso número digit and a 25-character free field, or the texts
 * FormatarBoleto writes, with nullptr where a case gives none. Variants start from a base filler
 * and override a few fields through Com. A separate fixture pins the clock to show how
 * correspondent 422 uses the year.
 */
#include "CasoBanco.h"

#include "slipengine/banks/Relogio.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip::teste {
namespace {

// Returns a filler rather than filling the title, so one case line can vary the nosso número and
// the correspondent; the captured pointers point at string literals. With no correspondent the
// free field is 1234 + 09 + 12345678901 + account 1234567 + 0. Correspondents 229 and 707 put
// CodigoCedente 7654321 where the account was.
Preencher Bradesco(const char* nossoNumero, const char* correspondente = "") {
  return [=](TcbTitulo& t) {
    t.Cedente->ContaBancaria->CodigoAgencia = "1234";
    t.Cedente->ContaBancaria->DigitoAgencia = "0";
    t.Cedente->ContaBancaria->NumeroConta = "1234567";
    t.Cedente->ContaBancaria->BancoCorrespondente = correspondente;
    t.Cedente->CodigoCedente = "7654321";
    t.Cedente->DigitoCodigoCedente = "1";
    t.Carteira = "09";
    t.NossoNumero = nossoNumero;
  };
}

// Runs base before mais, so mais wins on any field both set; "cedente curto" relies on this to
// replace 7654321 with 12.
Preencher Com(Preencher base, std::function<void(TcbTitulo&)> mais) {
  return [=](TcbTitulo& t) {
    base(t);
    mais(t);
  };
}

// The free field for this title is nosso 1234567890, digit 3, agency 1234, account 12345 joined
// with its two-digit check 67, then 001. The spaces around UsoBanco show in the texts, which print
// it trimmed to "x".
void Hsbc(TcbTitulo& t) {
  t.NossoNumero = "1234567890";
  t.Cedente->ContaBancaria->CodigoAgencia = "1234";
  t.Cedente->ContaBancaria->NumeroConta = "12345";
  t.Cedente->ContaBancaria->DigitoConta = "67";
  t.Cedente->ContaBancaria->UsoBanco = " x ";
}

// A six-digit account with a one-digit check still joins to 1234567, so the free field equals the
// Hsbc one. Only the printed agency text changes, to 1234/123456-7.
void Hsbc637(TcbTitulo& t) {
  Hsbc(t);
  t.Cedente->ContaBancaria->BancoCorrespondente = "637";
  t.Cedente->ContaBancaria->NumeroConta = "123456";
  t.Cedente->ContaBancaria->DigitoConta = "7";
}

// The free field is cedente 1234567, then the first thirteen of the sixteen nosso digits, the
// Julian date 0255 and a final 2. With nosso 123 (the "curto" case) those thirteen positions come
// out all zeros.
void HsbcNaoRegistrado(TcbTitulo& t) {
  t.CobrancaRegistrada = 0;
  t.Cedente->CodigoCedente = "1234567";
  t.NossoNumero = "1234567890123456";
  t.DataJuliana = "0255";
}

// The first four cases are named after the remainder each nosso número reaches, and remainder 1
// gives the letter P. Correspondent 320 with nosso 1 expects digit 7, where plain 237 with the
// same nosso expects 1.
INSTANTIATE_TEST_SUITE_P(
    BradescoHsbc, RegrasDoBanco,
    testing::Values(
        CasoBanco{"resto 3", "237", Bradesco("3"), "8", nullptr},
        CasoBanco{"resto 1 e P", "237", Bradesco("2"), "P", nullptr},
        CasoBanco{"resto 0", "237", Bradesco("7"), "0", nullptr},
        CasoBanco{"resto 10", "237", Bradesco("1"), "1", nullptr},
        CasoBanco{"sem correspondente", "237", Bradesco("12345678901"), nullptr, "1234091234567890112345670"},
        CasoBanco{"correspondente 229", "237", Bradesco("12345678901", "229"), nullptr, "1234091234567890176543210"},
        CasoBanco{"correspondente 707", "237", Bradesco("12345678901", "707"), nullptr, "1234091234567890176543210"},
        CasoBanco{"correspondente 320", "237",
                  Com(Bradesco("1", "320"),
                      [](TcbTitulo& t) { t.Cedente->ContaBancaria->CodigoAgenciaCorrespondente = "12"; }),
                  "7", "1234090000000000112345670"},
        CasoBanco{"como Bradesco", "329", Bradesco("12345678901"), nullptr, "1234091234567890112345670"},
        CasoBanco{"P", "329", Bradesco("2"), "P", nullptr},
        CasoBanco{"como Bradesco", "457", Bradesco("3"), "8", "1234090000000000312345670"},
        CasoBanco{"registrado", "399", Hsbc, "3", "1234567890312341234567001"},
        CasoBanco{"registrado 637", "399", Hsbc637, "3", "1234567890312341234567001"},
        CasoBanco{"nao registrado", "399", HsbcNaoRegistrado, nullptr, "1234567123456789012302552"},
        CasoBanco{"nao registrado curto", "399", Com(HsbcNaoRegistrado, [](TcbTitulo& t) { t.NossoNumero = "123"; }),
                  nullptr, "1234567000000000000002552"}));

// Expected strings follow FormatarBoleto's out-parameter order: agency/cedente, nosso número,
// carteira, espécie, uso. "cedente curto" pads 12 to seven digits as 0000012.
INSTANTIATE_TEST_SUITE_P(
    BradescoHsbc, TextosDoBoleto,
    testing::Values(
        CasoTextos{"cedente inteiro", "237",
                   Com(Bradesco("1"), [](TcbTitulo& t) { t.Cedente->CodigoCedente = "123456789"; }),
                   "1234-0/123456789-1", "09/00000000001-1", "09", "DM", ""},
        CasoTextos{"cedente curto", "237", Com(Bradesco("1"), [](TcbTitulo& t) { t.Cedente->CodigoCedente = "12"; }),
                   "1234-0/0000012-1", "09/00000000001-1", "09", "DM", ""},
        CasoTextos{"regra padrao", "237",
                   Com(Bradesco("12345678901"),
                       [](TcbTitulo& t) {
                         // Under NossoNumeroRegraPadrao the carteira prints as 009 and 12345678901
                         // splits into 1234/5678901. UsoBanco 12 prints padded to 0000012.
                         t.Carteira = "9";
                         t.Cedente->ContaBancaria->NossoNumeroRegraPadrao = 1;
                         t.Cedente->ContaBancaria->UsoBanco = "12";
                       }),
                   "1234-0/7654321-1", "009/1234/5678901-0", "009", "DM", "0000012"},
        CasoTextos{"regra padrao sem uso", "237",
                   Com(Bradesco("1"), [](TcbTitulo& t) { t.Cedente->ContaBancaria->NossoNumeroRegraPadrao = 1; }),
                   "1234-0/7654321-1", "009/0001/0000001-1", "009", "DM", nullptr},
        CasoTextos{"uso como esta", "237",
                   Com(Bradesco("1", "229"), [](TcbTitulo& t) { t.Cedente->ContaBancaria->UsoBanco = " u "; }),
                   "1234-0/7654321-1", "09/00000000001-1", "09", "DM", " u "},
        // the printed number is its first eleven characters, the digit over its last eleven
        CasoTextos{"QI SCD", "329", Bradesco("12345678901234"), "1234/7654321-1", "12345678901-9", "009", "DM",
                   nullptr},
        CasoTextos{"UY3", "457", Bradesco("3"), "1234-0/7654321-1", "09/00000000003-8", "09", "DM", ""},
        CasoTextos{"registrado", "399", Hsbc, "1234/12345-67", "1234567890-3", nullptr, "", "x"},
        CasoTextos{"registrado 637", "399", Hsbc637, "1234/123456-7", "1234567890-3", nullptr, "", "x"},
        CasoTextos{"nao registrado", "399", HsbcNaoRegistrado, nullptr, nullptr, nullptr, "", nullptr}));

// Correspondent 422 puts the current year into the digit, the free field and the printed number.
class Bradesco422 : public testing::Test {
 protected:
  // A fixed date keeps the year in the expected strings stable: 2026 appears as 26.
  void SetUp() override {
    DefinirRelogio([] { return QDate(2026, 3, 4); });
  }
  // Passes an empty function so that no later test runs with the date fixed in SetUp.
  void TearDown() override { DefinirRelogio({}); }
};

TEST_F(Bradesco422, UsaOAnoDoRelogio) {
  TcbTitulo t;
  Preparar(t, "237", Bradesco("12345678", "422"));
  const TcbBancoRegras& regras = slip::RegrasDoBanco("237", Operacao::CodigoBarra);
  // year 26, nosso número 12345678 and its variant digit 9
  EXPECT_EQ(regras.CalcularDigitoNossoNumero(t), "7");
  // Reads as agency 1234, carteira 09, year 26, nosso 12345678 with digit 9, account 1234567 and
  // 0.
  EXPECT_EQ(regras.GetCampoLivreCodigoBarra(t), "1234092612345678912345670");
  QString agencia, nosso, carteira, especie, uso;
  regras.FormatarBoleto(t, agencia, nosso, carteira, especie, uso);
  EXPECT_EQ(nosso, "09/26123456789-7");
  EXPECT_EQ(uso, "CIP130");
  // Moving the clock changes the output of the same rules object, so the year is taken on each
  // call and not when the rules are looked up. Positions 6 and 7 are the two year digits after
  // 1234 and 09.
  DefinirRelogio([] { return QDate(2027, 1, 1); });
  EXPECT_EQ(regras.GetCampoLivreCodigoBarra(t).mid(6, 2), "27");
}

}  // namespace
}  // namespace talvo::slip::teste
