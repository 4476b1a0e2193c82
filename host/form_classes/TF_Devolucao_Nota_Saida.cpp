/*
 * Creates the return list form's print component, print dialog and list query, each owned by the
 * form under its member name. The query lists every customer return in key order, joined outward
 * to its entry invoice, so a return without one still appears with null invoice columns.
 */
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

#include "platform/rdprint/RDprint.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

const QStringList Devolucao = {
    "SELECT DC.ID_DEVOLUCAO_CLIENTE, DC.SITUACAO, DC.NUMERO_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA,",
    "       NE.DATA_ENTRADA, NE.CODIGO_CLIENTE", "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_MAT.NOTA_ENTRADA NE",
    " WHERE NE.SEQUENCIAL_NOTA_ENTRADA(+) = DC.SEQUENCIAL_NOTA_ENTRADA", " ORDER BY DC.ID_DEVOLUCAO_CLIENTE"};

}  // namespace

TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(rtl::TComponent* owner) : THostForm(owner) {
  SetName(QStringLiteral("F_Devolucao_Nota_Saida"));
  RDprint1 = Member<rdprint::TRDprint>("RDprint1");
  PrintDialog1 = Member<ui::TPrintDialog>("PrintDialog1");
  Q_Devolucao = Query("Q_Devolucao", Devolucao);
}

}  // namespace host
