/*
 * Builds the sources that fill the boxes of the return-invoice forms: the header sources read from
 * the header row's columns, a variant for foreign and exempt customers, and the item-row sources.
 * Fontes and FontesProduto build their tables once as function-local statics and return references
 * to them. FontesComEstrangeiro copies Fontes and replaces three of its sources, so the shared
 * table stays unchanged.
 */
#include "print/return_invoice/FormSources.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/PaginasTransportadas.h"

namespace talvo::devolucao {

const TFontesFamilia& Fontes() {
  // Built on the first call and kept for the program's life; every edition that takes these
  // sources reads this one table.
  static const TFontesFamilia fontes{
      .Cfop = Campo("CODIGO_NATUREZA_OPERACAO"),
      .Cliente = Campo("RAZAO_SOCIAL_CLIENTE"),
      .Documento = DocumentoCliente,
      .Emissao = Campo("DATA_EMISSAO"),
      .Saida = Campo("DATA_ENTRADA"),
      .Hora = Campo("HORA_ENTRADA"),
      .Inscricao = Campo("INSCRICAO_ESTADUAL_CLIENTE"),
      .BaseIcmsSubstituicao = Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .IcmsSubstituicao = Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .Frete = Valor("FRETE", MascaraDinheiro),
      .Volumes = Campo("QUANTIDADE_VOLUMES"),
      .MascaraPeso = "#,##0.000",
      .LarguraPeso = 9,
      .EstiloNatureza = rdprint::Comp17,
  };
  return fontes;
}

TFontesFamilia FontesComEstrangeiro() {
  // A copy, not the reference: changing the shared static would alter the sources of every edition
  // using Fontes.
  TFontesFamilia fontes = Fontes();
  fontes.Cfop = CfopComPonto();
  fontes.Documento = DocumentoOuEstrangeiro;
  fontes.Inscricao = InscricaoOuIsento;
  return fontes;
}

const TFontesProduto& FontesProduto() {
  // Built once like Fontes; Peso uses its own mask here rather than the family's MascaraPeso.
  static const TFontesProduto fontes{
      .Descricao = Campo("DESCRICAO_PRODUTO", 40),
      .Quantidade = Valor("QUANTIDADE", MascaraQuantidade),
      .Classificacao = Campo("CLASSIFICACAO_FISCAL", 5),
      .Peso = Valor("PESO", "#,###,###.000"),
      .Total = Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro),
      .Aliquota = Valor("ALIQUOTA_ICMS", "#0.0"),
  };
  return fontes;
}

}  // namespace talvo::devolucao
