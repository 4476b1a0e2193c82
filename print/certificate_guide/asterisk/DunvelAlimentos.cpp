// Edition dunvel_alimentos' certificate and guide: MARCA as stored, the first consignee cut to 34
// characters (in the form too). The certificate has 11 body lines from line 12 and strips of 130 at
// column 7; the guide 12 body lines from line 12, strips of 125 at column 13, its footer right below
// them on either of the host's layouts, and no products check.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int Consignatario = 34;

}  // namespace

TEdicaoAsteriscos CertificadoDunvelAlimentos() {
  const TLugaresRodape rodape = {
      {24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120},
      {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32}, {28, 88}, {29, 25}, {29, 84},
      {30, 32}, {30, 87}, {31, 64},
      {},       {34, 87}, {34, 95}, {34, 132},
  };
  const TFormaAsteriscos forma{
      12, 11, 0, LinhaDeItem(7, 75, 95, 120), 130, 7,
      RodapeAsteriscos(rodape, {NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"), 9}), 2};
  return {QStringLiteral("SELECT /*PRG#8990*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
          TEscolhaForma::Unica, forma, std::nullopt, true, std::nullopt, Consignatario};
}

TEdicaoAsteriscos GuiaDunvelAlimentos() {
  const TLugaresRodape rodape = {
      {24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119},
      {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44}, {27, 102}, {28, 36}, {28, 97},
      {29, 45}, {29, 101}, {30, 87},
      {33, 38}, {33, 84}, {33, 95}, {33, 132},
  };
  const TFormaAsteriscos forma{12, 12, 0, LinhaDeItem(13, 75, 95, 119), 125, 13,
                               RodapeAsteriscos(rodape, {TotalQuantidadePagina(), 10}), 0};
  return {std::nullopt, TEscolhaForma::Unica, forma, std::nullopt, false, ColunaContinua, Consignatario};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoDunvelAlimentos>(Form);
}

void ImprimeGuiaTransitoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaDunvelAlimentos>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(6, ex_impressao_certificado_sanitario_dunvel_alimentos,
               talvo::ImprimeCertificadoAvulsoDunvelAlimentos, TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoDunvelAlimentos()));
TALVO_EDICAO_1(5, ex_impressao_guia_transito_dunvel_alimentos, talvo::ImprimeGuiaTransitoAvulsoDunvelAlimentos,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaDunvelAlimentos()));
