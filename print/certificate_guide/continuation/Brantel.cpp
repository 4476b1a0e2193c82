// Edition brantel's certificate: 10 items a page from line 14, caldrix's steps on a form of its own
// without totals, copies or means of transport; the brand stands in the footers of the pages that the
// items and the first observation row break.
#include "core/ExportTable.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoContinuada CertificadoBrantel() {
  constexpr int E = Estilo17cpp;
  constexpr int D = rdprint::Normal;
  TEdicaoContinuada e = CertificadoCaldrix();
  e.PrimeiraLinha = 14;
  e.Capacidade = 10;
  e.EmbarcadorDaEdicao.clear();
  e.Item = Alterada(e.Item, {Para("produto.descricao", 0, 6), Para("produto.peso", 0, 70),
                             Para("produto.quantidade", 0, 83), Para("produto.natureza", 0, 102)});
  // The weight's field of 15 ends two columns into the quantity's, whose first columns are the blanks
  // of its right alignment.
  e.Sobreposicoes = {{"produto.peso", "produto.quantidade"}};
  e.Fecho = {.Largura = 73, .Coluna = 6, .Estilo = D};
  e.Observacao = {.Largura = 126, .Coluna = 6, .Estilo = E};
  e.Rodape = Alterada(
      e.Rodape,
      {
          Sem("totais.peso"),
          Sem("totais.quantidade"),
          Troca("totais.temperatura", {"totais.temperatura", 24, 110, Juntos({Literal("Temp.: "), TemperaturaSempre()}),
                                       0, TAjuste::Nenhum, E}),
          Troca("remetente", {"remetente", 26, 90, Campo("REMETENTE"), 0, TAjuste::Nenhum, E}),
          Para("consignatario", 27, 90),
          Troca("embarcador", {"embarcador", 28, 90, Campo("EMBARCADOR"), 0, TAjuste::Nenhum, E}),
          Troca("transporte.meio", {"transporte.placa", 29, 50, TextoDe(&TFormulario::edPlaca), 0, TAjuste::Nenhum, E}),
          Para("transporte.destino", 29, 90),
          Para("lacre.hora", 30, 35),
          Para("lacre.numero", 30, 90),
          Sem("vias"),
          Para("data.dia", 34, 88),
          Para("data.mes", 34, 102),
          Para("data.ano", 34, 129),
      });
  e.Rodape.push_back({"marca", 27, 35, MarcaDaQuebra(), 0, TAjuste::Nenhum, E});
  e.Rodape.push_back({"data.cidade", 34, 55, Juntos({Campo("CIDADE"), Literal(",")}), 0, TAjuste::Nenhum, D});
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoBrantel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoContinuada<certificado::CertificadoBrantel>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(106, ex_impressao_certificado_sanitario_brantel, talvo::ImprimeCertificadoAvulsoBrantel,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoBrantel()));
