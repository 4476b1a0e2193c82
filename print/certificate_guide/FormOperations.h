#pragma once
// Operations of the host's certificate form whose code is the library's. They take the form object
// itself (Self), which a print reaches by following its reference to the host's variable.
#include "host/form_classes/TF_Certificado.h"

#include <QString>

namespace talvo {

// Records the current row's consignee and destination and, once per print, whether the document goes
// to several consignees: both the consignee and the destination differ from the first row's.
void VerificarConsignatariosDiversos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);

// Texto with every carriage return and line feed replaced by one blank; the length is kept.
QString RemoverQuebrasLinha(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self, const QString& Texto);

// The working state of a new print: no consignee check yet, page totals 0, and the first row of
// Q_Relatorio (its current row) as the first consignee and destination. A form that served an earlier
// print keeps nothing of it.
void IniciaEstadoDoFormulario(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);

// A new page's totals, written into the form at once, so that a page without items shows 0.
void ZeraTotaisDaPagina(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);

}  // namespace talvo
