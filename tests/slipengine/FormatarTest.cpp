/*
 * Checks three text helpers through tables. Formatar fits a text to a width with an alignment and
 * a fill. RemoverZerosEsquerda strips what precedes a number, and FormatarMascara lays digits into
 * an edit mask. Each case is one row of input and expected output, named by its PrintTo when it
 * fails.
 */
#include "slipengine/model/Formatar.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

struct CasoFormatar {
  const char* texto;
  int largura;
  bool esquerda;
  char16_t enchimento;
  const char* esperado;
};

// Names a failing case by its text, width and side instead of the struct's raw bytes.
void PrintTo(const CasoFormatar& c, std::ostream* os) {
  *os << '"' << c.texto << "\" " << c.largura << (c.esquerda ? " left" : " right");
}

class FormatarTabela : public testing::TestWithParam<CasoFormatar> {};

TEST_P(FormatarTabela, DaOTextoDaLargura) {
  const CasoFormatar& c = GetParam();
  EXPECT_EQ(Formatar(QString::fromUtf8(c.texto), c.largura, c.esquerda, QChar(c.enchimento)),
            QString::fromUtf8(c.esperado));
}

// Traced from the rows: text is trimmed, upper-cased and stripped of accents. Tabs, line breaks
// and signs such as '?' each become one blank, and a letter with no plain form becomes one blank,
// so five characters still fill five places. A text too long keeps its leftmost characters when
// left-aligned. A width of zero or less gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatarTabela,
    testing::Values(CasoFormatar{"São João", 10, true, u' ', "SAO JOAO  "}, CasoFormatar{"7", 3, false, u'0', "007"},
                    CasoFormatar{"987", 2, false, u'0', "87"},  // numbers keep their rightmost digits
                    CasoFormatar{"987", 2, true, u'0', "98"}, CasoFormatar{"", 5, false, u'0', "00000"},
                    CasoFormatar{"   ", 3, true, u' ', "   "},
                    CasoFormatar{"  ab  ", 4, true, u'-', "AB  "},  // a fill that is no letter or digit is a blank
                    CasoFormatar{"a\tb\nc?d", 7, true, u' ', "A B C D"},
                    CasoFormatar{"\tab\n", 3, true, u' ', "AB "},  // trimmed before the replacement
                    CasoFormatar{"ØÆÅxß", 5, true, u' ', "   X "},
                    CasoFormatar{"àáâãäçèéêëìíîïñòóôõöùúûü", 24, true, u' ', "AAAAACEEEEIIIINOOOOOUUUU"},
                    CasoFormatar{"ª º", 3, true, u' ', "   "},
                    CasoFormatar{"12", 4, false, u'a', "AA12"},  // the fill is upper-cased too
                    CasoFormatar{"123", 0, false, u'0', ""}, CasoFormatar{"123", -2, true, u'0', ""}));

// Blanks, zeros and any other characters before the first sign or nonzero digit are dropped, so
// all zeros give an empty text.
TEST(RemoverZerosEsquerda, DescartaAteOPrimeiroSinalOuDigitoNaoNulo) {
  EXPECT_EQ(RemoverZerosEsquerda("012"), "12");
  EXPECT_EQ(RemoverZerosEsquerda("00-5"), "-5");
  EXPECT_EQ(RemoverZerosEsquerda("X12345"), "12345");
  EXPECT_EQ(RemoverZerosEsquerda(" 0 7a"), "7a");
  EXPECT_EQ(RemoverZerosEsquerda("000"), "");
  EXPECT_EQ(RemoverZerosEsquerda(""), "");
}

struct CasoMascara {
  const char* mascara;
  const char* valor;
  const char* esperado;
};

void PrintTo(const CasoMascara& c, std::ostream* os) { *os << c.mascara << " " << c.valor; }

class FormatarMascaraTabela : public testing::TestWithParam<CasoMascara> {};

TEST_P(FormatarMascaraTabela, PoeOValorNaMascara) {
  const CasoMascara& c = GetParam();
  EXPECT_EQ(FormatarMascara(c.mascara, c.valor), QString::fromUtf8(c.esperado));
}

// A backslash makes the next mask character a literal, and the character after the last ';' fills
// empty positions, '_' in the last row. With a leading '!' the value fills digit positions from
// the right, so 11 digits in a 14-place picture leave three blanks first; without it they fill
// from the left.
INSTANTIATE_TEST_SUITE_P(
    MascarasDosBoletosEDoRelatorio, FormatarMascaraTabela,
    testing::Values(CasoMascara{"!000\\.000\\.000\\-00;0; ", "12345678901", "123.456.789-01"},
                    CasoMascara{"!00\\.000\\.000\\/0000\\-00;0; ", "12345678000190", "12.345.678/0001-90"},
                    CasoMascara{"00000-000;0; ", "12345678", "12345-678"},
                    CasoMascara{"!###\\.###\\.###\\.###\\-##;0; ", "12345678901", "   .123.456.789-01"},
                    CasoMascara{"!##\\.###\\.###\\/####\\-##;0; ", "12345678000190", "12.345.678/0001-90"},
                    CasoMascara{"#####\\-##;0; ", "12345678", "12345-678"},  // past the last position: kept
                    CasoMascara{"00000-000;0; ", "123", "123  -   "},
                    CasoMascara{"!000\\.000\\.000\\-00;0; ", "123", "   .   .  1-23"},
                    CasoMascara{"00-00;0;_", "1", "1_-__"}));

}  // namespace
}  // namespace talvo::slip
