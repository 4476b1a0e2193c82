/*
 * Builds the head-box sources a return reads from its header statement. The base set takes stored
 * columns and the customer's document; the foreigner set copies it and swaps only three boxes.
 */
#include "print/return_invoice/PlantHead.h"

#include "print/common/PartySources.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/PaginasTransportadas.h"

namespace talvo::devolucao {

TFontesCabeca FontesCabecaDaDevolucao() {
  return {
      .Natureza = Campo("CODIGO_NATUREZA_OPERACAO"),
      .Cliente = Campo("RAZAO_SOCIAL_CLIENTE"),
      .Documento = DocumentoCliente,
      .Emissao = Campo("DATA_EMISSAO"),
      .Data = Campo("DATA_ENTRADA"),
      .Inscricao = Campo("INSCRICAO_ESTADUAL_CLIENTE"),
  };
}

// Emission, entry date and customer name stay as in the base set; only Natureza, Documento and
// Inscricao change.
TFontesCabeca FontesCabecaComEstrangeiro() {
  TFontesCabeca fontes = FontesCabecaDaDevolucao();
  fontes.Natureza = CfopComPonto();
  fontes.Documento = DocumentoOuEstrangeiro;
  fontes.Inscricao = InscricaoOuIsento;
  return fontes;
}

}  // namespace talvo::devolucao
