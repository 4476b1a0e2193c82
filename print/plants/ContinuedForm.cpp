/*
 * Supplies what the plants' continued pages share: the authorisation notice as a fixed cell,
 * strike-out tables built from listed boxes, and width lists that other forms pair with their own
 * foot cells.
 */
#include "print/plants/ContinuedForm.h"

#include "print/common/ContinuationPage.h"

namespace talvo {

TCelula AvisoDeAutorizacao(const QString& nome, int linha, int coluna, int estilo) {
  return {nome,   linha,
          coluna, Literal(QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")),
          0,      TAjuste::Nenhum,
          estilo};
}

TTabela Riscados(std::initializer_list<TCaixaRiscada> caixas) {
  TTabela t;
  // Each box becomes one cell, in the order given, named with the "riscos." prefix: "totais.icms"
  // becomes "riscos.totais.icms".
  for (const TCaixaRiscada& caixa : caixas)
    t.push_back(Riscado(QStringLiteral("riscos.") + caixa.Nome, caixa.Linha, caixa.Coluna, caixa.Largura));
  return t;
}

const TLarguras& LargurasTotais() {
  // Built once, on first use, by prefixing each name, as in "totais.base_icms", with a width of
  // six for each.
  static const TLarguras larguras = [] {
    TLarguras l;
    for (const char* total :
         {"base_icms", "icms", "base_st", "icms_st", "produtos", "frete", "seguro", "despesas", "ipi", "nota"})
      l.emplace_back(QStringLiteral("totais.") + total, 6);
    return l;
  }();
  return larguras;
}

const TLarguras& LargurasTransportadora() {
  static const TLarguras larguras = {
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
  };
  return larguras;
}

const TLarguras& LargurasTotaisETransportadora() {
  static const TLarguras larguras = [] {
    // A copy of the 10 totals with the 12 carrier and volume widths appended, 22 entries in all.
    TLarguras l = LargurasTotais();
    l.insert(l.end(), LargurasTransportadora().begin(), LargurasTransportadora().end());
    return l;
  }();
  return larguras;
}

}  // namespace talvo
