/*
 * Lays out the caldrix foot (totals, carrier and volumes) as one table in a single pitch given by
 * the caller. The family supplies its own sources for the freight, the carrier's document, the
 * species and the net weight.
 */
#include "print/plants/Caldrix.h"

namespace talvo::caldrix {

TTabela Caixas(const TFontesCaixas& f, int e) {
  const auto dinheiro = [](const char* campo) { return Valor(campo, MascaraDinheiro); };
  // Every cell has no fixed width and no adjustment, and takes the pitch passed in, so one
  // argument sets the pitch of the whole foot.
  const auto celula = [e](const char* nome, int linha, int coluna, TFonte fonte) {
    return TCelula(nome, linha, coluna, std::move(fonte), 0, TAjuste::Nenhum, e);
  };
  // The substitution and insurance boxes always print "0,00". The gross weight keeps the mask
  // "###.000" even where a family reads the net weight its own way, and the carrier's city is cut
  // to 18 characters.
  return {
      celula("totais.base_icms", 41, 8, dinheiro("BASE_ICMS")),
      celula("totais.icms", 41, 24, dinheiro("IMPOSTO_ICMS")),
      celula("totais.base_st", 41, 50, Literal("0,00")),
      celula("totais.icms_st", 41, 70, Literal("0,00")),
      celula("totais.produtos", 41, 82, dinheiro("TOTAL_PRODUTOS")),
      celula("totais.frete", 43, 8, f.Frete),
      celula("totais.seguro", 43, 24, Literal("0,00")),
      celula("totais.despesas", 43, 50, dinheiro("DESPESAS_ACESSORIAS")),
      celula("totais.ipi", 43, 70, dinheiro("VALOR_TOTAL_IPI")),
      celula("totais.nota", 43, 82, dinheiro("VALOR_TOTAL")),
      celula("transportadora.nome", 46, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")),
      celula("transportadora.frete", 46, 56, Campo("TIPO_FRETE")),
      celula("transportadora.placa", 46, 59, Campo("PLACA_VEICULO")),
      celula("transportadora.documento", 46, 75, f.Cnpj),
      celula("endereco_transportadora.rua", 48, 2, Campo("ENDERECO_TRANSPORTADORA")),
      celula("endereco_transportadora.cidade", 48, 48, Campo("CIDADE_TRANSPORTADORA", 18)),
      celula("endereco_transportadora.uf", 48, 71, Campo("UF_TRANSPORTADORA")),
      celula("endereco_transportadora.inscricao", 48, 75, Campo("INSCRICAO_ESTADUAL_TRANSP")),
      celula("volumes.quantidade", 50, 10, Campo("QUANTIDADE_VOLUMES")),
      celula("volumes.especie", 50, 20, f.Especie),
      celula("volumes.bruto", 50, 67, Valor("PESO_BRUTO", "###.000")),
      celula("volumes.liquido", 50, 84, f.Liquido),
  };
}

}  // namespace talvo::caldrix
