#include "print/plants/Fendris.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/Masks.h"

namespace talvo {

// The nature prints its first 40 characters. The CFOP, customer, document, dates and registration
// are the family's; the address, phone and state are fixed fields.
TTabela fendris::Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 11, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 11, 58, f.Cfop},
      {"cliente.nome", 15, 12, f.Cliente},
      {"cliente.documento", 15, 110, f.Documento},
      {"cliente.emissao", 15, 149, f.Emissao},
      {"endereco.rua", 18, 12, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 18, 86, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 18, 120, Campo("CEP_CLIENTE")},
      {"endereco.saida", 18, 149, f.Saida},
      {"municipio.cidade", 20, 12, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 20, 66, Campo("FONE_CLIENTE")},
      {"municipio.uf", 20, 97, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 20, 104, f.Inscricao},
  };
}

// Unlike the brantel and derwalt feet, the substitution boxes read the family's sources:
// SemSubstituicao sets them to "0,00", and the vostrin edition swaps in the stored substitution
// amounts.
TTabela fendris::Caixas(const TFontesFamilia& f) {
  return Junta({
      {
          {"totais.base_icms", 58, 23, Valor("BASE_ICMS", MascaraDinheiro)},
          {"totais.icms", 58, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
          {"totais.base_st", 58, 83, f.BaseIcmsSubstituicao},
          {"totais.icms_st", 58, 111, f.IcmsSubstituicao},
          {"totais.produtos", 58, 141, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
          {"totais.frete", 61, 23, f.Frete},
          {"totais.seguro", 61, 52, Literal("0,00")},
          {"totais.despesas", 61, 83, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
          {"totais.ipi", 61, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
          {"totais.nota", 61, 141, Valor("VALOR_TOTAL", MascaraDinheiro)},
      },
      Transportadora({.Linha = 65,
                      .Nome = 12,
                      .Frete = 102,
                      .Placa = 107,
                      .Documento = 133,
                      .Rua = 12,
                      .Cidade = 87,
                      .Uf = 127,
                      .Inscricao = 133},
                     Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
      {
          {"volumes.quantidade", 70, 15, f.Volumes},
          {"volumes.especie", 70, 28, Campo("ESPECIE_VOLUMES")},
          {"volumes.bruto", 70, 120, Valor("PESO_BRUTO", f.MascaraPeso)},
          {"volumes.liquido", 70, 141, Valor("PESO_LIQUIDO", f.MascaraPeso)},
      },
  });
}

std::vector<TAlteracao> zendolo::Cabeca() {
  // The head moves three lines down: the nature from 11 to 14, the customer from 15 to 18 and the
  // city from 20 to 23.
  return {Desloca("endereco.saida", 2), Desloca("natureza", 3), Desloca("cliente", 3), Desloca("endereco", 3),
          Desloca("municipio", 3)};
}

// The carrier's freight type and plate three columns nearer its name, its address a line further down.
std::vector<TAlteracao> zendolo::Caixas() {
  // The totals on 58 and 61 move to 61 and 64, and the volumes from 70 to 73.
  return {Desloca("totais", 3),         Desloca("transportadora.frete", 3, -3), Desloca("transportadora.placa", 3, -3),
          Desloca("transportadora", 3), Desloca("endereco_transportadora", 4),  Desloca("volumes", 3)};
}

}  // namespace talvo
