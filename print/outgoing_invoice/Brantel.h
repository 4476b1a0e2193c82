#pragma once
// Edition brantel, whose tables brantelcp and the second company's form take with cells moved by name.
#include "print/outgoing_invoice/BrantelFamily.h"
#include "print/plants/Brantel.h"

namespace talvo::saida {
// What the invoice reads into the item columns of the plant's forms.
brantel::TFontesItens FontesDosItens();
TEdicaoBrantel Brantel();
// Brantel's edition on another of the plant's forms, under the program `programa`: through the spooler
// after the dialog given (the invoice's printer port checked first with `porta`), handing no company
// over, the head moved as the form has it (`cabeca`).
TEdicaoBrantel NaOutraForma(const QString& programa, TDialogo dialogo, bool porta,
                            const std::vector<TAlteracao>& cabeca);
TEdicaoBrantel BrantelCP();
TEdicaoBrantel BrantelQuimica();
}  // namespace talvo::saida

namespace talvo {
void ImprimeNotaSaidaBrantel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaBrantelCP(host::TF_Nota_Faturada*& F_Nota_Faturada);
// Company 6's form, reached through brantel's company dispatch.
void ImprimeNotaSaidaBrantelQuimica(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo
