#include "host/form_classes/TF_Nota_Avulsa.h"

#include "platform/rdprint/RDprint.h"
#include "platform/ui/Dialogs.h"

namespace host {

const QString TF_Nota_Avulsa::Caption = QStringLiteral("Nota Fiscal de Saída Manual");

TF_Nota_Avulsa::TF_Nota_Avulsa(rtl::TComponent* owner) : THostForm(owner) {
  SetName(QStringLiteral("F_Nota_Avulsa"));
  RDprint = Member<rdprint::TRDprint>("RDprint");
  // The page the form's component is designed with, which an edition without a geometry of its own takes.
  RDprint->TamanhoQteLinhas = 72;
  RDprint->TamanhoQteColunas = 170;
  RDprint->TamanhoQteLPP = rdprint::Seis;
  RDprint->FonteTamanhoPadrao = rdprint::S20cpp;
  PrintDialog1 = Member<ui::TPrintDialog>("PrintDialog1");
}

}  // namespace host
