#include "platform/rdprint/Geometry.h"

namespace rdprint {

namespace {

struct PitchRow {
  TFonteTamanhoPadrao pitch;
  int bit;
  double cpi;
};
// In the order of the style bits, so that the lowest bit wins when a style set names two pitches.
constexpr PitchRow kPitches[] = {{S05cpp, Expandido, 5.0}, {S10cpp, Normal, 10.0}, {S12cpp, Comp12, 12.0},
                                 {S17cpp, Comp17, 17.14},  {S20cpp, Comp20, 20.0}, {S15cpp, Comp15, 15.0}};

const PitchRow& RowOf(TFonteTamanhoPadrao pitch) {
  for (const PitchRow& row : kPitches)
    if (row.pitch == pitch) return row;
  return kPitches[1];
}

}  // namespace

double CharsPerInch(TFonteTamanhoPadrao pitch) { return RowOf(pitch).cpi; }

double LinesPerInch(TTamanhoQteLPP lpp) { return lpp == Oito ? 8.0 : 6.0; }

int PitchBit(TFonteTamanhoPadrao pitch) { return RowOf(pitch).bit; }

TFonteTamanhoPadrao PitchOf(int styles, TFonteTamanhoPadrao fallback) {
  for (const PitchRow& row : kPitches)
    if (styles & row.bit) return row.pitch;
  return fallback;
}

}  // namespace rdprint
