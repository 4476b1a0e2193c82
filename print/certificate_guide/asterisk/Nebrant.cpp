// Edition nebrant's certificate and guide, one column to the left, the brand MARCA or "SIF 6935".
// The certificate's form follows the invoice's products: edible, 10 body lines from line 15 and the
// totals four columns further left; inedible, 12 from line 12 and a footer without the place of
// shipment, brand, S.I.F., transport, copies or city, its date further left. Either footer begins on
// line 25 and prints the two totals the host keeps in the form, not the page's. The guide has 10 body
// lines from line 15, strips of 133, and marks a full last page at column 140.
#include "core/ExportTable.h"
#include "print/certificate_guide/ProductsCheck.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int Deslocamento = -1;

TFonte MarcaNebrant() { return MarcaOu(Literal(QStringLiteral("SIF 6935"))); }

}  // namespace

TEdicaoAsteriscos CertificadoNebrant() {
  const TLugaresRodape comestivel = {
      .Notas = {25, 23},
      .Serie = {25, 56},
      .Peso = {25, 73},
      .Quantidade = {25, 93},
      .Temperatura = {25, 110},
      .Embarque = {27, 34},
      .Remetente = {27, 90},
      .Marca = {28, 34},
      .Consignatario = {28, 90},
      .Sif = {29, 34},
      .Embarcador = {29, 90},
      .Transporte = {30, 34},
      .Destino = {30, 90},
      .HoraLacre = {31, 34},
      .NumeroLacre = {31, 90},
      .Vias = {33, 72},
      .Cidade = {35, 63},
      .Dia = {35, 95},
      .Mes = {35, 108},
      .Ano = {35, 131},
  };
  const TLugaresRodape naoComestivel = {
      .Notas = {25, 23},
      .Serie = {25, 56},
      .Peso = {25, 77},
      .Quantidade = {25, 97},
      .Temperatura = {25, 114},
      .Remetente = {27, 90},
      .Consignatario = {28, 90},
      .Embarcador = {29, 90},
      .Destino = {30, 90},
      .HoraLacre = {31, 34},
      .NumeroLacre = {31, 90},
      .Dia = {35, 76},
      .Mes = {35, 104},
      .Ano = {35, 122},
  };
  const TFontesRodape totaisDoHost{.Quantidade = NumeroDoFormulario(&TFormulario::TotalAdicional1, ",0.000"),
                                   .LarguraQuantidade = 9,
                                   .Marca = MarcaNebrant(),
                                   .Peso = NumeroDoFormulario(&TFormulario::TotalAdicional2, ",0.000"),
                                   .Cidade = AlinhadoADireita(Juntos({Campo("CIDADE"), Literal(",")}), 30)};
  // The inedible footer moves the line counter one line down: both forms' strips break on line 25.
  return {.ConsultaProdutos = QString::fromLatin1(ConsultaComestivel),
          .Escolha = TEscolhaForma::PorComestivel,
          .Primeira = {.PrimeiraLinha = 15,
                       .Capacidade = 10,
                       .Deslocamento = Deslocamento,
                       .Item = LinhaDeItem(5, 73, 93, 110),
                       .LarguraFaixa = 132,
                       .ColunaFaixa = 5,
                       .Rodape = RodapeAsteriscos(comestivel, totaisDoHost),
                       .AvancoRodape = 0},
          .Segunda = TFormaAsteriscos{.PrimeiraLinha = 12,
                                      .Capacidade = 12,
                                      .Deslocamento = Deslocamento,
                                      .Item = LinhaDeItem(5, 77, 97, 114),
                                      .LarguraFaixa = 132,
                                      .ColunaFaixa = 5,
                                      .Rodape = RodapeAsteriscos(naoComestivel, totaisDoHost),
                                      .AvancoRodape = 1},
          .ContinuaEntreFaixas = true};
}

TEdicaoAsteriscos GuiaNebrant() {
  const TLugaresRodape rodape = {
      .Notas = {26, 20},
      .Serie = {26, 53},
      .Peso = {26, 77},
      .Quantidade = {26, 97},
      .Temperatura = {26, 114},
      .Embarque = {28, 34},
      .Remetente = {28, 90},
      .Marca = {29, 34},
      .Consignatario = {29, 90},
      .Sif = {30, 34},
      .Embarcador = {30, 90},
      .Transporte = {31, 34},
      .Destino = {31, 90},
      .HoraLacre = {32, 34},
      .NumeroLacre = {32, 90},
      .Vias = {34, 70},
      .Dia = {36, 95},
      .Mes = {36, 108},
      .Ano = {36, 131},
  };
  return {.ConsultaProdutos = QString::fromLatin1(ConsultaComestivel),
          .Escolha = TEscolhaForma::Unica,
          .Primeira = {.PrimeiraLinha = 15,
                       .Capacidade = 10,
                       .Deslocamento = Deslocamento,
                       .Item = LinhaDeItem(5, 77, 97, 114),
                       .LarguraFaixa = 133,
                       .ColunaFaixa = 5,
                       .Rodape = RodapeAsteriscos(
                           rodape,
                           {.Quantidade = TotalQuantidadePagina(), .LarguraQuantidade = 10, .Marca = MarcaNebrant()}),
                       .AvancoRodape = 1},
          .ContinuaEntreFaixas = false,
          .ContinuaAposItens = 140,
          // The full last page's mark runs past the form's last column.
          .AlemDaMargem = {"continua"}};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoNebrant(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoNebrant>(Form);
}

void ImprimeGuiaTransitoAvulsoNebrant(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaNebrant>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(111, ex_impressao_certificado_sanitario_nebrant, talvo::ImprimeCertificadoAvulsoNebrant,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoNebrant()));
TALVO_EDICAO_1(94, ex_ImpressaoGuiaTransitoNebrant, talvo::ImprimeGuiaTransitoAvulsoNebrant, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaNebrant()));
