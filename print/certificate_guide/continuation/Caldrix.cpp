// Edition caldrix's certificate, the model of the continuation family: 12 items a page from line 11,
// the footer on lines 24 to 34, three observation rows of 126 characters; a first row sent from the
// plant city is sent by company 3 and shipped by the edition's firm.
#include "core/ExportTable.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int E = Estilo17cpp;
constexpr int D = rdprint::Normal;  // the date line and the closing row: 10 characters per inch

TTabela Rodape() {
  return {
      {"totais.notas", 24, 22, Campo("NOTAS"), 0, TAjuste::Nenhum, E},
      {"totais.serie", 24, 52, TextoDe(&TFormulario::edSerie), 0, TAjuste::Nenhum, E},
      {"totais.peso", 24, 76, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 24, 97, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      {"totais.temperatura", 24, 116, TemperaturaSempre(), 0, TAjuste::Nenhum, E},
      {"remetente", 26, 86, Remetente(), 0, TAjuste::Nenhum, E},
      {"consignatario", 27, 86, ConsignatarioInicial(), 0, TAjuste::Nenhum, E},
      {"embarcador", 28, 86, EmbarcadorInicial(), 0, TAjuste::Nenhum, E},
      {"transporte.meio", 29, 29,
       Juntos({TextoDe(&TFormulario::edMeioTransporte), Literal(" - "), TextoDe(&TFormulario::edPlaca)}), 0,
       TAjuste::Nenhum, E},
      {"transporte.destino", 29, 86, Campo("DESTINO"), 0, TAjuste::Nenhum, E},
      {"lacre.hora", 30, 30, HoraLacreSempre(), 0, TAjuste::Nenhum, E},
      {"lacre.numero", 30, 86, TextoDe(&TFormulario::edNumeroLacre), 0, TAjuste::Nenhum, E},
      {"vias", 31, 61, Vias(), 0, TAjuste::Nenhum, E},
      {"data.dia", 34, 76, Hoje("DD"), 0, TAjuste::Nenhum, D},
      {"data.mes", 34, 86, MesDeHoje(), 0, TAjuste::Nenhum, D},
      {"data.ano", 34, 126, Hoje("YY"), 0, TAjuste::Nenhum, D},
  };
}

}  // namespace

TEdicaoContinuada CertificadoCaldrix() {
  return {.PrimeiraLinha = 11,
          .Capacidade = 12,
          .Item = LinhaDeItem(9, 76, 97, 110),
          .Rodape = Rodape(),
          .Continua = TContinua{.Linha = TLinhaContinua::UltimoItem, .Coluna = 124, .Estilo = E},
          .Fecho = {.Largura = 73, .Coluna = 9, .Estilo = D},
          .Observacoes = TObservacoes::TresLinhas,
          .Observacao = {.Largura = 126, .Coluna = 9, .Estilo = E},
          .EmbarcadorDaEdicao = QStringLiteral("caldrix")};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoCaldrix(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoContinuada<certificado::CertificadoCaldrix>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(114, ex_impressao_certificado_sanitario_caldrix, talvo::ImprimeCertificadoAvulsoCaldrix,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoCaldrix()));
