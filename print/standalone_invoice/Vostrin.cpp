// Edition vostrin: zendolo's form with its blocks moved, without the ICMS summary and the legend; a blank
// carrier name without a carrier and no ICMS base without ICMS.
#include "core/ExportTable.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa Vostrin() {
  TEdicaoZendolo z = Zendolo();
  TEdicaoNotaAvulsa& e = z.Edicao;
  e.Cabecalho = ComColuna(e.Cabecalho, {"RAZAO_SOCIAL_TRANSPORTADORA",
                                        "(CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) "
                                        "THEN ' ' ELSE TRANSPORTADORA.RAZAO_SOCIAL END)"});
  e.Cabecalho = ComColuna(e.Cabecalho, {"BASE_ICMS",
                                        "DECODE(TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,"
                                        "TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA))"});
  e.Topo = Trocada(e.Topo, 6, 108, std::nullopt);
  e.Topo = Movida(e.Topo, {{4, 106, 7, 0}, {14, 0, 13, 0}, {20, 149, 19, 0}, {18, 0, 17, 0}, {21, 0, 20, 0},
                           {23, 0, 22, 0}});
  for (TTabela& fatura : e.Faturas) fatura = Movida(fatura, {{26, 0, 27, 0}, {28, 0, 29, 0}, {29, 0, 30, 0}});
  e.Area.LinhaAntes = 33;
  e.Rodape = Movida(e.Rodape, {{61, 0, 60, 0}, {64, 0, 63, 0}, {68, 0, 67, 0}, {71, 0, 70, 0}, {73, 28, 72, 45},
                               {73, 0, 72, 0}});
  z.Inferiores.Resumo.PrimeiraLinha = 0;
  z.Inferiores.LinhaLegenda = 0;
  return ComInferiores(z);
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaVostrin(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Vostrin();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EXPORT_2(60, ex_impressao_nota_avulsa_vostrin, talvo::ImprimeNotaAvulsaVostrin);
