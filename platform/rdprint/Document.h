#pragma once
// The page model: what a closed report holds, and what every output consumes.
#include "platform/rdprint/Geometry.h"

#include <QString>
#include <memory>
#include <vector>

namespace rdprint {

struct Placement {
  int line = 1;
  int column = 1;
  QString text;
  int styles = 0;  // attribute bits plus exactly one pitch bit: the pitch in force when it was placed
  TFonteTamanhoPadrao columnPitch = S10cpp;  // the default pitch at the call: the unit of `column`
  QString cell = {};  // the name of the form's cell that placed it ("cliente.nome"); empty outside a cell

  TFonteTamanhoPadrao Pitch() const { return PitchOf(styles, columnPitch); }
};

// Placements in the order they were made; they may overlap.
using Page = std::vector<Placement>;

// The page as every output shows it. Texts may meet on a pre-printed form; where they overlap, the text
// placed last wins each character cell (a line and a column, the n-th character of a text standing in
// its column + n - 1): the characters it covers become spaces in the earlier texts, trailing ones are
// dropped, and a text covered whole is left out.
Page Shown(const Page& page);

class PageStore;

struct Document {
  // The pages held in memory. A report closed after many pages has its earlier ones in `stored`, before
  // these: an output reads every page through PageCount and PageAt.
  std::vector<Page> pages;
  int lines = 66;    // lines per page
  int columns = 80;  // columns per line at the default pitch
  TTamanhoQteLPP lpp = Seis;
  TFonteTamanhoPadrao defaultPitch = S10cpp;
  std::shared_ptr<const PageStore> stored;  // none for a report held whole in memory

  std::size_t PageCount() const;
  // Page `index` of them all, stored or held.
  Page PageAt(std::size_t index) const;
  // Brings the stored pages into `pages`, for a reader of `pages` alone.
  void Load();
  // Lines a page spans: its nominal lines, or more when texts were placed past them.
  int LinesSpanned() const;
};

}  // namespace rdprint
