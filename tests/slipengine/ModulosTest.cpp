/*
 * Checks the check-digit routines of Modulos against a table of digit strings and their expected
 * digits. Each routine is wrapped in a lambda with fixed arguments so one test body runs them all.
 * Two more tests pin the failures: a non-digit character raises EConvertError, and Modulo10Pesos
 * refuses more than 21 digits.
 */
#include "slipengine/model/Modulos.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <functional>

namespace talvo::slip {
namespace {

struct CasoModulo {
  const char* nome;
  std::function<QString(const QString&)> rotina;
  const char* digitos;
  const char* esperado;
};

// Names a failing case by routine and input.
void PrintTo(const CasoModulo& c, std::ostream* os) { *os << c.nome << "(" << c.digitos << ")"; }

class ModulosTabela : public testing::TestWithParam<CasoModulo> {};

TEST_P(ModulosTabela, GivesTheCheckDigitOfTheDigits) {
  const CasoModulo& c = GetParam();
  EXPECT_EQ(c.rotina(c.digitos), c.esperado) << c.nome << "(" << c.digitos << ")";
}

const auto m10 = [](const QString& s) { return Modulo10(s); };
const auto m11b9 = [](const QString& s) { return Modulo11(s, 9, false); };
const auto m11b9r = [](const QString& s) { return Modulo11(s, 9, true); };
const auto m11b7r = [](const QString& s) { return Modulo11(s, 7, true); };
const auto m11p = [](const QString& s) { return Modulo11Padrao(s); };
const auto m11v = [](const QString& s) { return Modulo11Variante(s, 9, false); };
const auto m11vr = [](const QString& s) { return Modulo11Variante(s, 9, true); };
const auto m10p = [](const QString& s) { return Modulo10Pesos(s); };

// For 987 with base 9 the weights from the right are 2, 3, 4, giving 14 + 24 + 36 = 74 and
// remainder 8. With true the remainder itself, 8, is returned; without it, 11 − 8 = 3. In Modulo11
// without it, remainders 0 and 1 give 0, while Modulo11Variante turns remainder 0 into 1. Modulo10
// weighs "1" by 2 and gives 8.
INSTANTIATE_TEST_SUITE_P(
    Casos, ModulosTabela,
    testing::Values(CasoModulo{"Modulo10", m10, "901", "9"},  // 18 counts 1 + 8
                    CasoModulo{"Modulo10", m10, "123", "0"}, CasoModulo{"Modulo10", m10, "", "0"},
                    CasoModulo{"Modulo10", m10, "1", "8"}, CasoModulo{"Modulo10", m10, "12", "5"},
                    CasoModulo{"Modulo10", m10, "5555", "8"},  // each 10 counts 1
                    CasoModulo{"Modulo11", m11b9r, "987", "8"}, CasoModulo{"Modulo11", m11b9, "987", "3"},
                    CasoModulo{"Modulo11", m11b9, "6", "0"},    // remainder 1
                    CasoModulo{"Modulo11", m11b9, "0", "0"},    // remainder 0
                    CasoModulo{"Modulo11", m11b9r, "5", "10"},  // the remainder may take two digits
                    // weights restart after the base: 1111111 weighs 2..7 then 2 with base 7
                    CasoModulo{"Modulo11", m11b7r, "1111111", "7"}, CasoModulo{"Modulo11", m11b9r, "1111111111", "5"},
                    CasoModulo{"Modulo11Padrao", m11p, "987", "3"}, CasoModulo{"Modulo11Padrao", m11p, "6", "0"},
                    CasoModulo{"Modulo11Variante", m11v, "987", "3"}, CasoModulo{"Modulo11Variante", m11v, "6", "0"},
                    CasoModulo{"Modulo11Variante", m11v, "0", "1"}, CasoModulo{"Modulo11Variante", m11vr, "987", "8"},
                    CasoModulo{"Modulo10Pesos", m10p, "123", "9"},  // weights 0, 1, 9 from the left
                    CasoModulo{"Modulo10Pesos", m10p, "111111111111111111112", "3"}));

TEST(Modulos, UmCaractereQueNaoEDigitoFalhaNaConversao) {
  // A blank and a minus sign count as non-digits just as a letter does.
  EXPECT_THROW(Modulo10("12a"), rtl::EConvertError);
  EXPECT_THROW(Modulo11("1 2", 9, false), rtl::EConvertError);
  EXPECT_THROW(Modulo11Variante("-1", 9, false), rtl::EConvertError);
  EXPECT_THROW(Modulo10Pesos("x"), rtl::EConvertError);
}

TEST(Modulos, Modulo10PesosRecusaMaisDeVinteEUmDigitos) {
  // Exactly 21 digits are accepted, as the last table row shows; one more is refused.
  EXPECT_THROW(Modulo10Pesos(QString(22, u'1')), rtl::Exception);
}

}  // namespace
}  // namespace talvo::slip
