#include "print/plants/Derwalt.h"

#include "platform/rtl/DateTime.h"
#include "print/common/CarrierBlock.h"
#include "print/common/Masks.h"
#include "print/plants/ContinuedForm.h"

namespace talvo::derwalt {

using enum TAjuste;

// Only the document and the emission and exit dates come from the family. The name, CFOP and
// registration are read from fixed fields, and the hour comes from the clock each time the cell is
// read, not from the family's Hora.
TTabela Cabeca(const TFontesFamilia& f, int larguraNatureza) {
  return {
      {"natureza.descricao", 7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", larguraNatureza)},
      {"natureza.cfop", 7, 47, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 10, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 10, 90, f.Documento},
      {"cliente.emissao", 10, 125, f.Emissao},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 65, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 104, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 125, f.Saida},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.uf", 14, 84, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 90, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
      {"municipio.hora", 14, 126, [](const TLinhaFonte&) { return rtl::FormatDateTime("hh:nn:ss", rtl::Now()); }},
  };
}

TTabela Caixas(const TFontesCaixas& f) {
  const auto dinheiro = [](const char* campo) { return Valor(campo, MascaraDinheiro); };
  // The amounts fill their widths, right-aligned: base and ICMS 15, products and total 21, and IPI
  // the family's width, 12 unless it is set otherwise; the weights take 9, with three decimals.
  return Junta({
      {
          {"totais.base_icms", 42, 10, dinheiro("BASE_ICMS"), 15, AlinhaDireita},
          {"totais.icms", 42, 35, dinheiro("IMPOSTO_ICMS"), 15, AlinhaDireita},
          {"totais.base_st", 42, 72, Literal("0,00")},
          {"totais.icms_st", 42, 99, Literal("0,00")},
          {"totais.produtos", 42, 114, dinheiro("TOTAL_PRODUTOS"), 21, AlinhaDireita},
          {"totais.frete", 44, 10, dinheiro("FRETE"), 15, AlinhaDireita},
          {"totais.seguro", 44, 72, Literal("0,00")},
          {"totais.ipi", 44, 91, Valor(f.CampoIpi, MascaraDinheiro), f.LarguraIpi, AlinhaDireita},
          {"totais.nota", 44, 114, dinheiro("VALOR_TOTAL"), 21, AlinhaDireita},
      },
      Transportadora({.Linha = 47,
                      .Nome = 2,
                      .Frete = 81,
                      .Placa = 85,
                      .Documento = 107,
                      .Rua = 2,
                      .Cidade = 64,
                      .Uf = 101,
                      .Inscricao = 107},
                     f.Documento),
      {
          {"volumes.quantidade", 51, 4, f.Volumes},
          {"volumes.especie", 51, 21, Campo("ESPECIE_VOLUMES")},
          {"volumes.bruto", 51, 103, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
          {"volumes.liquido", 51, 126, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
      },
  });
}

// Each strike lies over the form's printed box, not over the amount's cell: the ICMS base is
// struck at column 14 for 6 columns, while its amount starts at column 10 in a width of 15.
TTabela Riscados() {
  return talvo::Riscados({
      {"totais.base_icms", 42, 14, 6},
      {"totais.icms", 42, 40, 6},
      {"totais.base_st", 42, 63, 6},
      {"totais.icms_st", 42, 93, 6},
      {"totais.produtos", 42, 123, 6},
      {"totais.frete", 44, 14, 6},
      {"totais.seguro", 44, 40, 6},
      {"totais.despesas", 44, 63, 6},
      {"totais.ipi", 44, 93, 6},
      {"totais.nota", 44, 123, 6},
      {"transportadora.nome", 47, 6, 16},
      {"transportadora.frete", 47, 82, 3},
      {"transportadora.placa", 47, 87, 8},
      {"transportadora.uf", 47, 102, 3},
      {"transportadora.documento", 47, 114, 8},
      {"endereco_transportadora.rua", 49, 6, 16},
      {"endereco_transportadora.cidade", 49, 65, 16},
      {"endereco_transportadora.uf", 49, 102, 3},
      {"endereco_transportadora.inscricao", 49, 114, 9},
      {"volumes.quantidade", 51, 6, 3},
      {"volumes.especie", 51, 28, 5},
      {"volumes.bruto", 51, 103, 7},
      {"volumes.liquido", 51, 127, 7},
  });
}

}  // namespace talvo::derwalt
