// Edition brantelcp: brantel's form five lines lower in its head and three in its boxes, the form's
// print dialog alone, ten item rows from line 24 that all print their values and weight, without IPI.
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Brantel.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"
#include "print/plants/Brantel.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa BrantelCP() {
  TEdicaoNotaAvulsa e = Brantel();
  e.Dialogo = TDialogo::DoFormulario;
  e.Despacho.Plantas = {};
  e.Cabecalho = Cabecalho();
  e.Itens = SemColunas(ItensNota(), {"IPI_VALOR"});
  e.Topo = Alterada(e.Topo, brantel::CabecaCP());
  TAreaTransportada& area = *e.Transporte;
  area.Regra = RegraDaFamilia(10, 24);
  area.PrimeiraLinha = 24;
  area.Celulas = Alterada(area.Celulas, {Para("item.peso", 0, 72), Para("item.classificacao", 0, 83),
                                         Para("item.cst", 0, 88), Para("item.unidade", 0, 94),
                                         Para("item.quantidade", 0, 99), Para("item.unitario", 0, 119),
                                         Para("item.total", 0, 145), Para("item.icms", 0, 156), Sem("item.ipi"),
                                         Sem("item.ipi_valor")});
  area.Fatias = 5;
  area.ComValores = {};
  area.CelulasTexto = {};
  e.Rodape = Alterada(e.Rodape, brantel::CaixasCP());
  area.Riscos = Riscos(e.Rodape, 63, 144);
  e.Inferiores = Alterada(e.Inferiores, {
                                            Troca("fiscais", ObservacoesFiscais(ObservacaoICMS(), 35, 6)),
                                            Para("corpo", 38),
                                            Troca("resumo", ResumoEAdicionais(ResumoICMS(), 53, 2, 6)),
                                            Troca("ncm", LegendaNcm(Classificacao(), 60, {2, 18, 34, 50})),
                                            Para("pe.numero", 63, 144),
                                            Desloca("pe", 3),
                                        });
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaBrantelCP(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::BrantelCP();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(68, ex_impressao_nota_avulsa_brantelcp, talvo::ImprimeNotaAvulsaBrantelCP, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::BrantelCP()));
