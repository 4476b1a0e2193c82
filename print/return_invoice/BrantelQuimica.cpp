// The brantel edition's layout for company 6, reached only through brantel's company dispatch: the
// brantel layout with the item's IPI rate and value in place of its weight, the ICMS rate rounded, no
// weights on the volumes line and most boxes a little to the right.
#include "print/return_invoice/Brantel.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/BrantelFamily.h"

namespace talvo::devolucao {

namespace {

TTabela Produto(const TTabela& brantel) {
  TTabela produto = Alterada(brantel, {Para("produto.codigo", 0, 6), Para("produto.descricao", 0, 22),
                                       Sem("produto.peso"), Para("produto.situacao", 0, 67),
                                       Para("produto.unidade", 0, 75), Para("produto.quantidade", 0, 82),
                                       Para("produto.unitario", 0, 97), Para("produto.total", 0, 112),
                                       Troca("produto.icms", {"produto.icms", 0, 135, Valor("ALIQUOTA_ICMS", "#0")})});
  produto.push_back({"produto.aliquota_ipi", 0, 142, Valor("ALIQUOTA_IPI", "#0")});
  produto.push_back({"produto.ipi", 0, 150, Valor("VALOR_IPI", MascaraDinheiro)});
  return produto;
}

TLeiauteBrantel BrantelQuimica() {
  TLeiauteBrantel l = LeiauteBrantel();
  l.Cabecalho = Alterada(l.Cabecalho, {Para("cabecalho.marca", 4, 108), Para("natureza.descricao", 9, 5),
                                       Para("natureza.codigo", 9, 50), Para("cliente.nome", 12, 5),
                                       Para("cliente.documento", 12, 105), Para("cliente.endereco", 14, 5),
                                       Para("cliente.cidade", 16, 5), Para("cliente.uf", 16, 96)});
  l.Produto = Produto(l.Produto);
  const std::vector<TAlteracao> transportadora = {
      Para("transportadora.nome", 44, 4),     Para("transportadora.frete", 44, 100),
      Para("transportadora.placa", 44, 104),  Para("transportadora.endereco", 46, 4),
      Para("transportadora.cidade", 46, 84),  Para("transportadora.uf", 46, 122)};
  std::vector<TAlteracao> rodape = transportadora;
  rodape.insert(rodape.end(), {Para("volumes.especie", 48, 21), Para("volumes.marca", 48, 52), Sem("volumes.bruto"),
                               Sem("volumes.liquido")});
  l.Rodape = Alterada(l.Rodape, rodape);
  std::vector<TAlteracao> continuacao = transportadora;
  continuacao.insert(continuacao.end(), {Para("continuacao.aviso", 37), Para("volumes.especie", 48, 22),
                                         Para("volumes.bruto", 48, 118), Para("volumes.liquido", 48, 144)});
  l.Paginas = PaginasBrantel(19, 19, Alterada(l.Paginas.Continuacao, continuacao),
                             Alterada(l.Paginas.Pe, {Para("pe.numero", 62, 142)}), TRotuloFolha{56, 3});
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
