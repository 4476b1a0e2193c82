/*
 * Fills the plant head's sources for a standalone invoice with designated initializers, each box
 * read from a named field or a shared source builder.
 */
#include "print/standalone_invoice/PlantHead.h"

#include "print/common/PartySources.h"
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

TFontesCabeca FontesCabecaAvulsa() {
  return {
      .Natureza = CfopComPonto(),
      .Cliente = Campo("NOME_CLIENTE"),
      .Documento = DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA"),
      .Emissao = Data("DATA_EMISSAO"),
      .Data = Data("DATA_SAIDA"),
      .Inscricao = InscricaoCliente(),
  };
}

}  // namespace talvo::avulsa
