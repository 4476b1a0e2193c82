/*
 * Tests the Portuguese text routines: padding and alignment, space trimming, repetition, month
 * names, date and time splitting, the two accent maps, character and text replacement, line
 * joining, CNPJ and CPF masks, and reading numbers from text. Each test feeds literal inputs and
 * compares the exact output. The tables therefore fix the edge cases: negative widths, empty text
 * and inputs already longer than the width.
 */
#include "core/TextRoutines.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace talvo;

QString S(const char* s) { return QString::fromUtf8(s); }

TEST(Justification, PadIsCountedBeforeTheTrimAndNothingIsCut) {
  struct {
    std::function<QString(const QString&, int)> f;
    const char* text;
    int width;
    const char* expected;
  } cases[] = {
      {AlinhaDireita, "123", 6, "   123"},
      {AlinhaDireita, "  123", 6, " 123"},
      {AlinhaDireita, "1234567", 6, "1234567"},
      {AlinhaDireita, " 12345678 ", 6, "12345678"},
      {AlinhaDireita, "", 3, "   "},
      {AlinhaDireita, "123", -2, "123"},
      {CompletaEspacosEsquerda, "  123", 6, "   123"},
      {CompletaEspacosEsquerda, "123", 6, "   123"},
      {CompletaEspacosEsquerda, "1234567", 6, "1234567"},
      {CompletaEspacosEsquerda, "12 ", 3, "12 "},
      {AlinhaEsquerda, "ab  ", 6, "ab  "},
      {AlinhaEsquerda, "ab", 6, "ab    "},
      {AlinhaEsquerda, "abcdefgh", 6, "abcdefgh"},
      {AlinhaEsquerda, "", 0, ""},
  };
  // AlinhaDireita counts the padding from the untrimmed length and then trims. So "  123" at width
  // 6 gets one space and ends four characters long. Text already at or over the width comes back
  // trimmed but uncut, and a negative width adds nothing.
  for (const auto& c : cases) EXPECT_EQ(c.f(S(c.text), c.width), S(c.expected)) << '"' << c.text << "\" " << c.width;
}

TEST(Justification, CompletaEspacosEsquerdaKeepsTheWidthWhereAlinhaDireitaFallsShort) {
  // CompletaEspacosEsquerda keeps the text's own leading spaces and pads to the full width, giving
  // 6 where AlinhaDireita gives 4.
  EXPECT_EQ(CompletaEspacosEsquerda(S("  123"), 6).size(), 6);
  EXPECT_EQ(AlinhaDireita(S("  123"), 6).size(), 4);
}

// An amount is padded in the room it was formatted into; a text that another holds stays as it was.
TEST(Justification, CompletaEspacosEsquerdaPadsATextOfItsOwnAndNoOtherHoldersCopy) {
  QString proprio = rtl::FormatFloat("#,##0.00", 1234.5);
  EXPECT_EQ(CompletaEspacosEsquerda(std::move(proprio), 10), S("  1.234,50"));
  const QString formatado = rtl::FormatFloat("#,##0.00", 1234.5);
  const QString outro = formatado;
  const QString completado = CompletaEspacosEsquerda(outro, 12);
  EXPECT_EQ(completado, S("    1.234,50"));
  EXPECT_EQ(formatado, S("1.234,50"));
  EXPECT_EQ(outro, S("1.234,50"));
  // The padded result has a buffer of its own, so shared copies of the input keep their value.
  EXPECT_NE(completado.constData(), formatado.constData());
  const QString literal = QStringLiteral("7");
  // A string made from a literal is also padded into a new text, leaving the literal unchanged.
  EXPECT_EQ(CompletaEspacosEsquerda(literal, 3), S("  7"));
  EXPECT_EQ(literal, S("7"));
}

TEST(Trimming, OnlyTheSpaceCharacterIsRemoved) {
  EXPECT_EQ(RemoveEspacos(S("   abc  ")), S("abc"));
  EXPECT_EQ(RemoveEspacos(S("    ")), S(""));
  EXPECT_EQ(RemoveEspacos(S("")), S(""));
  // Tabs, newlines and inner spaces are kept, because only the plain space is removed from the
  // ends.
  EXPECT_EQ(RemoveEspacos(S("\tabc \n")), S("\tabc \n"));
  EXPECT_EQ(RemoveEspacos(S(" a b ")), S("a b"));
  EXPECT_EQ(RemoveEspacosEsquerda(S("     x")), S("x"));
  EXPECT_EQ(RemoveEspacosEsquerda(S(" x ")), S("x "));
  EXPECT_EQ(RemoveEspacosDireita(S(" x  ")), S(" x"));
}

