/*
 * Builds the marvosk plant's form as tables of named cells, each with a name, line, column and
 * source, and optionally a width, a fill and a pitch. Cabeca, Caixas, Itens and Canhoto each
 * return a new table, and a family's own sources come in through TFontesFamilia, TFontesCaixas and
 * TFontesItens. Riscados lists the strike-outs for a continuing sheet with positions and widths of
 * its own, not taken from Caixas. DescricaoDoProduto and QuantidadeOuPeso test PorQuilo on each
 * row, so a product kept by the kilogram prints its quantity beside a shorter description and its
 * weight in the quantity's box.
 */
#include "print/plants/Marvosk.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/ItemUnit.h"
#include "print/common/Masks.h"
#include "print/plants/ContinuedForm.h"

namespace talvo::marvosk {

using enum TAjuste;
using rdprint::Comp17;

// The sources come by value, so replacing Cliente with the first 94 characters of `campoCliente`
// changes only this copy, and the family's own Cliente source is not used here.
TTabela Cabeca(TFontesFamilia f, const QString& campoCliente, int colunaMarca) {
  f.Cliente = Campo(campoCliente, 94);
  // The caller chooses only the mark's column. The number prints in expanded pitch here and again
  // on the stub.
  return {
      {"marca", 6, colunaMarca, Literal("XX")},
      {"numero", 6, 70, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      {"natureza.descricao", 11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, Comp17},
      {"natureza.cfop", 11, 28, f.Cfop, 0, Nenhum, rdprint::Comp20},
      {"cliente.nome", 14, 2, f.Cliente, 0, Nenhum, Comp17},
      {"cliente.documento", 14, 53, f.Documento},
      {"cliente.emissao", 14, 73, f.Emissao},
      {"endereco.rua", 16, 2, Campo("ENDERECO_CLIENTE", 77), 0, Nenhum, Comp17},
      {"endereco.bairro", 16, 49, Campo("BAIRRO_CLIENTE", 23), 0, Nenhum, Comp17},
      {"endereco.cep", 16, 62, Campo("CEP_CLIENTE")},
      {"endereco.saida", 16, 73, f.Saida},
      {"municipio.cidade", 18, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 18, 38, Campo("FONE_CLIENTE"), 0, Nenhum, Comp17},
      {"municipio.uf", 18, 49, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 18, 53, f.Inscricao},
  };
}

// Reads a fixed field through the money mask and fills it with spaces to a width of 10.
TCelula Dinheiro(const QString& nome, int linha, int coluna, const QString& campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro), 10, CompletaEspacos};
}

