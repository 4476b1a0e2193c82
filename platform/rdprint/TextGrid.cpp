/*
 * Turns a prepared document into plain text. TextGrid lays each page's shown cells onto a blank
 * grid of spaces. The sink joins the grids of all pages into one text and writes it through the
 * report file.
 */
#include "platform/rdprint/TextGrid.h"

namespace rdprint {

std::vector<QStringList> TextGrid(const Document& document) {
  const int width = std::max(document.columns, 0);
  const int rows = document.LinesSpanned();
  std::vector<QStringList> grid;
  for (std::size_t p = 0; p < document.PageCount(); ++p) {
    // Every page gets the same row count. A cell's line and column count from 1, hence the minus
    // ones, and the loop bound drops characters past the last column.
    QStringList lines(rows, QString(width, QLatin1Char(' ')));
    for (const Placement& cell : Shown(document.PageAt(p))) {
      QString& row = lines[cell.line - 1];
      for (int i = 0; i < cell.text.size() && cell.column - 1 + i < width; ++i) row[cell.column - 1 + i] = cell.text[i];
    }
    grid.push_back(lines);
  }
  return grid;
}

void TextGridSink::Write(const Document& document) {
  QStringList pages;
  // Each page ends with a newline, so the form feeds fall right after a page's last row.
  for (const QStringList& rows : TextGrid(document)) pages << rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
  file_.Write(pages.join(QLatin1Char('\f')).toUtf8());
}

}  // namespace rdprint
