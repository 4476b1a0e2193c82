// Edition hostrel: caldrix-north's print on a form two lines lower, fourteen item rows from line 20, no
// time of printing, and the rural property's description and district in the customer's address.
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"

namespace talvo::avulsa {

namespace {

// The totals' boxes further left, and their strike-outs with them.
std::vector<TAlteracao> Totais(const QString& bloco) {
  return {Para(bloco + ".base_icms", 42, 8), Para(bloco + ".icms", 42, 24),   Para(bloco + ".base_st", 42, 50),
          Para(bloco + ".frete", 44, 8),     Para(bloco + ".seguro", 44, 24), Para(bloco + ".despesas", 44, 50)};
}

// Takes the left list by value and appends the right one, so the result keeps its order: the
// totals' moves first, then the extra changes. This lets the two be passed to Alterada as one
// list.
std::vector<TAlteracao> operator+(std::vector<TAlteracao> a, const std::vector<TAlteracao>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Starts from caldrix-north's whole edition and overrides only what differs. Each field is
// reassigned from its own previous value, so later edits build on earlier ones.
TEdicaoNotaAvulsa Hostrel() {
  TEdicaoNotaAvulsa e = CaldrixNorte();
  // NVL prefers the rural property's description and falls back to the entity's street and number
  // joined by a space. For example, a null description with street "RUA A" and number "12" gives
  // "RUA A 12".
  e.Cabecalho =
      ComColuna(e.Cabecalho,
                {"ENDERECO_CLIENTE", "NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO )"});
  e.Cabecalho = ComColuna(e.Cabecalho, {"BAIRRO_CLIENTE", "NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO)"});
  // The mark, number, nature and the fixed boxes are set to exact positions. The customer, address
  // and municipality groups shift two lines lower.
  e.Topo = Alterada(e.Topo, {
                                Para("marca", 4, 60),
                                Para("numero", 4, 86),
                                Para("natureza.descricao", 9),
                                Para("natureza.cfop", 9, 30),
                                Desloca("cliente", 2),
                                Para("endereco.bairro", 14, 52),
                                Desloca("endereco", 2),
                                Sem("municipio.hora"),
                                Para("municipio.uf", 16, 56),
                                Desloca("municipio", 2),
                            });
  // Edits below act through this reference on the area the edition's Transporte refers to.
  TAreaTransportada& area = *e.Transporte;
  area.Regra = RegraDaFamilia(14, 19);
  area.PrimeiraLinha = 20;
  area.Celulas = Alterada(area.Celulas, {
                                            Para("produto.cst", 0, 50),
                                            Para("produto.unidade", 0, 54),
                                            Para("produto.quantidade", 0, 56),
                                            Troca("produto.peso", Numero("produto.peso", 0, 64, "PESO", "#####.0", 6)),
                                        });
  // The strike-outs take the same new positions as the printed totals below, so they keep covering
  // the same boxes.
  area.Riscos = Alterada(area.Riscos, Totais("riscos.totais") + std::vector{Para("riscos.transportadora.frete", 47, 55),
                                                                            Desloca("riscos", 2)});
  e.Rodape =
      Alterada(e.Rodape, Totais("totais") + std::vector{Para("transportadora.frete", 47, 55), Desloca("totais", 2),
                                                        Desloca("transportadora", 2),
                                                        Desloca("endereco_transportadora", 2), Desloca("volumes", 2)});
  e.Inferiores = Alterada(e.Inferiores, {Para("corpo", 33), Para("observacoes", 54, 1), Para("pe.numero", 63)});
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaHostrel(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  // Built once, on the first call, and reused for every later print.
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Hostrel();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Registers the edition with a layout computed from its own fresh Hostrel() configuration.
TALVO_EDICAO_2(79, ex_impressao_nota_avulsa_hostrel, talvo::ImprimeNotaAvulsaHostrel, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Hostrel()));
