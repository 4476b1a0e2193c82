// Edition dunvel_alimentos' certificate and guide: MARCA as stored, the first consignee cut to 34
// characters (in the form too). The certificate has 11 body lines from line 12 and strips of 130 at
// column 7; the guide 12 body lines from line 12, strips of 125 at column 13, its footer right below
// them on either of the host's layouts, and no products check.
#include "core/ExportTable.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

// The consignee's cut is shared by both documents. Executa applies it to the form's
// ConsignatarioInicial, so the host also sees the 34-character value after a print.
constexpr int Consignatario = 34;

}  // namespace

TEdicaoAsteriscos CertificadoDunvelAlimentos() {
  // No Cidade place is given, so its line stays 0 and this footer has no city cell.
  const TLugaresRodape rodape = {
      .Notas = {24, 25},
      .Serie = {24, 55},
      .Peso = {24, 75},
      .Quantidade = {24, 95},
      .Temperatura = {24, 120},
      .Embarque = {26, 25},
      .Remetente = {26, 87},
      .Marca = {27, 23},
      .Consignatario = {27, 89},
      .Sif = {28, 32},
      .Embarcador = {28, 88},
      .Transporte = {29, 25},
      .Destino = {29, 84},
      .HoraLacre = {30, 32},
      .NumeroLacre = {30, 87},
      .Vias = {31, 64},
      .Dia = {34, 87},
      .Mes = {34, 95},
      .Ano = {34, 132},
  };
  const TFormaAsteriscos forma{
      .PrimeiraLinha = 12,
      .Capacidade = 11,
      .Deslocamento = 0,
      .Item = LinhaDeItem(7, 75, 95, 120),
      .LarguraFaixa = 130,
      .ColunaFaixa = 7,
      .Rodape = RodapeAsteriscos(
          rodape, {.Quantidade = NumeroDoFormulario(&TFormulario::TotalQuantidade, ",0.000"), .LarguraQuantidade = 9}),
      .AvancoRodape = 2};
  // With Unica, the check's result picks no form. ImprimeAsteriscos still runs it, and per the
  // family header an invoice without products is refused before anything prints.
  return {.ConsultaProdutos = QStringLiteral("SELECT /*PRG#8990*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
          .Escolha = TEscolhaForma::Unica,
          .Primeira = forma,
          .ContinuaEntreFaixas = true,
          .PrimeirosDoConsignatario = Consignatario};
}

// Without ConsultaProdutos, this guide prints whatever the invoice holds.
TEdicaoAsteriscos GuiaDunvelAlimentos() {
  const TLugaresRodape rodape = {
      .Notas = {24, 33},
      .Serie = {24, 64},
      .Peso = {24, 75},
      .Quantidade = {24, 95},
      .Temperatura = {24, 119},
      .Embarque = {25, 36},
      .Remetente = {25, 100},
      .Marca = {26, 34},
      .Consignatario = {26, 104},
      .Sif = {27, 44},
      .Embarcador = {27, 102},
      .Transporte = {28, 36},
      .Destino = {28, 97},
      .HoraLacre = {29, 45},
      .NumeroLacre = {29, 101},
      .Vias = {30, 87},
      .Cidade = {33, 38},
      .Dia = {33, 84},
      .Mes = {33, 95},
      .Ano = {33, 132},
  };
  const TFormaAsteriscos forma{
      .PrimeiraLinha = 12,
      .Capacidade = 12,
      .Deslocamento = 0,
      .Item = LinhaDeItem(13, 75, 95, 119),
      .LarguraFaixa = 125,
      .ColunaFaixa = 13,
      .Rodape = RodapeAsteriscos(rodape, {.Quantidade = TotalQuantidadePagina(), .LarguraQuantidade = 10}),
      .AvancoRodape = 0};
  return {.Escolha = TEscolhaForma::Unica,
          .Primeira = forma,
          .ContinuaEntreFaixas = false,
          .ContinuaAposItens = ColunaContinua,
          .PrimeirosDoConsignatario = Consignatario};
}

}  // namespace talvo::certificado

namespace talvo {

// The edition is built on the first call and then kept for later ones.
void ImprimeCertificadoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::CertificadoDunvelAlimentos>(Form);
}

void ImprimeGuiaTransitoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoAsteriscos<certificado::GuiaDunvelAlimentos>(Form);
}

}  // namespace talvo

// Registers the certificate with a layout built from a separate call of its descriptor, so both
// describe the same tables.
TALVO_EDICAO_1(6, ex_impressao_certificado_sanitario_dunvel_alimentos, talvo::ImprimeCertificadoAvulsoDunvelAlimentos,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoDunvelAlimentos()));
TALVO_EDICAO_1(5, ex_impressao_guia_transito_dunvel_alimentos, talvo::ImprimeGuiaTransitoAvulsoDunvelAlimentos,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaDunvelAlimentos()));
