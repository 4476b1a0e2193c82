// Edition yelvaro's certificate and guide: 16 body lines a page from line 14, strips of 132 at column
// 5; the brand is MARCA or the edition's own mark. The guide prints its page totals in the
// quantity's own mask and begins its date line with the city.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

const TLugaresRodape RodapeDoCertificado = {
    {31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110},  // totals
    {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34}, {36, 90}, {38, 34}, {38, 90},
    {39, 34}, {39, 90}, {40, 61},                        // seal, copies
    {},       {44, 76}, {44, 100}, {44, 120},            // date
};

TFonte MarcaYelvaro() { return MarcaOu(DaEdicao(QStringLiteral("yelvaro"), QStringLiteral("Marca"))); }

}  // namespace

TEdicaoAsteriscos CertificadoYelvaro() {
  const TFormaAsteriscos forma{
      14, 16, 0, LinhaDeItem(5, 76, 97, 110), 132, 5,
      RodapeAsteriscos(RodapeDoCertificado,
                       {NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"), 9, MarcaYelvaro()}),
      3};
  return {QStringLiteral("SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "), TEscolhaForma::Unica,
          forma, std::nullopt, true, std::nullopt};
}

TEdicaoAsteriscos GuiaYelvaro() {
  TEdicaoAsteriscos e = CertificadoYelvaro();
  e.ConsultaProdutos = QStringLiteral("SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
  TLugaresRodape lugares = RodapeDoCertificado;
  lugares.Cidade = {44, 39};
  lugares.Dia = {44, 84};
  lugares.Mes = {44, 105};
  lugares.Ano = {44, 130};
  e.Primeira.Rodape = RodapeAsteriscos(lugares, {TotalQuantidadePagina(), 10, MarcaYelvaro()});
  e.ContinuaEntreFaixas = false;
  e.ContinuaAposItens = ColunaContinua;
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoYelvaro(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoYelvaro>(Form);
}

void ImprimeGuiaTransitoAvulsoYelvaro(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaYelvaro>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(9, ex_impressao_certificado_sanitario_yelvaro, talvo::ImprimeCertificadoAvulsoYelvaro,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoYelvaro()));
TALVO_EDICAO_1(10, ex_impressao_guia_transito_yelvaro, talvo::ImprimeGuiaTransitoAvulsoYelvaro,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaYelvaro()));
