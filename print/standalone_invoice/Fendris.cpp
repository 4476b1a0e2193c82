// Edition fendris: zendolo's form with every block a few lines higher, the number expanded on line 1 and
// no "XX" mark.
#include "core/ExportTable.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

namespace {

const int EstiloExpandido = 8;

TEdicaoNotaAvulsa Fendris() {
  TEdicaoZendolo z = Zendolo();
  TEdicaoNotaAvulsa& e = z.Edicao;
  e.Topo = Trocada(e.Topo, 4, 106, TCelula{1, 127, NumeroDocumento(), 0, TAjuste::Nenhum, EstiloExpandido});
  e.Topo = Trocada(e.Topo, 6, 108, std::nullopt);
  e.Topo = Movida(e.Topo, {{14, 0, 11, 0}, {20, 149, 18, 0}, {18, 0, 15, 0}, {21, 0, 18, 0}, {23, 0, 20, 0}});
  for (TTabela& fatura : e.Faturas) fatura = Movida(fatura, {{26, 0, 23, 0}, {28, 0, 25, 0}, {29, 0, 26, 0}});
  e.Area.LinhaAntes = 31;
  e.Rodape = Movida(e.Rodape, {{61, 0, 58, 0},
                               {64, 0, 61, 0},
                               {68, 99, 65, 102},
                               {68, 104, 65, 107},
                               {68, 0, 65, 0},
                               {71, 0, 67, 0},
                               {73, 0, 70, 0}});
  z.Inferiores.LinhaObservacoes = 76;
  z.Inferiores.Resumo.LinhaTitulo = 75;
  z.Inferiores.Resumo.PrimeiraLinha = 76;
  z.Inferiores.LinhaLegenda = 82;
  return ComInferiores(z);
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaFendris(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Fendris();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EXPORT_2(65, ex_ImpressaoNotaAvulsaFendris, talvo::ImprimeNotaAvulsaFendris);
