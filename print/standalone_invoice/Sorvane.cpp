// Edition sorvane: a selection whose highest company is 4 or 5 prints on that plant's form; every other
// one on the edition's own form of 86 lines by 160 columns: the total in words in up to three rows with
// the titles from the line of its last row, twenty body rows from line 33 closed by the CIF freight
// clause, the totals and carrier, the producer line, the ICMS summary with the additional observations
// below it, the NCM legend and a foot line with the customer and the total.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/AmountInWords.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/SorvaneForm.h"
#include "print/standalone_invoice/StandardQueries.h"

#include <algorithm>

namespace talvo::avulsa {

namespace {

using enum TAjuste;

const int LinhaExtenso = 25;
const int MaximoFaturas = 5;

// The nature's code a column further right than on the other documents.
const TTabelaTardia Topo([] {
  return Junta({
      {
          {"numero", 4, 98, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
          {"marca", 6, 98, Literal("XX")},
      },
      Alterada(sorvane::Cabeca(Fontes()), {Para("natureza.cfop", 12, 52)}),
  });
});

const TTabelaTardia Fatura([] { return TTabela(FaturaSorvane(0, 101, 123, 145)); });

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 7, CompletaEspacos},
      Numero("produto.quantidade", 0, 60, "QUANTIDADE", MascaraQuantidade, 7),
      {"produto.classificacao", 0, 70, Campo("Codigo_Classificacao", 4)},
      {"produto.cst", 0, 76, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 97, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 113, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.total", 0, 135, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 149, Valor("ICMS", "#0.0")},
      {"produto.ipi", 0, 155, Valor("IPI", "#0.0")},
  };
});

const TTabelaTardia Rodape([] { return sorvane::Caixas(Fontes()); });

// The total in words on lines 25 to 27; the titles from the line of its last row (25 without words), five
// at most.
void ExtensoEFaturas(TNotaAvulsa& nota) {
  const QStringList fatias =
      FatiasDoExtenso(ExtensoEmMaiusculas(nota.Cabecalho.FieldByName("VALOR_TOTAL").AsFloat()), 80, 3);
  for (int n = 0; n < fatias.size(); ++n)
    ImprimeTexto(nota.RD, QStringLiteral("extenso"), LinhaExtenso + n, 14, fatias[n]);
  const int linha = LinhaExtenso + std::max<int>(0, fatias.size() - 1);
  auto faturas = AbrePorNota(Faturas(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  for (int n = 0; n < MaximoFaturas && !faturas->Eof(); ++n, faturas->Next())
    ImprimeTabela(Fatura, {*faturas, nota}, linha + n);
}

// The summary's rows from line 72, no heading; the additional observations on the line after them, in
// two rows of 70.
TCelula ResumoEObservacoes(int linha, int coluna) {
  return Bloco("resumo", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    const TNotaAvulsa& nota = static_cast<const TNotaAvulsa&>(l.Documento);
    auto resumo = AbrePorNota(ResumoICMS(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
    const TTabela celulas = CelulasResumo(0, 9, 22, 47, 64);
    for (; !resumo->Eof(); resumo->Next()) ImprimeTabela(celulas, {*resumo, nota}, ++linha, coluna);
    ImprimeObservacoesAdicionais(nota, linha + 1, 2, 70, 2);
  });
}

TTabela Inferiores() {
  TTabela t = {LinhaProdutorSorvane(71, 2), ResumoEObservacoes(71, 81), LegendaNcm(77, 84)};
  for (TCelula& c : RodapeClienteSorvane(86, 36, 104)) t.push_back(std::move(c));
  return t;
}

TEdicaoNotaAvulsa Sorvane() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Despacho = DespachoSorvane();
  e.Cabecalho = ComValorIcmsSubstituicao(e.Cabecalho);
  e.Geometria = TGeometria{.Linhas = 86, .Colunas = 160, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  e.Topo = Topo;
  e.Area.LinhaAntes = 32;
  e.Area.Celulas = Item;
  e.Area.ColunaDescricao = 11;
  e.Area.LarguraObservacao = 143;
  e.Area.LarguraCorpo = 150;
  e.Area.ColunaObservacao = 11;
  e.Area.ColunaContinuacao = 11;
  e.Corpo = [](TNotaAvulsa& nota) {
    ExtensoEFaturas(nota);
    ImprimeAreaItens(nota);
  };
  e.Rodape = Rodape;
  e.Inferiores = Inferiores();
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvane(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Sorvane();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(75, ex_impressao_nota_avulsa_sorvane, talvo::ImprimeNotaAvulsaSorvane, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Sorvane()));
