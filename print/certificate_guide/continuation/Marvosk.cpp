// Edition marvosk's certificate: a 94-column page at 10 characters per inch, printed with Imp but for
// the description and the place of shipment; 10 items a page from line 12, observation rows of 86
// characters, a footer of the current row's values with "DIVERSOS" for several consignees and the
// edition's short firm name.
#include "core/ExportTable.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int E = Estilo17cpp;
constexpr int P = 0;  // the report's pitch

TFonte Firma() { return DaEdicao("marvosk", "NomeCurto"); }

TTabela Item() {
  return {
      {"produto.descricao", 0, 4, Campo("DESCRICAO", 50), 50, TAjuste::Nenhum, E},
      {"produto.peso", 0, 55, Valor("PESO", ",0.000"), 10, TAjuste::AlinhaDireita, P},
      {"produto.quantidade", 0, 66, Valor("QUANTIDADE", ",0.00"), 7, TAjuste::AlinhaDireita, P},
      {"produto.natureza", 0, 78, Campo("NATUREZA_VOLUME"), 0, TAjuste::Nenhum, P},
  };
}

TTabela Rodape() {
  return {
      {"totais.notas", 24, 12, Campo("NOTAS"), 0, TAjuste::Nenhum, P},
      {"totais.serie", 24, 45, TextoDe(&TFormulario::edSerie), 0, TAjuste::Nenhum, P},
      {"totais.temperatura", 24, 75, TemperaturaSempre(), 0, TAjuste::Nenhum, P},
      {"remetente", 26, 18, Campo("REMETENTE"), 0, TAjuste::Nenhum, P},
      {"consignatario", 26, 56, OuDiversos(Campo("CONSIGNATARIO")), 0, TAjuste::Nenhum, P},
      {"sif", 27, 17, Juntos({Firma(), Literal(" - SIF "), Campo("SIF")}), 0, TAjuste::Nenhum, P},
      {"firma", 28, 23, Firma(), 0, TAjuste::Nenhum, P},
      {"embarcador", 28, 56, Campo("REMETENTE"), 0, TAjuste::Nenhum, P},
      {"transporte.placa", 29, 18, TextoDe(&TFormulario::edPlaca), 0, TAjuste::Nenhum, P},
      {"transporte.destino", 29, 53, OuDiversos(Campo("DESTINO")), 0, TAjuste::Nenhum, P},
      {"lacre.hora", 30, 24, HoraLacre(), 0, TAjuste::Nenhum, P},
      {"lacre.numero", 31, 13, TextoDe(&TFormulario::edNumeroLacre), 0, TAjuste::Nenhum, P},
      {"vias", 32, 55, TextoDe(&TFormulario::edVias), 0, TAjuste::Nenhum, P},
      {"data.local", 34, 47, Campo("PONTO_EMBARQUE", 21), 21, TAjuste::Nenhum, E},
      {"data.dia", 34, 66, Hoje("DD"), 0, TAjuste::Nenhum, P},
      {"data.mes", 34, 71, MesDeHoje(), 0, TAjuste::Nenhum, P},
      {"data.ano", 34, 89, Hoje("YY"), 0, TAjuste::Nenhum, P},
  };
}

}  // namespace

TEdicaoContinuada CertificadoMarvosk() {
  TEdicaoContinuada e{.PrimeiraLinha = 12,
                      .Capacidade = 10,
                      .Item = Item(),
                      .Rodape = Rodape(),
                      .Continua = TContinua{.Linha = TLinhaContinua::AposUltimoItem, .Coluna = 4, .Estilo = P},
                      .Fecho = {.Largura = 90, .Coluna = 3, .Estilo = P},
                      .Observacoes = TObservacoes::TresLinhas,
                      .Observacao = {.Largura = 86, .Coluna = 4, .Estilo = P}};
  e.Pagina = TPaginaContinuada{.Linhas = 44, .Colunas = 94, .Fonte = rdprint::S10cpp};
  // The place prints at 17 characters per inch: its 21 characters end before the day's column.
  e.Sobreposicoes = {{"data.local", "data.dia"}};
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoMarvosk(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoContinuada<certificado::CertificadoMarvosk>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(105, ex_impressao_certificado_sanitario_marvosk, talvo::ImprimeCertificadoAvulsoMarvosk,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoMarvosk()));
