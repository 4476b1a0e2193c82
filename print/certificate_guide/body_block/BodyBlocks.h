#pragma once
// The body blocks, operations of the host's certificate form: the fixed part of a page below the item
// area of a certificate (A, B) or a transit guide (A, B, C). A print lays out its item rows itself and
// calls its block before each new page and once at the end, with the page's totals and the first row's
// consignee and destination in the form. Every column is the form's DeslocamentoColuna plus the
// table's; the lines are absolute.
#include "host/form_classes/TF_Certificado.h"
#include "print/common/CellTable.h"

namespace talvo {

void ImprimirCorpoCertificadoA(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);
void ImprimirCorpoCertificadoB(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);
void ImprimirCorpoGuiaTransitoA(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);
void ImprimirCorpoGuiaTransitoB(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);
void ImprimirCorpoGuiaTransitoC(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self);

namespace certificado {

// A footer table over the form at its fixed lines, with the form's page totals and first consignee,
// its columns moved by `baseColuna`.
void ImprimeRodapeDoFormulario(const TTabela& rodape, host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self,
                               int baseColuna);

// The company's billing method is "METODO_C": the blocks' and the prints' second column set.
bool MetodoC();

// The blocks' tables, for the layout check: A in either column set, B (the guide's is the same), C.
TTabela CorpoCertificadoA(bool metodoC);
TTabela CorpoB();
TTabela CorpoGuiaTransitoA(bool metodoC);
TTabela CorpoGuiaTransitoC();
// The cells of the blocks that print over each other on purpose, or past the form's last column.
extern const std::vector<std::pair<QString, QString>> SobreposicoesDosCorpos;
extern const QStringList AlemDaMargemDosCorpos;

}  // namespace certificado

}  // namespace talvo
