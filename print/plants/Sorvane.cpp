/*
 * Builds the cell tables for the sorvane family of pre-printed forms: edition sorvane's own form,
 * tossin's form and the continuous form, each as head, product row and foot (totals, carrier,
 * volumes). The plants that print on one of these forms (ruvet on tossin's, kelmo and pardel on
 * the continuous form) get lists of changes by cell or block name, which `Alterada` applies to a
 * base table. The strike-outs for a continued page come from `RiscadosDoRodape`, laid over a foot
 * built with empty sources and adjusted per plant. The only shared state is the continuous form's
 * static carry-over setting.
 */
#include "print/plants/Sorvane.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/Masks.h"
#include "print/common/StruckBoxes.h"

namespace talvo {

namespace {

// The totals' two lines: edition sorvane's form and the continuous form have the same columns.
TTabela Totais(int linha, int segunda, const TFontesFamilia& f) {
  // The callers differ only in the two line numbers: edition sorvane passes 56 and 59, the
  // continuous form 57 and 59. Columns 19, 50, 85, 115 and 145 serve both rows. The substitution
  // base, the substituted ICMS and the freight come from the family's sources. Insurance is always
  // the literal "0,00". The other totals read record fields under the money mask.
  return {
      {"totais.base_icms", linha, 19, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", linha, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", linha, 85, f.BaseIcmsSubstituicao},
      {"totais.icms_st", linha, 115, f.IcmsSubstituicao},
      {"totais.produtos", linha, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", segunda, 19, f.Frete},
      {"totais.seguro", segunda, 50, Literal("0,00")},
      {"totais.despesas", segunda, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", segunda, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", segunda, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
  };
}

// The quantity and kind of the volumes, then the gross and net weights, at their columns on `linha`.
TTabela Volumes(int linha, int quantidade, int especie, int bruto, int liquido, const TFontesFamilia& f,
                int larguraPeso) {
  // A zero width leaves the weights unaligned. Any other width right-aligns them inside it: the
  // continuous form passes 10 when the family gives 0, so its weights right-align in 10 columns.
  const TAjuste ajuste = larguraPeso ? TAjuste::AlinhaDireita : TAjuste::Nenhum;
  // Only the quantity comes from the family's source. The kind is read straight from
  // ESPECIE_VOLUMES, and both weights use the family's weight mask.
  return {
      {"volumes.quantidade", linha, quantidade, f.Volumes},
      {"volumes.especie", linha, especie, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", linha, bruto, Valor("PESO_BRUTO", f.MascaraPeso), larguraPeso, ajuste},
      {"volumes.liquido", linha, liquido, Valor("PESO_LIQUIDO", f.MascaraPeso), larguraPeso, ajuste},
  };
}

// A continued page's boxes over the foot's places.
TTabela RiscadosDoRodape(const TTabela& rodape, int larguraVolumes = 8) {
  // Each entry names either a whole block or one cell inside it, with the width to strike. The
  // freight cell (1) and the carrier address's state (2) are listed apart from the 8 of their
  // blocks. `larguraVolumes` defaults to 8, and kelmo passes its own width.
  return RiscadosSobre(rodape, {{"totais", 8},
                                {"transportadora.frete", 1},
                                {"transportadora", 8},
                                {"endereco_transportadora.uf", 2},
                                {"endereco_transportadora", 8},
                                {"volumes.bruto", 8},
                                {"volumes.liquido", 8},
                                {"volumes", larguraVolumes}});
}

}  // namespace

// Head rows on this form are 12 (nature), 16 (customer), 19 (address) and 21 (town), all from
// column 1. The nature's description passes width 0 and no adjustment only so that it can also
// take the family's style `EstiloNatureza`.
TTabela sorvane::Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 12, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, f.EstiloNatureza},
      {"natureza.cfop", 12, 51, f.Cfop},
      {"cliente.nome", 16, 1, f.Cliente},
      {"cliente.documento", 16, 96, f.Documento},
      {"cliente.emissao", 16, 140, f.Emissao},
      {"endereco.rua", 19, 1, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 19, 83, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 19, 112, Campo("CEP_CLIENTE")},
      {"endereco.saida", 19, 140, f.Saida},
      {"municipio.cidade", 21, 1, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 21, 61, Campo("FONE_CLIENTE")},
      {"municipio.uf", 21, 89, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 21, 96, f.Inscricao},
      {"municipio.hora", 21, 140, f.Hora},
  };
}

TTabela sorvane::Caixas(const TFontesFamilia& f) {
  return Junta({
      Totais(56, 59, f),
      Transportadora({.Linha = 63,
                      .Nome = 2,
                      .Frete = 95,
                      .Placa = 100,
                      .Documento = 126,
                      .Rua = 2,
                      .Cidade = 90,
                      .Uf = 120,
                      .Inscricao = 126},
                     Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
      Volumes(68, 11, 20, 120, 146, f, f.LarguraPeso),
  });
}

TTabela sorvane::Produto(const TFontesProduto& f) {
  return {
      {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#######"), 7, f.Ajuste},
      {"produto.descricao", 0, 11, f.Descricao},
      {"produto.quantidade", 0, 60, f.Quantidade, 7, f.Ajuste},
      {"produto.classificacao", 0, 69, f.Classificacao},
      {"produto.cst", 0, 76, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 97, f.Peso, 7, f.Ajuste},
      {"produto.unitario", 0, 113, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, f.Ajuste},
      {"produto.total", 0, 135, f.Total, 10, f.Ajuste},
      {"produto.aliquota", 0, 149, f.Aliquota},
  };
}

TTabela tossin::Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 8, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 8, 48, f.Cfop},
      {"cliente.nome", 11, 5, f.Cliente},
      {"cliente.documento", 11, 92, f.Documento},
      {"cliente.emissao", 11, 123, f.Emissao},
      {"endereco.rua", 13, 5, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 13, 81, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 13, 104, Campo("CEP_CLIENTE")},
      {"endereco.saida", 13, 123, f.Saida},
      {"municipio.cidade", 15, 5, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 15, 61, Campo("FONE_CLIENTE")},
      {"municipio.uf", 15, 83, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 15, 92, f.Inscricao},
      {"municipio.hora", 15, 123, f.Hora},
  };
}

