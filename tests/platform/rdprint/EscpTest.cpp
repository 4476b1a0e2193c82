/*
 * Checks the code page 850 conversion and the ESC/P bytes made for documents: the fixed prologue,
 * head positioning, style codes around each text, line feeds between lines and a form feed per
 * page. Outputs are compared as spaced hex so that a mismatch shows which byte differs.
 */
#include "platform/rdprint/CodePage850.h"
#include "platform/rdprint/Escp.h"

#include <gtest/gtest.h>

namespace rdprint {
namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  // Each value is narrowed to char, so values above 0x7F, such as 0xA0, keep their bit pattern in
  // the array.
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// Reset, code page 850 as table 1 and current, 6 lines per inch, a form of 66 lines.
const QByteArray kPrologue = Bytes({0x1B, '@', 0x1B, '(', 't', 3, 0, 1, 3, 0, 0x1B, 't', 1, 0x1B, '2', 0x1B, 'C', 66});

TEST(CodePage850, PortugueseLettersByteByByte) {
  EXPECT_EQ(ToCodePage850("áàâãéêíóôõúüç"),
            Bytes({0xA0, 0x85, 0x83, 0xC6, 0x82, 0x88, 0xA1, 0xA2, 0x93, 0xE4, 0xA3, 0x81, 0x87}));
  EXPECT_EQ(ToCodePage850("ÁÀÂÃÉÊÍÓÔÕÚÜÇ"),
            Bytes({0xB5, 0xB7, 0xB6, 0xC7, 0x90, 0xD2, 0xD6, 0xE0, 0xE2, 0xE5, 0xE9, 0x9A, 0x80}));
  EXPECT_EQ(ToCodePage850("Nº 1ª°"), Bytes({'N', 0xA7, ' ', '1', 0xA6, 0xF8}));
}

TEST(CodePage850, CharactersItLacksAndControlsBecomeQuestionMarks) {
  // The literal is split because \x1BE would otherwise be read as one hex escape.
  EXPECT_EQ(ToCodePage850(QString::fromUtf8("R€\x1B"
                                            "E\t")),
            QByteArray("R??E?"));
}

TEST(Escp, BoldAndExpandedTextsCarryTheirCodesAroundThem) {
  Document document;
  document.pages.push_back(
      {Placement{1, 11, "Nº", Negrito | Normal, S10cpp}, Placement{3, 1, "AÇÃO", Expandido, S10cpp}});
  const QByteArray expected = kPrologue + Bytes({0x1B, '$', 60, 0, 0x1B, 'E', 'N', 0xA7, 0x1B, 'F', '\r'}) + "\n\n" +
                              Bytes({0x1B, '$', 0, 0, 0x1B, 'W', 1, 'A', 0x80, 0xC7, 'O', 0x1B, 'W', 0, '\r'}) + "\f";
  EXPECT_EQ(EscpBytes(document).toHex(' '), expected.toHex(' '));
}

TEST(Escp, PitchAttributesAndLineSpacing) {
  struct Case {
    int styles;
    TFonteTamanhoPadrao columnPitch;
    QByteArray text;  // head position, codes and text of a placement at column 13, line 1
  };
  const Case cases[] = {
      {Comp12, S10cpp, Bytes({0x1B, '$', 72, 0, 0x1B, 'M', 'x', 0x1B, 'P'})},
      {Comp15, S15cpp, Bytes({0x1B, '$', 48, 0, 0x1B, 'g', 'x', 0x1B, 'P'})},
      {Comp17, S17cpp, Bytes({0x1B, '$', 42, 0, 0x0F, 'x', 0x12})},
      {Comp20, S20cpp, Bytes({0x1B, '$', 36, 0, 0x1B, 'M', 0x0F, 'x', 0x12, 0x1B, 'P'})},
      {Italico | Sublinhado | Normal, S12cpp,
       Bytes({0x1B, '$', 60, 0, 0x1B, '4', 0x1B, '-', 1, 'x', 0x1B, '-', 0, 0x1B, '5'})},
  };
  // Each case starts from a fresh document with one placement, so only its styles and pitch change
  // the bytes after the prologue.
  for (const Case& c : cases) {
    Document document;
    document.pages.push_back({Placement{1, 13, "x", c.styles, c.columnPitch}});
    EXPECT_EQ(EscpBytes(document).toHex(' '), (kPrologue + c.text + "\r\f").toHex(' ')) << c.styles;
  }
}

TEST(Escp, EightLinesPerInchEmptyPagesAndFarColumns) {
  Document document;
  document.lpp = Oito;
  document.lines = 88;
  document.pages.resize(2);
  document.pages[1].push_back(Placement{2, 101, "x", Normal, S10cpp});
  const QByteArray expected =
      Bytes({0x1B, '@', 0x1B, '(', 't', 3, 0, 1, 3, 0, 0x1B, 't', 1, 0x1B, '0', 0x1B, 'C', 88}) + "\f" + "\n" +
      Bytes({0x1B, '$', 0x58, 0x02, 'x', '\r'}) + "\f";
  EXPECT_EQ(EscpBytes(document).toHex(' '), expected.toHex(' '));
}

TEST(Escp, FormLengthPastTheLineCommandGoesInInches) {
  Document document;
  document.lines = 200;  // at 8 lines per inch: 25 inches, the most the command takes is 22
  document.lpp = Oito;
  EXPECT_TRUE(EscpBytes(document).startsWith(
      Bytes({0x1B, '@', 0x1B, '(', 't', 3, 0, 1, 3, 0, 0x1B, 't', 1, 0x1B, '0', 0x1B, 'C', 0, 22})));
  document.lines = 130;  // 21.7 inches at 6 lines per inch: rounded up
  document.lpp = Seis;
  // A document with no pages yields only the prologue, so its form length code ends the output.
  EXPECT_TRUE(EscpBytes(document).endsWith(Bytes({0x1B, '2', 0x1B, 'C', 0, 22})));
}

}  // namespace
}  // namespace rdprint
