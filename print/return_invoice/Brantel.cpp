// Edition brantel: the family's own layout. A call whose return under the host's list cursor came on
// an outgoing invoice of company 6 goes to the company-6 layout as a whole.
#include "print/return_invoice/Brantel.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/CompanyDispatch.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/plants/Brantel.h"
#include "print/plants/ContinuedForm.h"
#include "print/return_invoice/BrantelFamily.h"
#include "print/return_invoice/FormSources.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return brantel::Cabeca(Fontes(), rdprint::Expandido, 123); });

// The return's weight stands three columns left of the invoice's, wider.
const TTabelaTardia Produto([] { return Alterada(brantel::Itens(FontesDosItens()), {Para("produto.peso", 0, 55)}); });

const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 12, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 120, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

// The form's boxes, as the return reads them.
TTabela Caixas() {
  return brantel::Caixas({.Frete = Valor("FRETE", MascaraDinheiro),
                          .Volumes = Campo("QUANTIDADE_VOLUMES"),
                          .MascaraPeso = QStringLiteral("#,##0.000")});
}

// The weights stand left of their boxes, right-aligned.
const TTabelaTardia Rodape([] {
  return Junta(
      {Alterada(Caixas(),
                {Troca("volumes.bruto", {"volumes.bruto", 48, 96, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita}),
                 Troca("volumes.liquido",
                       {"volumes.liquido", 48, 118, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita})}),
       {{"volumes.marca", 48, 50, Literal("BRANTEL")}}});
});

// Of the stub the return prints the number alone.
const TTabelaTardia Pe([] {
  return Alterada(brantel::Canhoto("VALOR_TOTAL"), {Sem("canhoto.cliente"), Sem("canhoto.valor")});
});

TEdicaoNotaDevolucao Brantel() { return EdicaoBrantel(LeiauteBrantel()); }

// The company of the outgoing invoices of the return under the host's list cursor; none reads as 0.
double EmpresaDaDevolucaoCorrente(host::TF_Devolucao_Nota_Saida* form, rdprint::TRDprint*) {
  return EmpresaDaLinhaCorrente(
      {" SELECT codigo_empresa", "  FROM TALVO_MAT.NOTA_SAIDA NS,", "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN",
       " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA",
       "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "},
      *form->Q_Devolucao, "ID_DEVOLUCAO_CLIENTE", "ID_DEVOLUCAO_CLIENTE");
}

}  // namespace

brantel::TFontesItens FontesDosItens() {
  return {.Codigo = Valor("CODIGO_PRODUTO", "#######"),
          .Descricao = Campo("DESCRICAO_PRODUTO", 40),
          .Peso = Valor("PESO", "#,###,###.000"),
          .LarguraPeso = 12,
          .Quantidade = Valor("QUANTIDADE", MascaraQuantidade),
          .MascaraUnitario = MascaraDinheiro,
          .CampoTotal = QStringLiteral("VALOR_TOTAL_PRODUTO"),
          .CampoIcms = QStringLiteral("ALIQUOTA_ICMS")};
}

TLeiauteBrantel LeiauteBrantel() {
  return {Cabecalho, Produto, Desconto, Rodape,
          PaginasBrantel(19, 20, ContinuacaoBrantel(36, {}), Pe, TRotuloFolha{.Linha = 56, .Coluna = 2})};
}

TTabela ContinuacaoBrantel(int linhaAviso, const std::vector<TAlteracao>& caixas) {
  return Junta(
      {{AvisoDeAutorizacao("continuacao.aviso", linhaAviso, 12)}, brantel::Riscados(Alterada(Caixas(), caixas))});
}

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoBrantel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const TDespachoEmpresa<host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*> despacho{
      devolucao::EmpresaDaDevolucaoCorrente, {{6, ImprimeNotaDevolucaoBrantelQuimica}}};
  DespachaPorEmpresa(despacho, Form, RDprint);
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Brantel();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(47, ex_impressao_nota_devolucao_brantel, talvo::ImprimeNotaDevolucaoBrantel, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Brantel()));
