// Edition brantelcp: brantel's form five lines lower in its head and three in its boxes, the form's
// print dialog alone, ten item rows from line 24 that all print their values and weight, without IPI.
#include "print/common/EditionRegistry.h"
#include "print/plants/Brantel.h"
#include "print/standalone_invoice/Brantel.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa BrantelCP() {
  TEdicaoNotaAvulsa e = Brantel();
  e.Dialogo = TDialogo::DoFormulario;
  e.Despacho.Plantas = {};
  e.Cabecalho = Cabecalho();
  e.Itens = SemColunas(ItensNota(), {"IPI_VALOR"});
  e.Topo = Alterada(e.Topo, brantel::CabecaCP());
  NaOutraForma(e, brantel::ItensCP(FontesDosItens()), brantel::CaixasCP(), 63, 144);
  e.Transporte->Regra = RegraDaFamilia(10, 24);
  e.Transporte->PrimeiraLinha = 24;
  e.Inferiores = Alterada(e.Inferiores, {
                                            Troca("fiscais", ObservacoesFiscais(ObservacaoICMS(), 35, 6)),
                                            Para("corpo", 38),
                                            Troca("resumo", ResumoEAdicionais(ResumoICMS(), 53, 2, 6)),
                                            Troca("ncm", LegendaNcm(Classificacao(), 60, {2, 18, 34, 50})),
                                            Para("canhoto.numero", 63, 144),
                                            Desloca("canhoto", 3),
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
