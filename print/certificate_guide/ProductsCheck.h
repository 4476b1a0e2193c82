#pragma once
// The check a certificate or guide makes of the invoice's products before it prints anything.
#include "print/certificate_guide/CertificateCells.h"

namespace talvo::certificado {

// The check's first line without a program mark; an edition's mark goes into its own first line.
extern const char* const ConsultaComestivel;

// Refuses with "Não há produtos para imprimir!" (then the silent abort) when the invoice the host
// opened Q_Relatorio for has no item row or no item with a product; else whether its products are
// edible (COMESTIVEL 1). The check's statement begins with `primeiraLinha`.
bool ProdutosComestiveis(const QString& primeiraLinha, TFormulario& form);

}  // namespace talvo::certificado