// Same product cells as edition sorvane's minus the classification. The columns after the
// description shift right to 68 through 134.
TTabela tossin::Produto(const TFontesProduto& f) {
  return {
      {"produto.codigo", 0, 6, Valor("CODIGO_PRODUTO", "#######"), 7, f.Ajuste},
      {"produto.descricao", 0, 16, f.Descricao},
      {"produto.quantidade", 0, 68, f.Quantidade, 7, f.Ajuste},
      {"produto.cst", 0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 82, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 91, f.Peso, 7, f.Ajuste},
      {"produto.unitario", 0, 104, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, f.Ajuste},
      {"produto.total", 0, 122, f.Total, 10, f.Ajuste},
      {"produto.aliquota", 0, 134, f.Aliquota},
  };
}

// The totals are written out here rather than taken from `Totais`, because this form's columns
// (21, 46, 75, 101, 126) differ from the shared ones. The plate's pitch is the caller's
// `estiloPlaca` instead of a fixed Comp12.
TTabela tossin::Caixas(const TFontesFamilia& f, int estiloPlaca) {
  return Junta({
      {
          {"totais.base_icms", 43, 21, Valor("BASE_ICMS", MascaraDinheiro)},
          {"totais.icms", 43, 46, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
          {"totais.base_st", 43, 75, f.BaseIcmsSubstituicao},
          {"totais.icms_st", 43, 101, f.IcmsSubstituicao},
          {"totais.produtos", 43, 126, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
          {"totais.frete", 45, 21, f.Frete},
          {"totais.seguro", 45, 46, Literal("0,00")},
          {"totais.despesas", 45, 75, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
          {"totais.ipi", 45, 101, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
          {"totais.nota", 45, 126, Valor("VALOR_TOTAL", MascaraDinheiro)},
      },
      Transportadora({.Linha = 48,
                      .Nome = 5,
                      .Frete = 89,
                      .Placa = 92,
                      .Documento = 120,
                      .Rua = 5,
                      .Cidade = 74,
                      .Uf = 102,
                      .Inscricao = 120},
                     Campo("CGC_TRANSPORTADORA"), estiloPlaca),
      Volumes(52, 11, 32, 100, 120, f, f.LarguraPeso),
  });
}

std::vector<TAlteracao> ruvet::Numero() { return {Para("marca", 2, 85), Para("numero", 2)}; }

// Rows move up from tossin's 8, 11, 13 and 15. Within each block, some cells take the next line:
// the customer's name goes to 10 but the document to 11 at column 88. The street goes to 12, the
// postcode to 13. The city goes to 14, the state to 15.
std::vector<TAlteracao> ruvet::Cabeca() {
  return {Para("natureza.cfop", 7, 47),      Para("natureza", 7),         Para("cliente.nome", 10),
          Para("cliente.documento", 11, 88), Para("endereco.rua", 12),    Para("endereco.cep", 13, 103),
          Para("municipio.cidade", 14),      Para("municipio.uf", 15, 81)};
}

std::vector<TAlteracao> ruvet::Produto() {
  return {Para("produto.quantidade", 0, 72), Para("produto.cst", 0, 83),    Para("produto.unidade", 0, 87),
          Para("produto.unitario", 0, 100),  Para("produto.total", 0, 118), Para("produto.aliquota", 0, 133)};
}

std::vector<TAlteracao> ruvet::Caixas() {
  return {Desloca("totais", -4),        Para("transportadora.nome", 44),         Para("transportadora.placa", 45, 91),
          Para("transportadora", 45),   Para("endereco_transportadora.rua", 46), Para("endereco_transportadora", 47),
          Desloca("volumes.bruto", -3), Desloca("volumes.liquido", -3),          Desloca("volumes", -4)};
}

// Head rows of the continuous form are 10, 13, 15 and 17 from column 3. The nature keeps the
// family's style, as on edition sorvane's form.
TTabela sorvane_continuo::Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 10, 3, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, f.EstiloNatureza},
      {"natureza.cfop", 10, 55, f.Cfop},
      {"cliente.nome", 13, 3, f.Cliente},
      {"cliente.documento", 13, 104, f.Documento},
      {"cliente.emissao", 13, 150, f.Emissao},
      {"endereco.rua", 15, 3, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 15, 90, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 15, 119, Campo("CEP_CLIENTE")},
      {"endereco.saida", 15, 150, f.Saida},
      {"municipio.cidade", 17, 3, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 17, 64, Campo("FONE_CLIENTE")},
      {"municipio.uf", 17, 93, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 17, 103, f.Inscricao},
      {"municipio.hora", 17, 150, f.Hora},
  };
}

// The quantity is 8 wide here, not 7, and weight, unit price and total each 10.
TTabela sorvane_continuo::Produto(const TFontesProduto& f) {
  return {
      {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, f.Ajuste},
      {"produto.descricao", 0, 14, f.Descricao},
      {"produto.quantidade", 0, 61, f.Quantidade, 8, f.Ajuste},
      {"produto.classificacao", 0, 71, f.Classificacao},
      {"produto.cst", 0, 79, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 89, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 100, f.Peso, 10, f.Ajuste},
      {"produto.unitario", 0, 120, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, f.Ajuste},
      {"produto.total", 0, 140, f.Total, 10, f.Ajuste},
      {"produto.aliquota", 0, 153, f.Aliquota},
  };
}

// When the family sets no weight width (0), 10 is used. For example, a gross weight at column 125
// is right-aligned in 10 columns.
TTabela sorvane_continuo::Caixas(const TFontesFamilia& f) {
  return Junta({
      Totais(57, 59, f),
      Transportadora({.Linha = 63,
                      .Nome = 3,
                      .Frete = 99,
                      .Placa = 107,
                      .Documento = 133,
                      .Rua = 3,
                      .Cidade = 96,
                      .Uf = 126,
                      .Inscricao = 133},
                     Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
      Volumes(67, 11, 23, 125, 149, f, f.LarguraPeso ? f.LarguraPeso : 10),
  });
}

// The function-local static is built once, on the first call, and returned by reference, so every
// caller shares the same object. The running total prints at column 10 under the mask
// "##,###,##0.00" as the page's outgoing and incoming carry, and is always carried.
const TTransporte& sorvane_continuo::Transporte() {
  static const TTransporte transporte{.ColunaSaida = 10,
                                      .ColunaEntrada = 10,
                                      .MascaraSaida = QStringLiteral("##,###,##0.00"),
                                      .MascaraEntrada = QStringLiteral("##,###,##0.00"),
                                      .TextoSaida = QStringLiteral("A TRANSPORTAR....           "),
                                      .TextoEntrada = QStringLiteral("DE TRANSPORTE....           "),
                                      .Saida = TTransportaQuando::Sempre,
                                      .Entrada = TTransportaQuando::Sempre};
  return transporte;
}

// The quantity's box starts left of its text, the weights' boxes right of theirs.
TTabela sorvane_continuo::Riscados() {
  // The foot is built with empty sources because the strike-outs only need its cells' positions.
  // `Desloca(name, 0, n)` moves by columns: the quantity's strike goes 6 columns left of its cell
  // at 11, the gross weight's 3 right of 125, the net's 2 right of 149.
  return Alterada(
      RiscadosDoRodape(sorvane_continuo::Caixas({})),
      {Desloca("volumes.quantidade", 0, -6), Desloca("volumes.bruto", 0, 3), Desloca("volumes.liquido", 0, 2)});
}

// Each head block moves up one line: the continuous form's 10, 13, 15 and 17 become 9, 12, 14 and
// 16.
std::vector<TAlteracao> kelmo::Cabeca() {
  return {Desloca("natureza", -1), Desloca("cliente", -1), Desloca("endereco", -1), Desloca("municipio", -1)};
}

// The whole foot moves up five lines: totals 57 and 59 become 52 and 54, the carrier 63 becomes
// 58, the volumes 67 become 62.
std::vector<TAlteracao> kelmo::Caixas() {
  return {Desloca("totais", -5), Desloca("transportadora", -5), Desloca("endereco_transportadora", -5),
          Desloca("volumes", -5)};
}

// Kelmo's moves are applied to the continuous foot before striking, so the strike-outs fall on
// kelmo's boxes, not on the continuous form's.
TTabela kelmo::Riscados(int larguraVolumes) {
  return RiscadosDoRodape(Alterada(sorvane_continuo::Caixas({}), kelmo::Caixas()), larguraVolumes);
}

std::vector<TAlteracao> pardel::Cabeca() {
  return {Troca("natureza.descricao", {"natureza.descricao", 9, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0,
                                       TAjuste::Nenhum, rdprint::Comp20}),
          Para("natureza.cfop", 9, 48),
          Desloca("endereco", 1),
          Para("municipio.fone", 19, 66),
          Para("municipio.uf", 19, 95),
          Desloca("municipio", 2)};
}

std::vector<TAlteracao> pardel::Produto() {
  return {Para("produto.codigo", 0, 1),         Para("produto.descricao", 0, 10), Para("produto.quantidade", 0, 53),
          Para("produto.classificacao", 0, 64), Para("produto.cst", 0, 70),       Para("produto.unidade", 0, 75),
          Para("produto.peso", 0, 79),          Para("produto.unitario", 0, 88),  Para("produto.total", 0, 110),
          Para("produto.aliquota", 0, 132)};
}

std::vector<TAlteracao> pardel::Caixas() {
  return {Para("totais.base_icms", 53, 18),
          Para("totais.icms", 53, 45),
          Para("totais.base_st", 53, 80),
          Para("totais.icms_st", 53, 110),
          Para("totais.produtos", 53),
          Para("totais.seguro", 56, 45),
          Para("totais.despesas", 56, 80),
          Para("totais.ipi", 56, 110),
          Desloca("totais", -3),
          Para("transportadora.frete", 60, 92),
          Para("transportadora.placa", 60, 98),
          Desloca("transportadora", -3),
          Para("endereco_transportadora.cidade", 62, 80),
          Para("endereco_transportadora.uf", 62, 119),
          Para("endereco_transportadora.inscricao", 62, 133),
          Desloca("endereco_transportadora", -3),
          Para("volumes.bruto", 65, 117),
          Para("volumes.liquido", 65, 145),
          Desloca("volumes", -2)};
}

// The name's box starts a column left of its text, the quantity's six.
TTabela pardel::Riscados() {
  // Pardel's foot moves are applied before striking, as for kelmo, and `RiscadosDoRodape` keeps
  // its default width of 8 for the volumes.
  return Alterada(RiscadosDoRodape(Alterada(sorvane_continuo::Caixas({}), pardel::Caixas())),
                  {Desloca("transportadora.nome", 0, -1), Desloca("volumes.quantidade", 0, -6)});
}

}  // namespace talvo
