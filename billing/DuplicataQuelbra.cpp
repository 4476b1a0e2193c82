// Trade bill of the quelbra edition, as plain text.
#include "billing/DuplicataTexto.h"
#include "billing/Duplicatas.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace duplicata;

TLayoutTexto Quelbra(const host::TF_Nota_Faturada& f) {
  return TLayoutTexto{
             {8, {{90, Data("data_emissao")}}},
             {11, Valores(38, 9)},
             {16, {{47, Campo("razao_social")}}},
             {17, {{47, Campo("endereco")}}},
             {18, {{47, SemEspacos("descricao")}, {11, Campo("uf")}, {8, Campo("cep")}}},
             {19, {{47, Campo("descricao")}, {0, Literal(" - ")}, {0, Campo("uf")}}},
             {20, {{47, Campo("cgc")}, {43, Campo("inscricao_estadual")}}},
         } +
         LinhasExtenso(f, 22, 47);
}

}  // namespace

void ImprimeDuplicataQuelbra(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Goes through ImprimeDuplicatasDasNotas, so the titles printed are marked.
  ImprimeDuplicatasDasNotas(*F_Nota_Faturada, Quelbra(*F_Nota_Faturada));
}

}  // namespace talvo

// Ordinal 97, with no preview.
TALVO_EXPORT_1(ex_impressao_duplicata_quelbra, talvo::ImprimeDuplicataQuelbra,
               {.ordinal = 97,
                .family = &TALVO_FORMA_NOTA_FATURADA,
                .document = &TALVO_DOCUMENTO_NOTA_SAIDA,
                .preview = talvo::Preview::None});
