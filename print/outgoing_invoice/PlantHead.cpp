/*
 * Supplies an outgoing invoice's sources for a plant's head boxes: the CFOP with its dot, the
 * customer's name, emission and exit dates, document split by person type, and registration by
 * customer kind.
 */
#include "print/outgoing_invoice/PlantHead.h"

#include "print/common/PartySources.h"

namespace talvo::saida {

TFontesCabeca FontesCabecaDaNota() {
  return {
      .Natureza = CfopComPonto(),
      .Cliente = Campo("NOME_CLIENTE"),
      .Documento = PedacosOuEstrangeiro("CGC_CLIENTE", "TIPO_PESSOA"),
      .Emissao = Data("DATA_EMISSAO"),
      .Data = Data("DATA_SAIDA"),
      .Inscricao = InscricaoDoCliente("TIPO_PESSOA", Campo("INSCRICAO_ESTADUAL_CLIENTE")),
  };
}

}  // namespace talvo::saida
