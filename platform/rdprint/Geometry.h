#pragma once
// Page geometry and type styles of the dot-matrix component.
namespace rdprint {

// Lines per inch.
enum TTamanhoQteLPP { Seis, Oito };

// Characters per inch, in the component's ordinal order.
enum TFonteTamanhoPadrao { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };

// Style bits of ImpF. The pitch bits name a pitch for one text; without one the default pitch applies.
enum TEstilo : int {
  Negrito = 1,
  Italico = 2,
  Sublinhado = 4,
  Expandido = 8,
  Normal = 16,
  Comp12 = 32,
  Comp17 = 64,
  Comp20 = 128,
  Comp15 = 256
};
constexpr int AttributeBits = Negrito | Italico | Sublinhado;
constexpr int PitchBits = Expandido | Normal | Comp12 | Comp17 | Comp20 | Comp15;

double CharsPerInch(TFonteTamanhoPadrao pitch);
double LinesPerInch(TTamanhoQteLPP lpp);

// The style bit that stands for a pitch, and back.
int PitchBit(TFonteTamanhoPadrao pitch);
// The pitch a style set asks for (its lowest pitch bit), or `fallback` when it names none.
TFonteTamanhoPadrao PitchOf(int styles, TFonteTamanhoPadrao fallback);

}  // namespace rdprint
