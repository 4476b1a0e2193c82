#pragma once
// The layout check of an edition, the print twin of the fixed-width records' tiling check: every cell
// of its tables where the frame places them, against the page and against each other. A cell off the
// page or running past the form's last column, and two cells that share a character cell, are faults,
// unless the edition declares that overlap (some forms print one text over another on purpose); so are
// a cell without a name, a name outside the forms' vocabulary (CellNames.h) and one name on two cells of
// a table.
// Changes naming no cell are refused when the edition's tables are made (CellTable.h).
#include "print/common/CellTable.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace talvo {

// A table as the frame places it: once per base (a row per item line, a slot per column...).
struct TColocacao {
  QString Bloco;  // for the messages: "cabecalho", "itens"
  TTabela Tabela;
  std::vector<std::pair<int, int>> Bases{{0, 0}};  // (line, column) added to the cells'
  bool EmLugarDeOutra = false;  // rows printed instead of another table's: checked against the page only
};

// What an edition declares of its layout beyond its tables.
struct TDeclaracoesLeiaute {
  // Cells (or blocks) that may share character cells: each pair by name, either way round.
  std::vector<std::pair<QString, QString>> Sobreposicoes;
  // Cells (or blocks) that may run past the last column: the print component drops what falls beyond.
  QStringList AlemDaMargem;
};

struct TLeiaute {
  int Linhas = 0;
  int Colunas = 0;
  std::vector<TColocacao> Tabelas;
  TDeclaracoesLeiaute Declaracoes;
};

// The bases of a table printed once per line from the line after `antes`, `linhas` times.
std::vector<std::pair<int, int>> PorLinha(int antes, int linhas);

// The faults, one line each; none for a sound layout.
QStringList ConfereLeiaute(const TLeiaute& leiaute);

}  // namespace talvo
