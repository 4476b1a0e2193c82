// Plant kelmo of edition sorvane: pardel's page (88 lines of 165 columns at 8 lines per inch and 20
// characters per inch) with its own positions, the nature of operation at 17 characters per inch, the
// entry invoice's number a third time on the last page, and up to thirteen referenced invoices. A page
// holds 24 item lines (27 to 50), so that the carried total goes out on line 51, above the totals on 52.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvanePaginada.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Junta({
      {
          {"marca", 2, 115, Literal("XX")},
          {"numero", 3, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
          {"canhoto.numero", 83, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      },
      Alterada(sorvane_continuo::Cabeca(Fontes()), kelmo::Cabeca()),
  });
});

const TTabelaTardia Rodape([] {
  return Junta({
      Alterada(sorvane_continuo::Caixas(Fontes()), kelmo::Caixas()),
      // The number again, in normal print, on the return's last page.
      {{"pe.numero", 69, 108, NumeroDocumento()}},
  });
});

// The volumes' boxes five wide.
const TTabelaTardia Asteriscos([] { return kelmo::Riscados(5); });

TEdicaoNotaDevolucao SorvaneKelmo() {
  TEdicaoNotaDevolucao edicao = SorvanePaginada({.Limite = 24, .ColunaObservacoes = 11, .Asteriscos = Asteriscos});
  edicao.Geometria = TGeometria{.Linhas = 88, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 26;
  edicao.MaximoLinhasItens = 24;
  edicao.Produto = ProdutoPaginada();
  edicao.Desconto = DescontoPaginada();
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 64, .Coluna = 3, .Maximo = 13};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvaneKelmo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvaneKelmo();
  devolucao::ImprimeSorvanePaginada(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(48, ex_impressao_nota_devolucao_sorvane_kelmo, talvo::ImprimeNotaDevolucaoSorvaneKelmo,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvaneKelmo()));
