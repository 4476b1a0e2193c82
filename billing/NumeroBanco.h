#pragma once
// The bank's number of a run of slips (nosso número), bound to the titles before the slips go out.
//
// The billing type of the run's first title holds the bank's last slip number. In one transaction
// under the exclusive lock of the billing types, that number is read again, the run is numbered
// consecutively from the next one (or from the host's first number when that is higher), each number is
// written on its title and the billing type's last number raised to the run's last, all committed at
// once; so two workstations printing slips at the same time never give two titles one number. A number
// that another title of the same bank and billing type already holds refuses the run and writes nothing.
#include <vector>

namespace talvo::boleto {

// The first number of the run, bound to `titulos` (keys, in the order of the slips) from it on.
double VinculaNumerosDoBanco(const std::vector<double>& titulos, double primeiro);

}  // namespace talvo::boleto
