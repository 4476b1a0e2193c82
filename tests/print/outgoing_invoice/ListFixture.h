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

// `n` product rows of weight 1 at 10,00 (item keys from `primeiro` on) for an invoice.
void ProdutosDeDez(FrameFixture& f, int nota, int n, int primeiro = 1000);
