// The items of the carry-over forms, run on over as many pages as they take.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

namespace {

using TObservacaoProduto = TAreaTransportada::TObservacaoProduto;

// The rows of the product's observation: none, one, or two when it is longer than the first.
QStringList LinhasObservacao(const TObservacaoProduto& forma, db::TQuery& itens) {
  const db::TField& campo = itens.FieldByName("OBSERVACAO");
  if (campo.IsNull()) return {};
  const QString texto = campo.AsString();
  QStringList linhas{rtl::Copy(texto, 1, forma.Primeira)};
  if (texto.length() > forma.Primeira) linhas << rtl::Copy(texto, forma.Primeira + 1, forma.Segunda);
  if (forma.SemAcentos)
    for (QString& linha : linhas) linha = RemoveAcentosSimbolos(linha);
  return linhas;
}

// One row per item, and one more for a long observation.
int Estimativa(const TAreaTransportada& area, db::TQuery& itens) {
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ++linhas;
    if (area.Observacao && LinhasObservacao(*area.Observacao, itens).size() > 1) ++linhas;
  }
  return linhas;
}

}  // namespace

void ImprimeItensTransportados(TNotaAvulsa& nota) {
  const TAreaTransportada& area = *nota.Edicao.Transporte;
  rdprint::TRDprint& rd = nota.RD;
  db::TQuery& itens = nota.Itens;
  const TTabela& topo = area.TopoContinuacao ? *area.TopoContinuacao : nota.Edicao.Topo;
  TContinuacao c(area.Regra, rd, area.PrimeiraLinha, Estimativa(area, itens), [&] {
    ImprimeTabela(area.Riscos, {nota.Cabecalho, nota});
    rd.NovaPagina();
    ImprimeTabela(topo, {nota.Cabecalho, nota});
  });
  for (itens.First(); !itens.Eof();) {
    ++c.LinhasPagina;
    const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("DESCRICAO").AsString()));
    const bool valores = !area.ComValores || area.ComValores(itens, descricao);
    ImprimeTabela(valores ? area.Celulas : area.CelulasTexto, {itens, nota}, c.Linha);
    if (valores) c.Total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    const int largura = valores ? area.LarguraDescricao : area.LarguraTexto;
    const int fatias = valores ? area.Fatias : area.FatiasTexto;
    ImprimeTexto(rd, "produto.descricao", c.Linha, area.ColunaDescricao, rtl::Copy(descricao, 1, largura));
    for (int k = 1; k < fatias && descricao.length() > k * largura; ++k) {
      // Checked before the row counts, so that a row that goes on to the next page counts there.
      ++c.LinhasItens;
      c.Verifica(true);
      ++c.LinhasPagina;
      ImprimeTexto(rd, "produto.continuacao", c.Linha, area.ColunaDescricao,
                   rtl::Copy(descricao, k * largura + 1, largura));
    }
    if (area.Observacao)
      for (const QString& linha : LinhasObservacao(*area.Observacao, itens)) {
        c.Verifica(true);
        ++c.LinhasPagina;
        ImprimeTexto(rd, "produto.observacao", c.Linha, area.Observacao->Coluna, linha, area.Observacao->Estilo);
      }
    itens.Next();
    c.Verifica(!itens.Eof());
  }
  nota.Linha = c.Linha;
}

}  // namespace talvo::avulsa
