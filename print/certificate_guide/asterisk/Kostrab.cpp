// Edition kostrab's certificate and guide: MARCA as stored, strips of 132 at column 5 on the
// certificate, of 128 at column 8 on the guide. The certificate has 10 body lines from line 14 and
// its footer right below them; the guide has two forms, chosen by the host's layout selector: 12 body
// lines from line 16, or 9 from line 15. The guide runs no products check.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

// Both guide forms read the page's total quantity right-aligned in 10. The brand, weight and city
// take TFontesRodape's defaults.
TFontesRodape FontesDaGuia() { return {.Quantidade = TotalQuantidadePagina(), .LarguraQuantidade = 10}; }

}  // namespace

TEdicaoAsteriscos CertificadoKostrab() {
  const TLugaresRodape rodape = {
      .Notas = {24, 20},
      .Serie = {24, 54},
      .Peso = {24, 78},
      .Quantidade = {24, 95},
      .Temperatura = {24, 111},
      .Embarque = {26, 25},
      .Remetente = {26, 93},
      .Marca = {27, 24},
      .Consignatario = {27, 94},
      .Sif = {28, 28},
      .Embarcador = {28, 93},
      .Transporte = {29, 25},
      .Destino = {29, 92},
      .HoraLacre = {30, 29},
      .NumeroLacre = {30, 93},
      .Vias = {31, 61},
      .Dia = {33, 95},
      .Mes = {33, 105},
      .Ano = {33, 134},
  };
  const TFormaAsteriscos forma{
      .PrimeiraLinha = 14,
      .Capacidade = 10,
      .Deslocamento = 0,
      .Item = LinhaDeItem(5, 78, 95, 111),
      .LarguraFaixa = 132,
      .ColunaFaixa = 5,
      .Rodape = RodapeAsteriscos(
          rodape, {.Quantidade = NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"), .LarguraQuantidade = 9}),
      .AvancoRodape = 1};
  // With Unica, the products check picks no form but still runs before printing.
  return {.ConsultaProdutos = QStringLiteral("SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
          .Escolha = TEscolhaForma::Unica,
          .Primeira = forma,
          .ContinuaEntreFaixas = true};
}

// The two forms differ in first line, capacity, temperature column and footer, and share the strip
// geometry.
TEdicaoAsteriscos GuiaKostrab() {
  const TLugaresRodape rodapeA = {
      .Notas = {29, 32},
      .Serie = {29, 63},
      .Peso = {29, 70},
      .Quantidade = {29, 90},
      .Temperatura = {29, 114},
      .Embarque = {31, 27},
      .Remetente = {31, 98},
      .Marca = {33, 26},
      .Consignatario = {33, 103},
      .Sif = {35, 35},
      .Embarcador = {35, 102},
      .Transporte = {37, 28},
      .Destino = {37, 97},
      .HoraLacre = {39, 36},
      .NumeroLacre = {39, 100},
      .Vias = {41, 75},
      .Cidade = {49, 50},
      .Dia = {49, 92},
      .Mes = {49, 103},
      .Ano = {49, 134},
  };
  const TLugaresRodape rodapeB = {
      .Notas = {25, 25},
      .Serie = {25, 57},
      .Peso = {25, 70},
      .Quantidade = {25, 90},
      .Temperatura = {25, 110},
      .Embarque = {27, 32},
      .Remetente = {27, 92},
      .Marca = {28, 30},
      .Consignatario = {28, 97},
      .Sif = {29, 37},
      .Embarcador = {29, 95},
      .Transporte = {31, 30},
      .Destino = {31, 90},
      .HoraLacre = {32, 39},
      .NumeroLacre = {32, 92},
      .Vias = {34, 78},
      .Cidade = {36, 50},
      .Dia = {36, 95},
      .Mes = {36, 108},
      .Ano = {36, 134},
  };
  const TFormaAsteriscos formaA{.PrimeiraLinha = 16,
                                .Capacidade = 12,
                                .Deslocamento = 0,
                                .Item = LinhaDeItem(8, 70, 90, 114),
                                .LarguraFaixa = 128,
                                .ColunaFaixa = 8,
                                .Rodape = RodapeAsteriscos(rodapeA, FontesDaGuia()),
                                .AvancoRodape = 2};
  const TFormaAsteriscos formaB{.PrimeiraLinha = 15,
                                .Capacidade = 9,
                                .Deslocamento = 0,
                                .Item = LinhaDeItem(8, 70, 90, 110),
                                .LarguraFaixa = 128,
                                .ColunaFaixa = 8,
                                .Rodape = RodapeAsteriscos(rodapeB, FontesDaGuia()),
                                .AvancoRodape = 3};
  return {.Escolha = TEscolhaForma::PorSeletor,
          .Primeira = formaA,
          .Segunda = formaB,
          .ContinuaEntreFaixas = false,
          .ContinuaAposItens = ColunaContinua};
}

}  // namespace talvo::certificado

namespace talvo {

// The edition is built on the first call and then kept for later ones.
void ImprimeCertificadoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoKostrab>(Form);
}

// This guide runs no products check, so the host's SeletorLayout alone decides the form.
void ImprimeGuiaTransitoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaKostrab>(Form);
}

}  // namespace talvo

// Registers the certificate with a layout built from a separate call of its descriptor.
TALVO_EDICAO_1(8, ex_impressao_certificado_sanitario_avulso_kostrab, talvo::ImprimeCertificadoAvulsoKostrab,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoKostrab()));
// The guide's layout registers both forms, so a change to either form's lines is checked against
// the page.
TALVO_EDICAO_1(7, ex_impressao_guia_transito_avulso_kostrab, talvo::ImprimeGuiaTransitoAvulsoKostrab,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaKostrab()));
