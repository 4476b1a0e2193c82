// Edition morvalis: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch, through the
// spooler; the form of the edition's return invoice. The bills flow along the lines under the header,
// thirteen item-area rows from line 22, the totals, carrier and volumes, and nothing below them.
#include "print/plants/Morvalis.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa Morvalis() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria =
      TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Topo = Junta({morvalis::Numero(rdprint::Comp12),
                  morvalis::Cabeca(Fontes()),
                  // However many there are: the form sets them no limit.
                  {FaturasCorridas(18, 1, 146, 10)}});
  e.Area.LinhaAntes = 21;
  // The description whole, as stored; the quantity is not printed.
  e.Area.Celulas = {
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 5, TAjuste::CompletaEspacos},
      {"produto.descricao", 0, 9, Campo("DESCRICAO")},
      {"produto.classificacao", 0, 76, Campo("Codigo_Classificacao", 4)},
      {"produto.cst", 0, 84, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 93, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 97, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 108, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.total", 0, 127, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 145, Valor("ICMS", "#0.0")},
  };
  e.Area.LarguraDescricao = 0;
  e.Area.ColunaObservacao = 9;
  e.Area.ColunaContinuacao = 9;
  e.Area.LarguraCorpo = 150;
  e.Area.LarguraObservacao = 143;
  e.Area.FreteCIF = true;
  e.Area.ColunaFreteCIF = 11;
  e.Area.Limite = 13;
  e.Rodape = Junta({morvalis::Totais(FretePorContaDoComprador()), morvalis::Transportadora(),
                    morvalis::Volumes(Campo("QUANTIDADE_VOLUMES"), QStringLiteral("###.000"))});
  // A description past column 75 runs under the classification, as the form prints it.
  e.Sobreposicoes = {{"produto.descricao", "produto.classificacao"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaMorvalis(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Morvalis();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(85, ex_ImpressaoNotaAvulsaMorvalis, talvo::ImprimeNotaAvulsaMorvalis, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Morvalis()));
