#pragma once
// What the tests of the editions that print the host's key list share: a page as its cells, and the
// rows an invoice is given for the page-break boundaries.
#include "FrameFixture.h"

#include <QString>
#include <tuple>
#include <vector>

using TCelulaPagina = std::tuple<int, int, QString>;  // line, column, text

// Every cell of a page of a recorded report, in line and column order.
std::vector<TCelulaPagina> Pagina(const FrameFixture& f, std::size_t documento, std::size_t pagina);
std::vector<TCelulaPagina> Ordenadas(std::vector<TCelulaPagina> celulas);

// One value of a statement on the fixture's database, as text.
QString Valor(FrameFixture& f, const QString& sql);

// Where an edition's continuation forms carry the total of rows worth 10,00 each.
struct TFormasContinuas {
  int ColunaItem;               // the column of a row's "ITEM n"
  int PorForma1, PorForma;      // rows the first and each further form hold
  int LinhaSaida1, LinhaSaida;  // the carried-out line on the first and on further forms
  int ColunaSaida;
  int LinhaEntrada, ColunaEntrada;
  std::pair<int, int> Anulada;  // a box every form but the last voids
  std::pair<int, int> Total;    // the invoice's total box, on the last form only
};

// The forms of the first report: each one's last row on its line, the total carried out and in, the
// voided boxes, the totals on the last form alone.
void ConfereFormas(const FrameFixture& f, const TFormasContinuas& formas, const std::vector<int>& ultimaLinha);

// `n` product rows of weight 1 at 10,00 (item keys from `primeiro` on) for an invoice.
void ProdutosDeDez(FrameFixture& f, int nota, int n, int primeiro = 1000);
