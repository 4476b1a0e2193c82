/*
 * Builds the quelbra form's head, item columns, totals, carrier boxes and strike-outs. Some cells
 * exist in two layouts, "ipi" and "simples", through ColunasPelaChave chosen by a condition.
 * TotaisPelaChave rebuilds Totais' IPI-dependent cells that way, reusing their sources.
 * IcmsSubstituido reads two record fields for a per-row decision. Riscados always strikes the
 * totals and adds carrier strikes only when given boxes.
 */
#include "print/plants/Quelbra.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/ColumnSwitch.h"
#include "print/common/IcmsNotes.h"
#include "print/common/Masks.h"
#include "print/plants/ContinuedForm.h"

#include <algorithm>

namespace talvo::quelbra {

using enum TAjuste;

// Any number cell on this form prints NumeroDocumento in expanded pitch at the position given.
TCelula Numero(const QString& nome, int linha, int coluna) {
  return {nome, linha, coluna, NumeroDocumento(), 0, Nenhum, rdprint::Expandido};
}

// Quando wraps the mark, so "XX" prints only where `comMarca` holds.
TTabela Cabeca(const TFontesFamilia& f, const TCondicao& comMarca) {
  return {
      {"marca", 8, 105, Quando(comMarca, Literal("XX"))},
      {"natureza.descricao", 14, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
      {"natureza.cfop", 14, 48, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 17, 5, f.Cliente},
      {"cliente.documento", 17, 115, f.Documento},
      {"cliente.emissao", 17, 150, f.Emissao},
      {"endereco.rua", 19, 5, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 19, 85, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 19, 128, Campo("CEP_CLIENTE")},
      {"endereco.saida", 19, 150, f.Saida},
      {"municipio.cidade", 21, 5, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 21, 70, Campo("FONE_CLIENTE")},
      {"municipio.uf", 21, 98, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 21, 120, f.Inscricao},
  };
}

// Each entry gives two columns, for the layouts named "ipi" and "simples" in the order passed,
// chosen by `comIpi`. The IPI rate and value have 0 as their second column.
TTabela ColunasItem(const TCamposItem& c, const TCondicao& comIpi) {
  return ColunasPelaChave(
      {
          {"peso", 70, 77, Valor(c.Peso, "#,###,###.000"), 12, CompletaEspacos},
          {"cst", 86, 92, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
          {"unidade", 92, 97, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
          {"quantidade", 95, 105, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
          {"unitario", 103, 121, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
          {"total", 127, 147, Valor(c.Total, MascaraDinheiro), 10, CompletaEspacos},
          {"icms", 142, 159, Valor(c.Icms, "##0.00")},
          {"aliquota_ipi", 148, 0, Valor(c.AliquotaIpi, "##0.00")},
          {"valor_ipi", 154, 0, Valor(c.ValorIpi, "##0.00"), 8, AlinhaDireita},
      },
      comIpi, "ipi", "simples");
}

// Reads the substitution base and the company code from the row's record as floats, and passes
// them to IcmsSubstituidoForaDoRamo.
bool IcmsSubstituido(const TLinhaFonte& l) {
  return IcmsSubstituidoForaDoRamo(l.Registro.FieldByName("BASE_ICMS_SUBSTITUICAO").AsFloat(),
                                   l.Registro.FieldByName("CODIGO_EMPRESA").AsFloat());
}

// Base, ICMS and freight are the family's sources. The substitution amounts are read from the
// record. Insurance is always "0,00".
TTabela Totais(const TFontesTotais& f) {
  return {
      {"totais.base_icms", 45, 26, f.BaseIcms},
      {"totais.icms", 45, 60, f.Icms},
      {"totais.base_st", 45, 90, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {"totais.icms_st", 45, 120, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {"totais.produtos", 45, 148, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 47, 26, f.Frete},
      {"totais.seguro", 47, 60, Literal("0,00")},
      {"totais.despesas", 47, 90, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 47, 120, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 47, 148, Valor("VALOR_TOTAL", MascaraDinheiro)},
  };
}

TTabela TotaisPelaChave(const TFontesTotais& f, const TCondicao& comIpi) {
  const TTabela totais = Totais(f);
  // Takes a source straight from the Totais table, so the keyed cells print exactly what the fixed
  // ones read. The name must be one of that table's cells.
  const auto fonte = [&](const QString& nome) {
    return std::find_if(totais.begin(), totais.end(), [&](const TCelula& c) { return c.Nome == nome; })->Fonte;
  };
  return Junta({Alterada(totais, {Para("totais.base_st", 45, 85), Sem("totais.icms_st"),
                                  Para("totais.despesas", 47, 85), Sem("totais.ipi")}),
                ColunasPelaChave({{"icms_st", 116, 120, fonte("totais.icms_st"), 0, Nenhum, 45},
                                  {"total_ipi", 116, 120, fonte("totais.ipi"), 0, Nenhum, 47}},
                                 comIpi, "ipi", "simples")});
}

// Only the species and net weight are the family's. The other carrier and volume cells read fixed
// fields, with placa in Comp12 and gross weight masked "###.000".
TTabela Caixas(const TFontesCaixas& f) {
  return {
      {"transportadora.nome", 50, 9, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 50, 94, Campo("TIPO_FRETE")},
      {"transportadora.placa", 50, 103, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
      {"transportadora.documento", 50, 138, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 52, 9, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 52, 79, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 52, 122, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 52, 138, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 54, 20, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 54, 34, f.Especie},
      {"volumes.bruto", 54, 130, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 54, 152, f.Liquido},
  };
}

// Totals strikes are always placed over Totais built from empty sources. The carrier's strikes
// come only from a non-empty `caixas`, so an empty table yields the totals' strikes alone.
TTabela Riscados(const TTabela& caixas) {
  TTabela riscados = RiscadosSobre(Totais({}), LargurasTotais(), "riscos");
  if (!caixas.empty()) {
    const TTabela transportadora = RiscadosSobre(caixas, LargurasTransportadora(), "riscos");
    // Appended after the totals, all under the same "riscos" name.
    riscados.insert(riscados.end(), transportadora.begin(), transportadora.end());
  }
  return riscados;
}

}  // namespace talvo::quelbra
