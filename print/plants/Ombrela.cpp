/*
 * Builds the ombrela form's head, foot boxes, strike-outs and receipt stub as tables of named
 * cells. Caixas joins the totals, the carrier from the shared builder and the volumes into one
 * table. Riscados derives its strikes from that table's cells, so a caller passes Caixas' result
 * in. Canhoto and DescricaoComQuantidade take the family's sources for the stub and the item
 * description.
 */
#include "print/plants/Ombrela.h"

#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/ItemUnit.h"
#include "print/common/Masks.h"
#include "print/plants/ContinuedForm.h"

namespace talvo::ombrela {

TTabela Cabeca(const TFontesFamilia& f) {
  return {
      {"natureza.descricao", 8, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, f.EstiloNatureza},
      {"natureza.cfop", 8, 56, f.Cfop},
      {"cliente.nome", 11, 1, f.Cliente},
      {"cliente.documento", 11, 104, f.Documento},
      {"cliente.emissao", 11, 146, f.Emissao},
      {"endereco.rua", 13, 1, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 13, 80, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 13, 124, Campo("CEP_CLIENTE")},
      {"endereco.saida", 13, 146, f.Saida},
      {"municipio.cidade", 15, 1, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 15, 66, Campo("FONE_CLIENTE")},
      {"municipio.uf", 15, 97, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 15, 106, f.Inscricao},
  };
}

// Junta combines three tables into one, in this order: totals, carrier, volumes. The carrier's
// document pitch is Comp12.
TTabela Caixas(const TFontesCaixas& f) {
  return Junta({
      {
          {"totais.base_icms", 42, 12, Valor("BASE_ICMS", MascaraDinheiro)},
          {"totais.icms", 42, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
          {"totais.base_st", 42, 80, Literal("0,00")},
          {"totais.icms_st", 42, 110, Literal("0,00")},
          {"totais.produtos", 42, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
          {"totais.frete", 44, 12, f.Frete},
          {"totais.seguro", 44, 44, Literal("0,00")},
          {"totais.despesas", 44, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
          {"totais.ipi", 44, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
          {"totais.nota", 44, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
      },
      Transportadora({.Linha = 47,
                      .Nome = 1,
                      .Frete = 94,
                      .Placa = 102,
                      .Documento = 128,
                      .Rua = 1,
                      .Cidade = 82,
                      .Uf = 120,
                      .Inscricao = 128},
                     f.DocumentoTransportadora, rdprint::Comp12),
      {
          {"volumes.quantidade", 51, 5, f.Volumes},
          {"volumes.especie", 51, 20, Campo("ESPECIE_VOLUMES")},
          {"volumes.bruto", 51, 116, Valor("PESO_BRUTO", f.MascaraPeso)},
          {"volumes.liquido", 51, 142, Valor("PESO_LIQUIDO", f.MascaraPeso)},
      },
  });
}

// The strikes are placed over the cells of `caixas`, so they follow wherever that table puts its
// boxes.
TTabela Riscados(const TTabela& caixas) {
  // Starts from the shared widths of the totals and appends widths for the carrier and volume
  // boxes.
  TLarguras larguras = LargurasTotais();
  larguras.insert(larguras.end(), {
                                      {"transportadora.nome", 16},
                                      {"transportadora.frete", 2},
                                      {"transportadora.placa", 8},
                                      {"transportadora.documento", 8},
                                      {"endereco_transportadora.rua", 16},
                                      {"endereco_transportadora.cidade", 16},
                                      {"endereco_transportadora.uf", 3},
                                      {"endereco_transportadora.inscricao", 9},
                                      {"volumes.quantidade", 3},
                                      {"volumes.especie", 5},
                                      {"volumes.bruto", 7},
                                      {"volumes.liquido", 7},
                                  });
  // RiscadosSobre names each strike under "riscos", which is why the shifts use
  // "riscos.transportadora.nome". Each shift moves the strike 0 lines and 1 column.
  return Alterada(RiscadosSobre(caixas, larguras, "riscos"),
                  {Desloca("riscos.transportadora.nome", 0, 1), Desloca("riscos.endereco_transportadora.rua", 0, 1)});
}

// The customer and the number come from the family. The total is prefixed with "Valor Total: ",
// and the number prints in expanded pitch.
TTabela Canhoto(TFonte cliente, TFonte numero) {
  return {
      {"canhoto.cliente", 63, 40, cliente},
      {"canhoto.valor", 63, 105, Prefixo("Valor Total: ", Valor("VALOR_TOTAL", MascaraDinheiro))},
      {"canhoto.numero", 63, 144, numero, 0, TAjuste::Nenhum, rdprint::Expandido},
  };
}

// Both branches start from the same 40 characters. A row by the kilogram then adds " - " and the
// quantity, so its text can run past 40.
TFonte DescricaoComQuantidade(const QString& campo) {
  return [descricao = Campo(campo, 40), quantidade = Valor("QUANTIDADE", MascaraQuantidade)](const TLinhaFonte& l) {
    return PorQuilo(l) ? descricao(l) + " - " + quantidade(l) : descricao(l);
  };
}

}  // namespace talvo::ombrela