TEST(Repetition, CountsOfZeroOrBelowGiveAnEmptyText) {
  EXPECT_EQ(RepeteCaractere(u'*', 4), S("****"));
  EXPECT_EQ(RepeteCaractere(u'*', 0), S(""));
  // Zero and negative counts give an empty text, as does repeating an empty text.
  EXPECT_EQ(RepeteCaractere(u'*', -3), S(""));
  EXPECT_EQ(RepeteTexto(S("ab"), 3), S("ababab"));
  EXPECT_EQ(RepeteTexto(S("ab"), 0), S(""));
  EXPECT_EQ(RepeteTexto(S("ab"), -1), S(""));
  EXPECT_EQ(RepeteTexto(S(""), 5), S(""));
  EXPECT_EQ(Espacos(3), S("   "));
  EXPECT_EQ(Espacos(0), S(""));
  EXPECT_EQ(Espacos(-2), S(""));
}

TEST(MonthNames, BothTablesGiveTheSameNames) {
  const char* nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  for (int mes = 1; mes <= 12; ++mes) {
    // NomeMes and MesExtenso must agree for all twelve months. Outside 1 to 12, NomeMes gives an
    // empty text.
    EXPECT_EQ(NomeMes(quint8(mes)), S(nomes[mes - 1]));
    EXPECT_EQ(MesExtenso(quint8(mes)), S(nomes[mes - 1]));
  }
  EXPECT_EQ(NomeMes(0), S(""));
  EXPECT_EQ(NomeMes(13), S(""));
}

TEST(DecompoeDataHora, SplitsDateAndTimeIntoSevenFields) {
  // The last moment of the year puts the largest value into every field, milliseconds included.
  const rtl::TDateTime momento = rtl::EncodeDate(2024, 12, 31) + rtl::EncodeTime(23, 59, 58, 250);
  const DataHoraDecomposta d = DecompoeDataHora(momento);
  EXPECT_EQ(d.Ano, 2024);
  EXPECT_EQ(d.Mes, 12);
  EXPECT_EQ(d.Dia, 31);
  EXPECT_EQ(d.Hora, 23);
  EXPECT_EQ(d.Minuto, 59);
  EXPECT_EQ(d.Segundo, 58);
  EXPECT_EQ(d.Milissegundo, 250);
}

TEST(AccentMaps, QuotesBecomeSpacesAndUUmlautStaysOnlyInTheSymbolMap) {
  const QString texto = S("AÇÃO \"Ü\"");
  // In the symbol map, quotes become spaces and Ü is left alone. The letter map keeps the quotes
  // and turns Ü into U.
  EXPECT_EQ(RemoveAcentosSimbolos(texto), S("ACAO  Ü "));
  EXPECT_EQ(RemoveAcentos(texto), S("ACAO \"U\""));
  EXPECT_EQ(RemoveAcentosSimbolos(S("")), S(""));
  EXPECT_EQ(RemoveAcentos(S("")), S(""));
}

TEST(AccentMaps, SymbolMapCoversItsNinetyThreeCharacters) {
  struct {
    const char* chars;
    const char* becomes;
  } rows[] = {
      {"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", "                  "},
      {"ÀÁÂÃÄÅÆ", "AAAAAAA"},
      {"¦ªàáâãäåæ", "aaaaaaaaa"},
      {"Ç¢çÐ", "CccD"},
      {"ÈÉÊËèéêë", "EEEEeeee"},
      {"¡ÌÍÎÏìíîï", "IIIIIiiii"},
      {"Ññ", "Nn"},
      {"ÒÓÔÕÖØ", "OOOOOO"},
      {"§°ºòóôõöø", "ooooooooo"},
      {"ÙÚÛµùúû", "UUUuuuu"},
      {"ÝŸ¥ýÿ", "YYyyy"},
      {"ß²³ŒœŠŽžƒ", "b23RSSZzf"},
  };
  int mapped = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(RemoveAcentosSimbolos(S(r.chars)), S(r.becomes)) << r.chars;
    mapped += S(r.chars).size();
  }
  // The rows together cover 93 characters, so a row dropped from the map or from this table
  // changes the count.
  EXPECT_EQ(mapped, 93);
  const QString unchanged = S("Üüð×¨«®¯´·¸¹»š€azAZ09!#$%&()*+,-./:;<=>?@[\\]^_`{|}~\t\xc2\xad");
  // These characters, plain ASCII, the tab and the escaped character included, must pass through
  // the symbol map untouched.
  EXPECT_EQ(RemoveAcentosSimbolos(unchanged), unchanged);
}

TEST(AccentMaps, LetterMapCoversItsFortyEightCharactersAndNothingElse) {
  const QString acentos = S("ÀÁÂÃÄàáâãäÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûü");
  ASSERT_EQ(acentos.size(), 48);
  // Only these 48 accented letters are mapped. The characters below pass through even though the
  // symbol map changes them.
  EXPECT_EQ(RemoveAcentos(acentos), S("AAAAAaaaaaCcEEEEeeeeIIIIiiiiNnOOOOOoooooUUUUuuuu"));
  const QString unchanged = S("ÅÆåæÐØøÝýÿßŒœŠŽžƒ¡¢¥¦ªº§°µ²³\"'£");
  EXPECT_EQ(RemoveAcentos(unchanged), unchanged);
}

