/*
 * Lays out the invoice tax blocks. The ICMS summary rows go through cell tables, one line per
 * query row, while the NCM legend and the tax price list write straight to the print component.
 * Both legend overloads share one walk that differs only in how a slot maps to a column.
 */
#include "print/common/TaxBlocks.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/Masks.h"

#include <functional>

namespace talvo {

TTabela CelulasResumo(int natureza, int base, int observacao, int imposto, int aliquota) {
  return {{"resumo.natureza", 0, natureza, Campo("CODIGO_NATUREZA_OPERACAO"), 7, TAjuste::AlinhaDireita},
          {"resumo.base", 0, base, Valor("BASE_CALCULO", MascaraResumo), 12, TAjuste::AlinhaDireita},
          {"resumo.observacao", 0, observacao, Campo("OBSERVACAO"), 22, TAjuste::AlinhaEsquerda},
          {"resumo.imposto", 0, imposto, Valor("IMPOSTO_DEBITADO", MascaraResumo), 12, TAjuste::AlinhaDireita},
          {"resumo.aliquota", 0, aliquota, Valor("ALIQUOTA", "##0.00")}};
}

TTabela CelulasResumoMenos(TTabela linha, const TMontante& base, const TMontante& imposto) {
  // The amount is read again for each row: the cell formats the field minus what the montante
  // returns for that same row. This replaces the cell's source, and cells with other names are
  // left as they were.
  const auto menos = [](const char* campo, const TMontante& tira) -> TFonte {
    return [campo, tira](const TLinhaFonte& l) {
      return rtl::FormatFloat(MascaraResumo, l.Registro.FieldByName(campo).AsFloat() - tira(l));
    };
  };
  for (TCelula& celula : linha) {
    if (celula.Nome == u"resumo.base") celula.Fonte = menos("BASE_CALCULO", base);
    if (celula.Nome == u"resumo.imposto") celula.Fonte = menos("IMPOSTO_DEBITADO", imposto);
  }
  return linha;
}

void ImprimeResumoICMS(db::TQuery& linhas, const TResumoICMS& resumo, const TLinhaFonte& fonte, int linha, int coluna) {
  // An empty query prints nothing, unless TituloSemLinhas asks for the heading alone.
  if (linhas.IsEmpty() && !resumo.TituloSemLinhas) return;
  if (resumo.Titulo) ImprimeTexto(fonte.Documento.RD, QStringLiteral("resumo"), linha, coluna, resumo.TextoTitulo);
  int atual = linha + resumo.PrimeiraLinha;
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    ImprimeTabela(resumo.Linha, {linhas, fonte.Documento}, atual++, coluna);
}

namespace {

void Legenda(db::TQuery& codigos, rdprint::TRDprint& rd, int linha, int maximo, int porLinha,
             const std::function<int(int)>& coluna, int estilo = 0) {
  int n = 0;
  const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("ncm"));
  // Slot n goes to line linha + n / porLinha, at the column of slot n % porLinha. With four to a
  // line, the sixth code (n = 5) lands one line down in the second slot. The walk stops after
  // maximo rows.
  for (codigos.First(); !codigos.Eof() && n < maximo; codigos.Next(), ++n)
    rd.ImpF(linha + n / porLinha, coluna(n % porLinha),
            codigos.FieldByName("Codigo_Classificacao").AsString() + '-' +
                codigos.FieldByName("Classificacao_Fiscal").AsString(),
            estilo);
}

}  // namespace

void ImprimeLegendaNcm(db::TQuery& codigos, rdprint::TRDprint& rd, int linha, int coluna, int passo, int maximo,
                       int porLinha, int estilo) {
  Legenda(
      codigos, rd, linha, maximo, porLinha, [=](int i) { return coluna + passo * i; }, estilo);
}

void ImprimeLegendaNcm(db::TQuery& codigos, rdprint::TRDprint& rd, int linha, const std::array<int, 4>& colunas) {
  Legenda(codigos, rd, linha, MaximoLegendaNcm, 4, [&](int i) { return colunas[i]; });
}

void ImprimePautaFiscal(const std::vector<TEntradaPauta>& entradas, const TPautaFiscal& pauta, rdprint::TRDprint& rd,
                        int linha, int coluna) {
  for (int n = 0; n < int(entradas.size()) && n < pauta.Maximo; ++n) {
    if (n == 0) {
      rd.Imp(linha, coluna, "Pauta Fiscal:");
      rd.Imp(linha + 1, coluna, "Produto   Valor Pauta");
    }
    // Only the first entry sits right under the heading; every later one shares the next line,
    // Passo columns further per index. With Passo 24 and column 2, entry 2 is at line linha + 3,
    // column 50.
    const int linhaEntrada = n == 0 ? linha + 2 : linha + 3;
    const int c = coluna + pauta.Passo * n;
    rd.Imp(linhaEntrada, c, AlinhaDireita(entradas[n].Produto, 7));
    rd.Imp(linhaEntrada, c + 9, AlinhaDireita(rtl::FormatFloat(MascaraResumo, entradas[n].Preco), 12));
  }
}

}  // namespace talvo
