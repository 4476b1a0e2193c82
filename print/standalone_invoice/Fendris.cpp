// Edition fendris: the plant's form, on which zendolo's blocks stand lower; the number expanded on line 1
// and no "XX" mark.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa Fendris() {
  TEdicaoNotaAvulsa e = Zendolo();
  e.Topo = Junta({
      {{"numero", 1, 127, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido}},
      fendris::Cabeca(FontesFendris()),
  });
  for (TTabela& fatura : e.Faturas) fatura = Alterada(fatura, {Desloca("fatura", -3)});
  e.Area.LinhaAntes = 31;
  e.Rodape = fendris::Caixas(FontesFendris());
  e.Inferiores = Alterada(e.Inferiores, {Para("observacoes", 76), Para("resumo", 75), Para("ncm", 82)});
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaFendris(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Fendris();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(65, ex_ImpressaoNotaAvulsaFendris, talvo::ImprimeNotaAvulsaFendris, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Fendris()));
