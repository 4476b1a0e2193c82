/*
 * Builds the pieces the sorvane editions share: the tossin form's head and item cells, the header
 * query with the ICMS substitution value, the dispatch that hands companies 4 and 5 to their own
 * routines, and the producer line. It also builds the customer foot line, the title rows and the
 * stub row. The producer name is taken from the sorvane_tossin edition settings for listed plants
 * and from the company's legal name otherwise.
 */
#include "print/standalone_invoice/SorvaneForm.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionSettings.h"
#include "print/common/PrefixedText.h"
#include "print/standalone_invoice/Editions.h"

#include <algorithm>

namespace talvo::avulsa {

namespace {

// With no SIF, the observations start at the note's current line instead of the block's line.
// Otherwise the producer text wraps at 48 columns into at most three rows, and the observations
// continue from the line ImprimePedacos returns.
void ProdutorEObservacoes(const TLinhaFonte& l, int linha, int coluna) {
  const TNotaAvulsa& nota = static_cast<const TNotaAvulsa&>(l.Documento);
  db::TQuery& cabecalho = nota.Cabecalho;
  const db::TField& sif = cabecalho.FieldByName("SIF");
  if (sif.IsNull()) {
    linha = nota.Linha;
  } else {
    // A plant whose name the edition settings lack prints no producer line.
    const QString produtor = ProdutorSorvane(cabecalho);
    // An empty name leaves linha at the block's own line, so the observations take the producer's
    // place.
    if (!produtor.isEmpty())
      linha = ImprimePedacos(nota.RD, JuntaLinhas("MERCADORIA PRODUZIDA POR " + produtor + " SIF " + sif.AsString()),
                             linha, coluna, 48, 3);
  }
  ImprimeObservacoesAdicionais(nota, linha, coluna, 48);
}

}  // namespace

// The marker and the number, in Comp12, are put ahead of the tossin head's own cells.
TTabela TopoTossin() {
  return Junta({
      {
          {"marca", 3, 87, Literal("XX")},
          {"numero", 3, 120, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
      },
      tossin::Cabeca(Fontes()),
  });
}

TTabela ProdutoTossin() {
  return {
      {"produto.codigo", 0, 6, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero("produto.quantidade", 0, 68, "QUANTIDADE", MascaraQuantidade, 7),
      {"produto.cst", 0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 82, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 91, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 104, "VALOR_UNITARIO", "###,###,##0.0000", 12),
      Numero("produto.total", 0, 122, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 134, Valor("ICMS", "#0.0")},
  };
}

// Drops IMPOSTO_ICMS_SUBSTITUICAO and adds VALOR_ICMS_SUBSTITUICAO, computed per note by the
// TALVO_FIS function from the note's sequence.
TTextoSql ComValorIcmsSubstituicao(TTextoSql cabecalho) {
  cabecalho = SemColunas(cabecalho, {"IMPOSTO_ICMS_SUBSTITUICAO"});
  return ComColuna(cabecalho,
                   {"VALOR_ICMS_SUBSTITUICAO", "TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                   "BASE_ICMS_SUBSTITUICAO");
}

// Dispatches on the highest company in the selection: 4 goes to the tossin routine and 5 to the
// ruvet one.
TDespachoEmpresa<rtl::TComponent*, rdprint::TRDprint*> DespachoSorvane() {
  return {EmpresaMaisAltaDaSelecao, {{4, ImprimeNotaAvulsaSorvaneTossin}, {5, ImprimeNotaAvulsaSorvaneRuvet}}};
}

// With plants {2, 6}, company 6 reads setting "ProdutorEmpresa6", while company 3 prints
// RAZAO_SOCIAL_EMPRESA.
QString ProdutorSorvane(db::TQuery& cabecalho, const std::vector<int>& plantas) {
  const int empresa = cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger();
  if (std::find(plantas.begin(), plantas.end(), empresa) != plantas.end())
    return TextoDaEdicao("sorvane_tossin", QStringLiteral("ProdutorEmpresa%1").arg(empresa));
  return cabecalho.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
}

// The list is moved into the lambda, so each cell keeps its own copy.
TCelula LinhaProdutorSorvane(int linha, int coluna, std::vector<int> plantas) {
  return Bloco("produtor", linha, coluna, [plantas = std::move(plantas)](const TLinhaFonte& l, int linha, int coluna) {
    db::TQuery& cabecalho = l.Documento.Cabecalho;
    const db::TField& sif = cabecalho.FieldByName("SIF");
    // Company 15 and notes without a SIF get no producer line at all.
    if (sif.IsNull() || cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger() == 15) return;
    l.Documento.RD.Imp(linha, coluna,
                       "MERCADORIA PRODUZIDA POR " + ProdutorSorvane(cabecalho, plantas) + " SIF " + sif.AsString());
  });
}

TTabela RodapeClienteSorvane(int linha, int cliente, int valor) {
  return {{"rodape.cliente", linha, cliente, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
          {"rodape.valor", linha, valor, Prefixado("Valor Total: ", Valor("VALOR_TOTAL", MascaraDinheiro), 200)}};
}

TTabela FaturaSorvane(int linha, int numero, int vencimento, int valor) {
  return {{"fatura.numero", linha, numero, Campo("numero_titulo")},
          {"fatura.vencimento", linha, vencimento, Data("data_vencimento")},
          {"fatura.valor", linha, valor, Valor("VALOR", MascaraDinheiro), 10, TAjuste::AlinhaDireita}};
}

TCelula ProducaoSorvane(int linha, int coluna) { return Bloco("producao", linha, coluna, ProdutorEObservacoes); }

// Fixed columns: the issue date at 20, the customer at 36, the total at 90 and the number at 118.
TTabela CanhotoSorvane(int linha) {
  return {
      {"canhoto.emissao", linha, 20, Data("DATA_EMISSAO")},
      {"canhoto.cliente", linha, 36, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 52)},
      {"canhoto.valor", linha, 90, Prefixado("Valor Total: ", Valor("VALOR_TOTAL", MascaraDinheiro), 200)},
      {"canhoto.numero", linha, 118, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
  };
}

}  // namespace talvo::avulsa
