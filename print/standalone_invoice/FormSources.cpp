/*
 * Builds the single source table through which the standalone invoices fill the plants' form
 * boxes, each box read from a header column or a shared helper.
 */
#include "print/standalone_invoice/FormSources.h"

#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

// Returns one function-local static, built on the first call and shared by every later caller.
const TFontesFamilia& Fontes() {
  // Designated initializers must keep the member order of TFontesFamilia, or the build fails.
  static const TFontesFamilia fontes{
      .Cfop = CfopComPonto(),
      .Cliente = Campo("NOME_CLIENTE"),
      .Documento = DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA"),
      .Emissao = Data("DATA_EMISSAO"),
      .Saida = Data("DATA_SAIDA"),
      .Hora = Campo("HORA_SAIDA"),
      .Inscricao = InscricaoCliente(),
      .BaseIcmsSubstituicao = Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .IcmsSubstituicao = Valor("VALOR_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .Frete = FretePorContaDoComprador(),
      .Volumes = Campo("QUANTIDADE_VOLUMES"),
      .MascaraPeso = "###.00",
  };
  return fontes;
}

}  // namespace talvo::avulsa
