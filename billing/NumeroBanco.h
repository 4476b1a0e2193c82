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

// The exclusive lock of the billing types, in the transaction open, until it ends. Every transaction that
// writes slips' titles takes it before its first title: the caller's dataset gives the titles in an order
// of its own, and two runs at once that wrote them in two orders would deadlock on the server.
void TravaEspeciesCobranca();

}  // namespace talvo::boleto
