#pragma once
// The fendris plant's pre-printed form of 100 lines of 165 columns, on which the invoices and the
// standalone invoices print; plant zendolo's form is the same with its blocks lower on the page. The
// blocks: "natureza", "cliente", "endereco", "municipio"; "totais", "transportadora",
// "endereco_transportadora" and "volumes" (the weights among them).
#include "print/plants/FamilySources.h"

#include <vector>

namespace talvo::fendris {

TTabela Cabeca(const TFontesFamilia& fontes);
TTabela Caixas(const TFontesFamilia& fontes);

}  // namespace talvo::fendris

namespace talvo::zendolo {

// Zendolo's blocks lower on the page.
std::vector<TAlteracao> Cabeca();
std::vector<TAlteracao> Caixas();

}  // namespace talvo::zendolo