// Money totals that every family reads the same way use Dinheiro. Products, freight and gross
// weight take the family's sources with the same width of 10. The net weight uses its own "###.00"
// mask. There are no cells for the substitution or insurance boxes.
TTabela Caixas(const TFontesCaixas& f) {
  return {
      Dinheiro("totais.base_icms", 47, 3, "BASE_ICMS"),
      Dinheiro("totais.icms", 47, 20, "IMPOSTO_ICMS"),
      {"totais.produtos", 47, 70, f.Produtos, 10, CompletaEspacos},
      {"totais.frete", 49, 3, f.Frete, 10, CompletaEspacos},
      Dinheiro("totais.despesas", 49, 36, "DESPESAS_ACESSORIAS"),
      Dinheiro("totais.ipi", 49, 50, "VALOR_TOTAL_IPI"),
      Dinheiro("totais.nota", 49, 70, "VALOR_TOTAL"),
      {"transportadora.nome", 52, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 52, 50, Campo("TIPO_FRETE")},
      {"transportadora.placa", 52, 53, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
      {"transportadora.documento", 52, 65, f.DocumentoTransportadora},
      {"endereco_transportadora.rua", 54, 2, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 54, 44, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 54, 63, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 54, 66, f.InscricaoTransportadora},
      {"volumes.quantidade", 56, 6, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 56, 19, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 56, 56, f.Bruto, 10, CompletaEspacos},
      {"volumes.liquido", 56, 70, Valor("PESO_LIQUIDO", "###.00"), 10, CompletaEspacos},
  };
}

TTabela Itens(const TFontesItens& f) {
  using rdprint::Comp12;
  TTabela itens = {{"produto.codigo", 0, 2, f.Codigo, 5, CompletaEspacos, Comp12}};
  // With an empty field no description cell is added, and the remaining columns follow the code
  // directly in the table.
  if (!f.CampoDescricao.isEmpty())
    itens.push_back({"produto.descricao", 0, 8, DescricaoDoProduto(f.CampoDescricao), 0, Nenhum, Comp12});
  // Appended after the code and the optional description, so the table keeps the column order.
  itens.insert(itens.end(),
               {
                   {"produto.natureza", 0, 31, Campo("CODIGO_NATUREZA_OPERACAO", 25), 0, Nenhum, Comp12},
                   {"produto.classificacao", 0, 36, Campo(f.CampoClassificacao, 4), 0, Nenhum, Comp12},
                   {"produto.cst", 0, 40, Campo("CODIGO_SITUACAO_TRIBUTARIA"), 0, Nenhum, Comp12},
                   {"produto.unidade", 0, 44, Campo("CODIGO_UNIDADE_MEDIDA", f.LetrasUnidade), 0, Nenhum, Comp12},
                   {"produto.quantidade", 0, 45, QuantidadeOuPeso(f.CampoPeso), 12, CompletaEspacos, Comp12},
                   {"produto.unitario", 0, 55, Valor("VALOR_UNITARIO", MascaraDinheiro), 9, CompletaEspacos, Comp12},
                   {"produto.total", 0, 65, Valor(f.CampoTotal, MascaraDinheiro), 10, CompletaEspacos, Comp12},
                   {"produto.aliquota", 0, 76, f.Aliquota, f.LarguraAliquota,
                    f.LarguraAliquota ? CompletaEspacos : Nenhum, Comp12},
               });
  return itens;
}

TTabela Canhoto(const QString& campoCliente) {
  return {
      {"canhoto.cliente", 69, 24, Campo(campoCliente, 60), 0, Nenhum, Comp17},
      {"canhoto.valor", 69, 57, Valor("VALOR_TOTAL", "#0.00"), 10, CompletaEspacos},
      {"canhoto.numero", 69, 71, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
  };
}

// Each strike has its own line, column and width here. For example, base_icms is struck from
// column 2 while Caixas prints it at column 3. The list also covers boxes Caixas never fills, such
// as base_st, seguro and volumes.marca.
TTabela Riscados() {
  return talvo::Riscados({
      {"totais.base_icms", 47, 2, 10},
      {"totais.icms", 47, 20, 10},
      {"totais.base_st", 47, 36, 10},
      {"totais.icms_st", 47, 50, 10},
      {"totais.produtos", 47, 67, 10},
      {"totais.frete", 49, 2, 10},
      {"totais.seguro", 49, 20, 10},
      {"totais.despesas", 49, 36, 10},
      {"totais.ipi", 49, 50, 10},
      {"totais.nota", 49, 67, 10},
      {"transportadora.nome", 52, 2, 20},
      {"transportadora.placa", 52, 53, 10},
      {"transportadora.uf", 52, 63, 2},
      {"transportadora.documento", 52, 67, 10},
      {"endereco_transportadora.rua", 54, 2, 20},
      {"endereco_transportadora.cidade", 54, 44, 20},
      {"endereco_transportadora.uf", 54, 63, 2},
      {"endereco_transportadora.inscricao", 54, 67, 10},
      {"volumes.quantidade", 56, 2, 2},
      {"volumes.especie", 56, 15, 10},
      {"volumes.marca", 56, 33, 10},
      {"volumes.numeracao", 56, 44, 10},
      {"volumes.bruto", 56, 57, 10},
      {"volumes.liquido", 56, 71, 10},
  });
}

// The three sources are built once and captured. Each row then picks one: by the kilogram gives
// the first 20 characters, " - " and the masked quantity; otherwise the first 27 characters.
TFonte DescricaoDoProduto(const QString& campo) {
  return [inteira = Campo(campo, 27), curta = Campo(campo, 20), quantidade = Valor("QUANTIDADE", MascaraQuantidade)](
             const TLinhaFonte& l) { return PorQuilo(l) ? curta(l) + " - " + quantidade(l) : inteira(l); };
}

// Both branches use the same "##,###.000" mask, so the box's width of 12 holds whichever one
// prints. Rows kept by the kilogram read `campoPeso`, the others QUANTIDADE.
TFonte QuantidadeOuPeso(const QString& campoPeso) {
  return [peso = Valor(campoPeso, "##,###.000"), quantidade = Valor("QUANTIDADE", "##,###.000")](const TLinhaFonte& l) {
    return PorQuilo(l) ? peso(l) : quantidade(l);
  };
}

}  // namespace talvo::marvosk
