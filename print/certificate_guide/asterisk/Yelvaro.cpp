// Edition yelvaro's certificate and guide: 16 body lines a page from line 14, strips of 132 at column
// 5; the brand is MARCA or the edition's own mark. The guide prints its page totals in the
// quantity's own mask and begins its date line with the city.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

const TLugaresRodape RodapeDoCertificado = {
    .Notas = {31, 22},
    .Serie = {31, 53},
    .Peso = {31, 76},
    .Quantidade = {31, 97},
    .Temperatura = {31, 110},  // totals
    .Embarque = {34, 34},
    .Remetente = {34, 90},
    .Marca = {35, 34},
    .Consignatario = {35, 90},
    .Sif = {36, 34},
    .Embarcador = {36, 90},
    .Transporte = {38, 34},
    .Destino = {38, 90},
    .HoraLacre = {39, 34},
    .NumeroLacre = {39, 90},
    .Vias = {40, 61},  // seal, copies
    .Dia = {44, 76},
    .Mes = {44, 100},
    .Ano = {44, 120},  // date
};

TFonte MarcaYelvaro() { return MarcaOu(DaEdicao(QStringLiteral("yelvaro"), QStringLiteral("Marca"))); }

}  // namespace

TEdicaoAsteriscos CertificadoYelvaro() {
  const TFormaAsteriscos forma{
      .PrimeiraLinha = 14,
      .Capacidade = 16,
      .Deslocamento = 0,
      .Item = LinhaDeItem(5, 76, 97, 110),
      .LarguraFaixa = 132,
      .ColunaFaixa = 5,
      .Rodape = RodapeAsteriscos(RodapeDoCertificado,
                                 {.Quantidade = NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"),
                                  .LarguraQuantidade = 9,
                                  .Marca = MarcaYelvaro()}),
      .AvancoRodape = 3};
  return {.ConsultaProdutos = QStringLiteral("SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
          .Escolha = TEscolhaForma::Unica,
          .Primeira = forma,
          .ContinuaEntreFaixas = true};
}

TEdicaoAsteriscos GuiaYelvaro() {
  TEdicaoAsteriscos e = CertificadoYelvaro();
  e.ConsultaProdutos = QStringLiteral("SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
  TLugaresRodape lugares = RodapeDoCertificado;
  lugares.Cidade = {44, 39};
  lugares.Dia = {44, 84};
  lugares.Mes = {44, 105};
  lugares.Ano = {44, 130};
  e.Primeira.Rodape = RodapeAsteriscos(
      lugares, {.Quantidade = TotalQuantidadePagina(), .LarguraQuantidade = 10, .Marca = MarcaYelvaro()});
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
TALVO_EDICAO_1(10, ex_impressao_guia_transito_yelvaro, talvo::ImprimeGuiaTransitoAvulsoYelvaro, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaYelvaro()));
