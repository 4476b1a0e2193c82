// Edition fendris: zendolo's form with its cells moved; the item area starts three lines higher, and the
// block of referenced invoices holds eleven.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/return_invoice/Zendolo.h"

namespace talvo::devolucao {

namespace {

// Starts from the whole zendolo edition and replaces only the tables and values listed below, so
// everything else, such as the queries and variant steps, stays as zendolo has it.
TEdicaoNotaDevolucao Fendris() {
  TEdicaoNotaDevolucao edicao = Zendolo();
  // Para entries give a named cell an explicit line and column; Desloca entries move a named group
  // up or down by a count of lines.
  edicao.Cabecalho = Alterada(edicao.Cabecalho, {
                                                    Para("numero", 1, 127),
                                                    Para("natureza.cfop", 11, 59),
                                                    Para("cliente.documento", 15, 114),
                                                    Para("cliente.emissao", 15, 149),
                                                    Para("endereco.bairro", 17, 89),
                                                    Para("endereco.cep", 17, 121),
                                                    Para("endereco.saida", 17, 149),
                                                    Para("municipio.fone", 20, 66),
                                                    Para("municipio.uf", 20, 98),
                                                    Para("municipio.inscricao", 20, 106),
                                                    Desloca("natureza", -3),
                                                    Desloca("cliente", -3),
                                                    Desloca("endereco", -3),
                                                    Desloca("municipio", -3),
                                                });
  edicao.BaseItens = 25;
  edicao.Produto = Alterada(edicao.Produto, {
                                                Para("produto.codigo", 0, 11),
                                                Para("produto.descricao", 0, 21),
                                                Para("produto.quantidade", 0, 79),
                                                Para("produto.cst", 0, 91),
                                                Para("produto.unidade", 0, 99),
                                                Para("produto.peso", 0, 109),
                                                Para("produto.unitario", 0, 124),
                                                Para("produto.total", 0, 145),
                                                Para("produto.aliquota", 0, 157),
                                            });
  // The value of a discount stays at column 133, twelve columns left of the products' totals.
  edicao.Desconto = Alterada(edicao.Desconto, {Para("desconto.descricao", 0, 20)});
  // The listed totals cells and the wider totais group each get their own shift, and the carrier
  // and volume cells are placed directly.
  edicao.Rodape = Alterada(edicao.Rodape, {
                                              Desloca("totais.frete", 2),
                                              Desloca("totais.seguro", 2),
                                              Desloca("totais.despesas", 2),
                                              Desloca("totais.ipi", 2),
                                              Desloca("totais.nota", 2),
                                              Desloca("totais", 1),
                                              Para("transportadora.frete", 65, 102),
                                              Para("transportadora.placa", 65, 107),
                                              Para("transportadora.documento", 65, 133),
                                              Para("endereco_transportadora.cidade", 67, 87),
                                              Para("endereco_transportadora.uf", 67, 128),
                                              Para("endereco_transportadora.inscricao", 67, 133),
                                              Para("volumes.especie", 70, 28),
                                              Desloca("transportadora", 2),
                                              Desloca("endereco_transportadora", 2),
                                              Desloca("volumes", 2),
                                          });
  edicao.Referencias = {.Linha = 74, .Coluna = 12, .Maximo = 11};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoFendris(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  // The edition is built on the first call and reused on later calls.
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Fendris();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

// The layout passed at registration comes from its own call to Fendris(), so the layout check sees
// the same tables that printing uses.
TALVO_EDICAO_2(43, ex_ImpressaoNotaDevolucaoFendris, talvo::ImprimeNotaDevolucaoFendris, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Fendris()));
