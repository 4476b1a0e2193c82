#pragma once
// A recorded page as its cells (line, column, text, style), in line and column order, for comparing
// whole pages: a stray text anywhere on the page fails the comparison.
#include "FrameFixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <tuple>
#include <vector>

struct PageCell {
  int linha;
  int coluna;
  QString texto;
  int estilo;
  bool operator==(const PageCell& o) const {
    return std::tie(linha, coluna, texto, estilo) == std::tie(o.linha, o.coluna, o.texto, o.estilo);
  }
  bool operator<(const PageCell& o) const {
    return std::tie(linha, coluna, texto, estilo) < std::tie(o.linha, o.coluna, o.texto, o.estilo);
  }
};

inline void PrintTo(const PageCell& c, std::ostream* os) {
  *os << "{" << c.linha << ", " << c.coluna << ", \"" << c.texto.toStdString() << "\", " << c.estilo << "}";
}

// The page's cells; a text at `hora` (line, column) that reads as hours and minutes becomes "hh:nn", as
// the server's clock is not the test's.
inline std::vector<PageCell> CelulasDaPagina(const FrameFixture& f, std::size_t documento, std::size_t pagina,
                                             std::pair<int, int> hora = {0, 0}) {
  std::vector<PageCell> celulas;
  for (const rdprint::Placement& p : f.sink.documents.at(documento).pages.at(pagina)) {
    QString texto = p.text;
    if (std::pair{p.line, p.column} == hora && QRegularExpression("^\\d\\d:\\d\\d$").match(texto).hasMatch())
      texto = "hh:nn";
    celulas.push_back({p.line, p.column, texto, p.styles});
  }
  std::sort(celulas.begin(), celulas.end());
  return celulas;
}

inline std::vector<PageCell> Ordenadas(std::vector<PageCell> celulas) {
  std::sort(celulas.begin(), celulas.end());
  return celulas;
}
