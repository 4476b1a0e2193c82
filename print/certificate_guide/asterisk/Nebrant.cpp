// Edition nebrant's certificate and guide, one column to the left, the brand MARCA or "SIF 6935".
// The certificate's form follows the invoice's products: edible, 10 body lines from line 15 and the
// totals four columns further left; inedible, 12 from line 12 and a footer without the place of
// shipment, brand, S.I.F., transport, copies or city, its date further left. Either footer begins on
// line 25 and prints the two totals the host keeps in the form, not the page's. The guide has 10 body
// lines from line 15, strips of 133, and marks a full last page at column 140.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/certificate_guide/ProductsCheck.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int Deslocamento = -1;

TFonte MarcaNebrant() { return MarcaOu(Literal(QStringLiteral("SIF 6935"))); }

}  // namespace

TEdicaoAsteriscos CertificadoNebrant() {
  const TLugaresRodape comestivel = {
      {25, 23}, {25, 56}, {25, 73}, {25, 93}, {25, 110},
      {27, 34}, {27, 90}, {28, 34}, {28, 90}, {29, 34}, {29, 90}, {30, 34}, {30, 90},
      {31, 34}, {31, 90}, {33, 72},
      {35, 63}, {35, 95}, {35, 108}, {35, 131},
  };
  const TLugaresRodape naoComestivel = {
      {25, 23}, {25, 56}, {25, 77}, {25, 97}, {25, 114},
      {},       {27, 90}, {},       {28, 90}, {},       {29, 90}, {},       {30, 90},
      {31, 34}, {31, 90}, {},
      {},       {35, 76}, {35, 104}, {35, 122},
  };
  const TFontesRodape totaisDoHost{NumeroDoFormulario(&TFormulario::TotalAdicional1, ",0.000"), 9, MarcaNebrant(),
                                   NumeroDoFormulario(&TFormulario::TotalAdicional2, ",0.000"),
                                   AlinhadoADireita(Juntos({Campo("CIDADE"), Literal(",")}), 30)};
  // The inedible footer moves the line counter one line down: both forms' strips break on line 25.
  return {QString::fromLatin1(ConsultaComestivel),
          TEscolhaForma::PorComestivel,
          {15, 10, Deslocamento, LinhaDeItem(5, 73, 93, 110), 132, 5, RodapeAsteriscos(comestivel, totaisDoHost), 0},
          TFormaAsteriscos{12, 12, Deslocamento, LinhaDeItem(5, 77, 97, 114), 132, 5,
                           RodapeAsteriscos(naoComestivel, totaisDoHost), 1},
          true,
          std::nullopt};
}

TEdicaoAsteriscos GuiaNebrant() {
  const TLugaresRodape rodape = {
      {26, 20}, {26, 53}, {26, 77}, {26, 97}, {26, 114},
      {28, 34}, {28, 90}, {29, 34}, {29, 90}, {30, 34}, {30, 90}, {31, 34}, {31, 90},
      {32, 34}, {32, 90}, {34, 70},
      {},       {36, 95}, {36, 108}, {36, 131},
  };
  return {QString::fromLatin1(ConsultaComestivel),
          TEscolhaForma::Unica,
          {15, 10, Deslocamento, LinhaDeItem(5, 77, 97, 114), 133, 5,
           RodapeAsteriscos(rodape, {TotalQuantidadePagina(), 10, MarcaNebrant()}), 1},
          std::nullopt,
          false,
          140,
          0,
          {},
          {"continua"}};  // the full last page's mark runs past the form's last column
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