TEST(TrocaCaractere, ReplacesEveryOccurrenceKeepingTheLength) {
  EXPECT_EQ(TrocaCaractere(S("a.b.c"), u'.', u','), S("a,b,c"));
  EXPECT_EQ(TrocaCaractere(S(""), u'.', u','), S(""));
  EXPECT_EQ(TrocaCaractere(S("abc"), u'x', u'y'), S("abc"));
}

TEST(SubstituiTexto, InsertedTextIsNeverSearchedAgain) {
  // Replacement scans left to right and resumes after the inserted text, so turning a into aa
  // doubles the text once instead of looping. An empty search text changes nothing, and matching
  // is case-sensitive.
  EXPECT_EQ(SubstituiTexto(S("aaa"), S("a"), S("aa")), S("aaaaaa"));
  EXPECT_EQ(SubstituiTexto(S("aaa"), S(""), S("x")), S("aaa"));
  EXPECT_EQ(SubstituiTexto(S("um, dois, três"), S(", "), S("")), S("umdoistrês"));
  // aaaa holds two non-overlapping matches of aa, giving bb.
  EXPECT_EQ(SubstituiTexto(S("aaaa"), S("aa"), S("b")), S("bb"));
  EXPECT_EQ(SubstituiTexto(S("Abc"), S("a"), S("x")), S("Abc"));
}

TEST(JuntaLinhas, EachLineTrimmedAndFollowedByOneSpace) {
  // Each line is trimmed and followed by one space, and the last trailing space is dropped. The
  // empty third line therefore leaves two spaces between dois and tres. CR, LF and CR LF all end a
  // line.
  EXPECT_EQ(JuntaLinhas(S("  um\r\n dois \r\n\r\ntres ")), S("um dois  tres"));
  EXPECT_EQ(JuntaLinhas(S("a\rb\nc")), S("a b c"));
  EXPECT_EQ(JuntaLinhas(S("\tsó uma\t")), S("só uma"));
  EXPECT_EQ(JuntaLinhas(S("fim\r\n")), S("fim"));
  EXPECT_EQ(JuntaLinhas(S("")), S(""));
}

TEST(DocumentMasks, DigitsArePaddedAndMaskedAndWrittenBack) {
  struct {
    QString (*f)(QString&);
    const char* doc;
    const char* expected;
  } cases[] = {
      {FormataCNPJ, "191", "00.000.000/0001-91"},
      {FormataCNPJ, "00.000.000/0001-91", "00.000.000/0001-91"},
      {FormataCNPJ, "12345678000195", "12.345.678/0001-95"},
      {FormataCNPJ, "1234567800019599", "12.345.678/0001-95"},
      {FormataCPF, "1234567890", "012.345.678-90"},
      {FormataCPF, "123.456.789-09", "123.456.789-09"},
  };
  // Digits are zero-padded on the left to the document's length, and extra digits at the end are
  // dropped. The mask is then applied and the result is also written back into the argument, so
  // 191 becomes 00000000000191 and then 00.000.000/0001-91.
  for (const auto& c : cases) {
    QString documento = S(c.doc);
    EXPECT_EQ(c.f(documento), S(c.expected)) << c.doc;
    EXPECT_EQ(documento, S(c.expected)) << c.doc;
  }
}

TEST(DocumentMasks, TextWithoutDigitsRaisesAndIsLeftUnchanged) {
  for (auto f : {FormataCNPJ, FormataCPF}) {
    for (const char* doc : {"", ".", "ISENTO"}) {
      QString documento = S(doc);
      // Text with no digits raises a conversion error before the argument is changed.
      EXPECT_THROW(f(documento), rtl::EConvertError) << doc;
      EXPECT_EQ(documento, S(doc));
    }
  }
}

TEST(TextoParaValor, KeepsDigitsAndTheFirstDecimalSeparator) {
  struct {
    const char* text;
    double expected;
  } cases[] = {
      {"1.234,56", 1234.56}, {"-7", -7},  {"R$ 10,5", 10.5}, {"abc", 0},        {"", 0},   {"-", 0},
      {"1,2,3", 1.23},       {"12,", 12}, {",5", 0.5},       {"- 3,25", -3.25}, {"3-", 3},
  };
  // Only the digits, the first comma and a minus before the first digit count. So 1,2,3 reads
  // 1.23, 3- reads 3, the dot is dropped as a thousands separator, and text with no digits reads
  // 0.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextoParaValor(S(c.text)), c.expected) << c.text;
}

TEST(ValorNumerico, AnEditStillShowingItsNameReadsZero) {
  // Text equal to the edit's own name reads as zero. Otherwise its digits are taken, so edVias2
  // against the name edVias reads 2.
  EXPECT_EQ(ValorNumerico(S("edVias2"), S("edVias2")), 0);
  EXPECT_EQ(ValorNumerico(S("3"), S("edVias")), 3);
  EXPECT_EQ(ValorNumerico(S("edVias2"), S("edVias")), 2);
}

}  // namespace
