/*
 * Builds the brantel form's tables as named cells at line and column: the head with its mark and
 * number, the item row from a family's sources, the foot boxes of totals, carrier and volumes, and
 * the receipt stub. The brantelcp and second-company forms are not tables of their own but lists
 * of moves that an edition applies by name to these tables. The item variants apply theirs here,
 * through NaForma, so a family without an optional column gets only the moves for the columns its
 * row has. A continued page's strike-outs lie over the foot boxes, using the shared widths of the
 * totals and the carrier.
 */
#include "print/plants/Brantel.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/common/PrefixedText.h"
#include "print/plants/ContinuedForm.h"

#include <algorithm>

namespace talvo::brantel {

using enum TAjuste;

namespace {

// The moves of a form over the columns the family's row has: the others it leaves empty on every form.
TTabela NaForma(TTabela itens, const std::vector<TAlteracao>& forma) {
  // A move is kept, in the form's order, when its name picks out some cell of the row by Nomeia;
  // the others are dropped before Alterada sees them. A family that gives no classification keeps
  // every move of ItensCP except Para("produto.classificacao", 0, 83).
  std::vector<TAlteracao> presentes;
  for (const TAlteracao& a : forma)
    if (std::any_of(itens.begin(), itens.end(), [&](const TCelula& c) { return Nomeia(a.Nome, c); }))
      presentes.push_back(a);
  return Alterada(std::move(itens), presentes);
}

}  // namespace

// Only the mark's column and the two pitches vary by edition. The family gives the CFOP, customer,
// document, dates, registration and the nature's pitch; the nature prints its first 40 characters,
// and the address and city come from the same fields for every family.
TTabela Cabeca(const TFontesFamilia& f, int estiloNumero, int colunaMarca, int estiloMarca) {
  return {
      {"marca", 4, colunaMarca, Literal("XX"), 0, Nenhum, estiloMarca},
      {"numero", 4, 144, NumeroDocumento(), 0, Nenhum, estiloNumero},
      {"natureza.descricao", 9, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, f.EstiloNatureza},
      {"natureza.cfop", 9, 49, f.Cfop},
      {"cliente.nome", 12, 2, f.Cliente},
      {"cliente.documento", 12, 104, f.Documento},
      {"cliente.emissao", 12, 148, f.Emissao},
      {"endereco.rua", 14, 4, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 14, 90, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 14, 124, Campo("CEP_CLIENTE")},
      {"endereco.saida", 14, 148, f.Saida},
      {"municipio.cidade", 16, 4, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 16, 66, Campo("FONE_CLIENTE")},
      {"municipio.uf", 16, 95, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 16, 106, f.Inscricao},
  };
}

// Unlike fendris, the substitution base, its tax and the insurance print the literal "0,00"
// whatever the family gives. Only the freight, the volume count and the weights' mask come from
// the family, and the plate alone prints in Comp12 pitch.
TTabela Caixas(const TFontesCaixas& f) {
  return {
      {"totais.base_icms", 39, 12, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 39, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 39, 80, Literal("0,00")},
      {"totais.icms_st", 39, 110, Literal("0,00")},
      {"totais.produtos", 39, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 41, 12, f.Frete},
      {"totais.seguro", 41, 44, Literal("0,00")},
      {"totais.despesas", 41, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 41, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 41, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 44, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 44, 98, Campo("TIPO_FRETE")},
      {"transportadora.placa", 44, 102, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"transportadora.documento", 44, 128, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 46, 2, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 46, 82, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 46, 120, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 46, 128, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 48, 12, f.Volumes},
      {"volumes.especie", 48, 20, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 48, 116, Valor("PESO_BRUTO", f.MascaraPeso)},
      {"volumes.liquido", 48, 142, Valor("PESO_LIQUIDO", f.MascaraPeso)},
  };
}

TTabela Riscados(const TTabela& caixas, const QString& bloco) {
  return RiscadosSobre(caixas, LargurasTotaisETransportadora(), bloco);
}

// The code starts at column 2, space-filled to 7 columns.
TCelula Codigo(TFonte fonte) { return {"produto.codigo", 0, 2, std::move(fonte), 7, CompletaEspacos}; }

TTabela Itens(const TFontesItens& f) {
  // Cells are added left to right. The description, classification and the two IPI cells are added
  // only when the family gave a source, so a row has between 8 and 12 cells.
  TTabela itens = {Codigo(f.Codigo)};
  if (f.Descricao) itens.push_back({"produto.descricao", 0, 12, f.Descricao});
  itens.push_back({"produto.peso", 0, 58, f.Peso, f.LarguraPeso, CompletaEspacos});
  if (f.Classificacao) itens.push_back({"produto.classificacao", 0, 70, f.Classificacao});
  // The unit is cut to 3 characters; the quantity, unit price and total are space-filled to 7, 10
  // and 10 columns; the ICMS rate prints with one decimal place.
  itens.insert(itens.end(),
               {
                   {"produto.cst", 0, 75, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
                   {"produto.unidade", 0, 81, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
                   {"produto.quantidade", 0, 87, f.Quantidade, 7, CompletaEspacos},
                   {"produto.unitario", 0, 100, Valor("VALOR_UNITARIO", f.MascaraUnitario), 10, CompletaEspacos},
                   {"produto.total", 0, 120, Valor(f.CampoTotal, MascaraDinheiro), 10, CompletaEspacos},
                   {"produto.aliquota", 0, 136, Valor(f.CampoIcms, "#0.0")},
               });
  if (f.Ipi) itens.push_back({"produto.ipi", 0, 142, f.Ipi});
  if (f.ValorIpi) itens.push_back({"produto.valor_ipi", 0, 150, f.ValorIpi, 8, CompletaEspacos});
  return itens;
}

TTabela ItensCP(const TFontesItens& f) {
  // Every column from the weight on moves right, the weight from 58 to 72 and the total from 120
  // to 145, and both IPI cells are dropped.
  return NaForma(
      Itens(f),
      {Para("produto.peso", 0, 72), Para("produto.classificacao", 0, 83), Para("produto.cst", 0, 88),
       Para("produto.unidade", 0, 94), Para("produto.quantidade", 0, 99), Para("produto.unitario", 0, 119),
       Para("produto.total", 0, 145), Para("produto.aliquota", 0, 156), Sem("produto.ipi"), Sem("produto.valor_ipi")});
}

TTabela ItensQuimica(const TFontesItens& f) {
  // The rate is swapped for one with mask "#0", with no decimals, and the family's IPI cells are
  // removed so that the two appended below stand in their place.
  TTabela itens = NaForma(
      Itens(f), {Para("produto.codigo", 0, 6), Para("produto.descricao", 0, 22), Sem("produto.peso"),
                 Para("produto.classificacao", 0, 63), Para("produto.cst", 0, 67), Para("produto.unidade", 0, 75),
                 Para("produto.quantidade", 0, 82), Para("produto.unitario", 0, 97), Para("produto.total", 0, 112),
                 Troca("produto.aliquota", {"produto.aliquota", 0, 135, Valor(f.CampoIcms, "#0")}), Sem("produto.ipi"),
                 Sem("produto.valor_ipi")});
  // These are appended after NaForma, so this row ends with ALIQUOTA_IPI and VALOR_IPI for every
  // product, whether or not the family had IPI sources.
  itens.insert(itens.end(), {{"produto.ipi", 0, 142, Valor("ALIQUOTA_IPI", "#0")},
                             {"produto.valor_ipi", 0, 150, Valor("VALOR_IPI", MascaraDinheiro)}});
  return itens;
}

TTabela Canhoto(const QString& campoValor) {
  return {
      {"canhoto.cliente", 61, 30, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
      {"canhoto.valor", 61, 95, Prefixado("Valor Total: ", Valor(campoValor, MascaraDinheiro), 200)},
      {"canhoto.numero", 62, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
  };
}

std::vector<TAlteracao> CabecaCP() {
  return {Para("marca", 8, 102),           Desloca("natureza", 5), Desloca("cliente", 5),
          Para("endereco.bairro", 19, 79), Desloca("endereco", 5), Desloca("municipio", 5)};
}

std::vector<TAlteracao> CaixasCP() {
  // Each foot block moves three lines down: the totals from 39 and 41 to 42 and 44, the carrier
  // from 44 to 47, its address from 46 to 49, and the volumes from 48 to 51.
  return {Desloca("totais", 3), Desloca("transportadora", 3), Desloca("endereco_transportadora", 3),
          Desloca("volumes", 3)};
}

std::vector<TAlteracao> CabecaQuimica() {
  return {Para("marca", 4, 108),           Para("natureza.descricao", 9, 5),   Para("natureza.cfop", 9, 50),
          Para("cliente.nome", 12, 5),     Para("cliente.documento", 12, 105), Para("endereco.rua", 14, 5),
          Para("municipio.cidade", 16, 5), Para("municipio.uf", 16, 96)};
}

std::vector<TAlteracao> CaixasQuimica() {
  // Each named box keeps its line and moves two columns right, as the carrier's name from 2 to 4
  // and the net weight from 142 to 144. The carrier's document and registration and the volume
  // count do not move.
  return {Para("transportadora.nome", 44, 4),
          Para("transportadora.frete", 44, 100),
          Para("transportadora.placa", 44, 104),
          Para("endereco_transportadora.rua", 46, 4),
          Para("endereco_transportadora.cidade", 46, 84),
          Para("endereco_transportadora.uf", 46, 122),
          Para("volumes.especie", 48, 22),
          Para("volumes.bruto", 48, 118),
          Para("volumes.liquido", 48, 144)};
}

}  // namespace talvo::brantel
