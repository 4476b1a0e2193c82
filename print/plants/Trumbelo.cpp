/*
 * Builds the trumbelo form's head, foot, receipt stub and continued-page strike-outs as named cell
 * tables that editions later change by name. The foot takes marvosk's source set, so the same
 * sources serve both forms. Money totals read from the record go through marvosk's `Dinheiro`
 * helper. The values the family supplies fill 10 columns padded with spaces.
 */
#include "print/plants/Trumbelo.h"

#include "print/common/Masks.h"
#include "print/plants/ContinuedForm.h"

namespace talvo::trumbelo {

using enum TAjuste;
using marvosk::Dinheiro;

// The mark "XX" is always printed, with no condition, and the number comes from `NumeroDocumento`.
// The head has no hour cell.
TTabela Cabeca(const TFontesFamilia& f) {
  return {
      {"marca", 4, 110, Literal("XX")},
      {"numero", 4, 155, NumeroDocumento()},
      {"natureza.descricao", 11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 11, 62, f.Cfop},
      {"cliente.nome", 15, 2, f.Cliente},
      {"cliente.documento", 15, 110, f.Documento},
      {"cliente.emissao", 15, 151, f.Emissao},
      {"endereco.rua", 17, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 17, 90, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 17, 130, Campo("CEP_CLIENTE")},
      {"endereco.saida", 17, 151, f.Saida},
      {"municipio.cidade", 20, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 20, 75, Campo("FONE_CLIENTE")},
      {"municipio.uf", 20, 103, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 20, 115, f.Inscricao},
  };
}

// Products, freight, gross weight and the carrier's document and registration come from the
// caller's sources. Everything else reads record fields directly. The net weight uses the mask
// "###.00".
TTabela Caixas(const marvosk::TFontesCaixas& f) {
  return {
      Dinheiro("totais.base_icms", 60, 3, "BASE_ICMS"),
      Dinheiro("totais.icms", 60, 40, "IMPOSTO_ICMS"),
      {"totais.produtos", 60, 145, f.Produtos, 10, CompletaEspacos},
      {"totais.frete", 63, 3, f.Frete, 10, CompletaEspacos},
      Dinheiro("totais.despesas", 63, 40, "DESPESAS_ACESSORIAS"),
      Dinheiro("totais.ipi", 63, 110, "VALOR_TOTAL_IPI"),
      Dinheiro("totais.nota", 63, 145, "VALOR_TOTAL"),
      {"transportadora.nome", 67, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 67, 89, Campo("TIPO_FRETE")},
      {"transportadora.placa", 67, 105, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 67, 135, f.DocumentoTransportadora},
      {"endereco_transportadora.rua", 69, 2, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 69, 75, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 69, 124, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 69, 135, f.InscricaoTransportadora},
      {"volumes.quantidade", 72, 6, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 72, 30, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 72, 90, f.Bruto, 10, CompletaEspacos},
      {"volumes.liquido", 72, 150, Valor("PESO_LIQUIDO", "###.00"), 10, CompletaEspacos},
  };
}

TTabela Canhoto() {
  return {
      {"canhoto.fantasia", 90, 80, Campo("NOME_FANTAZIA")},
      {"canhoto.placa", 90, 132, Campo("PLACA_VEICULO")},
      {"canhoto.numero", 90, 151, NumeroDocumento()},
  };
}

// Each entry gives name, line, column and width. Most positions repeat those in `Caixas`, so
// moving a box there needs the matching entry here. The list also covers boxes that `Caixas` does
// not fill: substitution, insurance, the volumes' mark and numbering.
TTabela Riscados() {
  return talvo::Riscados({
      {"totais.base_icms", 60, 3, 10},
      {"totais.icms", 60, 40, 10},
      {"totais.base_st", 60, 77, 10},
      {"totais.icms_st", 60, 115, 10},
      {"totais.produtos", 60, 145, 10},
      {"totais.frete", 63, 3, 10},
      {"totais.seguro", 63, 40, 10},
      {"totais.despesas", 63, 77, 10},
      {"totais.ipi", 63, 115, 10},
      {"totais.nota", 63, 145, 10},
      {"transportadora.nome", 67, 3, 20},
      {"transportadora.frete", 67, 89, 2},
      {"transportadora.placa", 67, 105, 10},
      {"transportadora.uf", 67, 124, 2},
      {"transportadora.documento", 67, 135, 10},
      {"endereco_transportadora.rua", 69, 3, 20},
      {"endereco_transportadora.cidade", 69, 75, 20},
      {"endereco_transportadora.uf", 69, 124, 2},
      {"endereco_transportadora.inscricao", 69, 135, 10},
      {"volumes.quantidade", 72, 3, 2},
      {"volumes.especie", 72, 30, 10},
      {"volumes.marca", 72, 45, 10},
      {"volumes.numeracao", 72, 75, 10},
      {"volumes.bruto", 72, 105, 10},
      {"volumes.liquido", 72, 150, 10},
  });
}

}  // namespace talvo::trumbelo
