// The brantel edition's layout for company 6, reached only through brantel's company dispatch: the
// brantel layout with the item's IPI rate and value in place of its weight, the ICMS rate rounded, no
// weights on the volumes line and most boxes a little to the right.
#include "print/return_invoice/Brantel.h"

#include "platform/rdprint/Geometry.h"
#include "print/plants/Brantel.h"
#include "print/return_invoice/BrantelFamily.h"

namespace talvo::devolucao {

namespace {

TLeiauteBrantel BrantelQuimica() {
  TLeiauteBrantel l = LeiauteBrantel();
  l.Cabecalho = Alterada(l.Cabecalho, brantel::CabecaQuimica());
  l.Produto = brantel::ItensQuimica(FontesDosItens());
  l.Rodape = Alterada(
      Alterada(l.Rodape, brantel::CaixasQuimica()),
      {Para("volumes.especie", 48, 21), Para("volumes.marca", 48, 52), Sem("volumes.bruto"), Sem("volumes.liquido")});
  l.Paginas =
      PaginasBrantel(19, 19, ContinuacaoBrantel(37, brantel::CaixasQuimica()),
                     Alterada(l.Paginas.Pe, {Para("canhoto.numero", 62, 142)}), TRotuloFolha{.Linha = 56, .Coluna = 3});
  l.Itens.Ipi = true;
  l.Itens.RegimeDecreto = true;
  return l;
}

}  // namespace

TEdicaoNotaDevolucao EdicaoBrantelQuimica() { return EdicaoBrantel(BrantelQuimica()); }

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoBrantelQuimica(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::EdicaoBrantelQuimica();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo
