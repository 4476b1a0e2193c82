// Trade bill of the hostrel edition, as plain text.
#include "billing/DuplicataTexto.h"
#include "billing/Duplicatas.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace duplicata;

TLayoutTexto Hostrel(const host::TF_Nota_Faturada& f) {
  return TLayoutTexto{
             {6, {{90, Data("data_emissao")}}},
             {10, Valores(38, 9)},
             {17, {{47, Campo("razao_social")}}},
             {18, {{47, Campo("endereco")}}},
             {19, {{47, SemEspacos("descricao")}, {54, Campo("uf")}}},
             {20, {{47, Campo("descricao")}, {0, Literal(" - ")}, {0, Campo("uf")}, {43, Campo("cep")}}},
             {21, {{47, Campo("endereco")}}},
             {22, {{47, Campo("cgc")}, {43, Campo("inscricao_estadual")}}},
         } +
         LinhasExtenso(f, 25, 47);
}

}  // namespace

void ImprimeDuplicataHostrel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // The layout is built once per call; its amount-in-words sources read the form's rows as each
  // bill is laid out.
  ImprimeDuplicatasDasNotas(*F_Nota_Faturada, Hostrel(*F_Nota_Faturada));
}

}  // namespace talvo

// Ordinal 101, with no preview.
TALVO_EXPORT_1(ex_impressao_duplicata_hostrel, talvo::ImprimeDuplicataHostrel,
               {.ordinal = 101,
                .family = &TALVO_FORMA_NOTA_FATURADA,
                .document = &TALVO_DOCUMENTO_NOTA_SAIDA,
                .preview = talvo::Preview::None});
