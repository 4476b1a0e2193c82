/*
 * Builds the morvalis form as separate tables: number, head, product columns, totals, carrier and
 * volumes. Each table is a new list of named cells at fixed lines and columns. Where families
 * differ, the caller passes a source, a pitch, an adjustment or a mask. The carrier comes from the
 * shared Transportadora builder given this form's columns.
 */
#include "print/plants/Morvalis.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/Masks.h"

namespace talvo::morvalis {

// One adjustment from the family applies to code, weight, unit price and total, with widths of 5,
// 7, 10 and 10. Description, classification and rate are the family's sources, printed as they
// stand.
TTabela Produto(const TFontesProduto& f) {
  return {
      {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, f.Ajuste},
      {"produto.descricao", 0, 9, f.Descricao},
      {"produto.classificacao", 0, 76, f.Classificacao},
      {"produto.cst", 0, 84, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 93, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 97, f.Peso, 7, f.Ajuste},
      {"produto.unitario", 0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, f.Ajuste},
      {"produto.total", 0, 127, f.Total, 10, f.Ajuste},
      {"produto.aliquota", 0, 145, f.Aliquota},
  };
}

// `estilo` applies only to the number; the mark "XX" prints in the default pitch.
TTabela Numero(int estilo) {
  return {
      {"marca", 4, 96, Literal("XX")},
      {"numero", 4, 128, NumeroDocumento(), 0, TAjuste::Nenhum, estilo},
  };
}

// Only the nature's description takes a pitch, the family's EstiloNatureza, and is cut to 40
// characters. Every other cell uses the defaults.
TTabela Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 9, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, f.EstiloNatureza},
      {"natureza.cfop", 9, 52, f.Cfop},
      {"cliente.nome", 12, 1, f.Cliente},
      {"cliente.documento", 12, 96, f.Documento},
      {"cliente.emissao", 12, 138, f.Emissao},
      {"endereco.rua", 14, 1, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 14, 83, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 14, 111, Campo("CEP_CLIENTE")},
      {"endereco.saida", 14, 138, f.Saida},
      {"municipio.cidade", 16, 1, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 16, 68, Campo("FONE_CLIENTE")},
      {"municipio.uf", 16, 89, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 16, 96, f.Inscricao},
  };
}

// The substitution base, its ICMS and the insurance always print the literal "0,00". Only the
// freight depends on the caller.
TTabela Totais(TFonte frete) {
  return {
      {"totais.base_icms", 41, 19, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 41, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 41, 85, Literal("0,00")},
      {"totais.icms_st", 41, 115, Literal("0,00")},
      {"totais.produtos", 41, 140, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 43, 19, frete},
      {"totais.seguro", 43, 50, Literal("0,00")},
      {"totais.despesas", 43, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 43, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 43, 140, Valor("VALOR_TOTAL", MascaraDinheiro)},
  };
}

TTabela Transportadora() {
  return talvo::Transportadora({.Linha = 46,
                                .Nome = 2,
                                .Frete = 73,
                                .Placa = 79,
                                .Documento = 105,
                                .Rua = 2,
                                .Cidade = 70,
                                .Uf = 97,
                                .Inscricao = 105},
                               Campo("CGC_TRANSPORTADORA"), rdprint::Comp12);
}

// Gross and net weight share `mascaraPeso`. Only the number of volumes comes from the caller's
// source.
TTabela Volumes(TFonte quantidade, const QString& mascaraPeso) {
  return {
      {"volumes.quantidade", 50, 11, quantidade},
      {"volumes.especie", 50, 20, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 50, 105, Valor("PESO_BRUTO", mascaraPeso)},
      {"volumes.liquido", 50, 138, Valor("PESO_LIQUIDO", mascaraPeso)},
  };
}

}  // namespace talvo::morvalis
