// Edition kostrab's certificate and guide: MARCA as stored, strips of 132 at column 5 on the
// certificate, of 128 at column 8 on the guide. The certificate has 10 body lines from line 14 and
// its footer right below them; the guide has two forms, chosen by the host's layout selector: 12 body
// lines from line 16, or 9 from line 15. The guide runs no products check.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

TFontesRodape FontesDaGuia() { return {TotalQuantidadePagina(), 10}; }

}  // namespace

TEdicaoAsteriscos CertificadoKostrab() {
  const TLugaresRodape rodape = {
      {24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111},
      {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28}, {28, 93}, {29, 25}, {29, 92},
      {30, 29}, {30, 93}, {31, 61},
      {},       {33, 95}, {33, 105}, {33, 134},
  };
  const TFormaAsteriscos forma{
      14, 10, 0, LinhaDeItem(5, 78, 95, 111), 132, 5,
      RodapeAsteriscos(rodape, {NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"), 9}), 1};
  return {QStringLiteral("SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "), TEscolhaForma::Unica,
          forma, std::nullopt, true, std::nullopt};
}

TEdicaoAsteriscos GuiaKostrab() {
  const TLugaresRodape rodapeA = {
      {29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114},
      {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35}, {35, 102}, {37, 28}, {37, 97},
      {39, 36}, {39, 100}, {41, 75},
      {49, 50}, {49, 92}, {49, 103}, {49, 134},
  };
  const TLugaresRodape rodapeB = {
      {25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110},
      {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37}, {29, 95}, {31, 30}, {31, 90},
      {32, 39}, {32, 92}, {34, 78},
      {36, 50}, {36, 95}, {36, 108}, {36, 134},
  };
  const TFormaAsteriscos formaA{16, 12, 0, LinhaDeItem(8, 70, 90, 114), 128, 8,
                                RodapeAsteriscos(rodapeA, FontesDaGuia()), 2};
  const TFormaAsteriscos formaB{15, 9, 0, LinhaDeItem(8, 70, 90, 110), 128, 8,
                                RodapeAsteriscos(rodapeB, FontesDaGuia()), 3};
  return {std::nullopt, TEscolhaForma::PorSeletor, formaA, formaB, false, ColunaContinua};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoKostrab>(Form);
}

void ImprimeGuiaTransitoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaKostrab>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(8, ex_impressao_certificado_sanitario_avulso_kostrab, talvo::ImprimeCertificadoAvulsoKostrab,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoKostrab()));
TALVO_EDICAO_1(7, ex_impressao_guia_transito_avulso_kostrab, talvo::ImprimeGuiaTransitoAvulsoKostrab,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaKostrab()));
