#pragma once
// The return invoices of edition sorvane and its plants. The edition's exports first choose a layout by
// the company of the return the host's list stands on: company 4 prints on the tossin form, company 5 on
// the ruvet form, any other on the exporting edition's own.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"
#include "print/plants/Sorvane.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/Frame.h"

#include <QString>

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoSorvaneRuvet(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoSorvane(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoSorvaneContinuo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoSorvanePardel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoSorvaneKelmo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

namespace devolucao {

// The tossin form, which the ruvet form derives from.
TEdicaoNotaDevolucao SorvaneTossin();

// The company of the return the host's list stands on: that of the first outgoing invoice the database
// returns for it, 0 when it refers to none. `programa`: the comment the statement carries.
double EmpresaDaDevolucaoCorrente(host::TF_Devolucao_Nota_Saida& form, const QString& programa = {});
// The same where a failed lookup is shown as a warning and reads as 0.
double EmpresaDaDevolucaoOuAviso(host::TF_Devolucao_Nota_Saida& form, const QString& programa);

// Company 4 to the tossin form, company 5 to the ruvet form, each ending the call with the silent abort
// once printed; returns for any other company.
void DespachaSorvane(double empresa, host::TF_Devolucao_Nota_Saida& form, rdprint::TRDprint& rd);

}  // namespace devolucao

}  // namespace talvo
