// Edition vostrin: zendolo's form with its blocks moved, without the ICMS summary and the legend; a blank
// carrier name without a carrier and no ICMS base without ICMS.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

namespace {

// Starts from a full copy of zendolo's edition and edits it by cell and block name, so the names
// used here must match the ones zendolo's tables carry.
TEdicaoNotaAvulsa Vostrin() {
  TEdicaoNotaAvulsa e = Zendolo();
  // The carrier-name column yields a single space when the note's carrier join finds no row (a
  // null SEQUENCIAL_TRANSPORTADORA), and the carrier's company name otherwise.
  e.Cabecalho = ComColuna(e.Cabecalho, {"RAZAO_SOCIAL_TRANSPORTADORA",
                                        "(CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) "
                                        "THEN ' ' ELSE TRANSPORTADORA.RAZAO_SOCIAL END)"});
  // DECODE sends an ICMS value of 0 to a base of 0; any other value takes the base from
  // TALVO_FIS.BASE_ICMS for the same note.
  e.Cabecalho = ComColuna(e.Cabecalho, {"BASE_ICMS",
                                        "DECODE(TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,"
                                        "TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA))"});
  e.Topo = Alterada(e.Topo, {
                                Sem("marca"),
                                Para("numero", 7),
                                Desloca("natureza", -1),
                                Para("endereco.saida", 19),
                                Desloca("cliente", -1),
                                Desloca("endereco", -1),
                                Desloca("municipio", -1),
                            });
  // The same edit goes to each of the four invoice tables that zendolo builds at columns 59, 85,
  // 113 and 139.
  for (TTabela& fatura : e.Faturas) fatura = Alterada(fatura, {Desloca("fatura", 1)});
  e.Area.LinhaAntes = 33;
  e.Rodape = Alterada(e.Rodape, {
                                    Desloca("totais", -1),
                                    Desloca("transportadora", -1),
                                    Desloca("endereco_transportadora", -1),
                                    Para("volumes.especie", 72, 45),
                                    Desloca("volumes", -1),
                                });
  // Zendolo's observations block is the only one of its three lower blocks kept.
  e.Inferiores = Alterada(e.Inferiores, {Sem("resumo"), Sem("ncm")});
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

// The edition is built on the first call and reused by every later call. C++ initializes the
// function-local static once, even under concurrent first calls.
void ImprimeNotaAvulsaVostrin(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Vostrin();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Registers the edition as number 60. The layout argument calls Vostrin() itself, so the
// registration builds its own copy, separate from the printer's static one.
TALVO_EDICAO_2(60, ex_impressao_nota_avulsa_vostrin, talvo::ImprimeNotaAvulsaVostrin, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Vostrin()));
