/*
 * Prints each outgoing invoice on a continuous form. ImprimeNotaContinua hands CicloNotaSaida a
 * per-invoice routine that prints the page table, the amount in words and the installments. It
 * then sets up a TAreaItens whose page break starts a new page and reruns the page table. Items,
 * observation slices and the freight line each ask that area for their line, so any of them can
 * push the invoice onto another page. The foot and lower tables print after them, on the last page
 * reached.
 */
#include "print/outgoing_invoice/ContinuousFrame.h"

#include "core/Extenso.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/AmountInWords.h"
#include "print/common/CifFreight.h"

namespace talvo::saida {

namespace {

double Campo(db::TQuery& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }

// The words are working text of the host form's field, which is left blank.
void ImprimeExtenso(TNotaImpressa& nota, const TExtensoContinuo& extenso) {
  if (!extenso.Imprime) return;
  TExtenso palavras;
  palavras.SetValue(Campo(nota.Cabecalho, "valor_total"));
  // Each slice goes on the next line, because the counter is incremented before the slice prints,
  // so the first words land on LinhaAntes + 1.
  int linha = extenso.LinhaAntes;
  for (const QString& fatia : FatiasDoExtenso(rtl::UpperCase(palavras.Text()), extenso.Largura))
    ImprimeTexto(nota.RD, QStringLiteral("extenso"), ++linha, extenso.Coluna, fatia);
  nota.Form.EditExtenso1->Text.clear();
}

// The lines of the item area, each taking a line of the page; the struck-out boxes go before the
// carried-out line, which a box on its line leaves readable.
struct TAreaItens {
  TAreaItens(TNotaImpressa& nota, const TAreaDoFormulario& area, std::function<void()> cabecalho)
      : Quebra{area.Capacidade, area.LinhaAntes + 1, 0, true},
        Paginas(&nota.RD, area.Transporte, area.LinhaAntes + 1, [&nota, cabecalho = std::move(cabecalho)] {
          nota.RD.NovaPagina();
          cabecalho();
        }) {
    Paginas.AntesDaSaida = [&nota, &area] { ImprimeTabela(area.Riscados, {nota.Cabecalho, nota}); };
  }
  int Proxima() { return Paginas.Proxima(Quebra); }

  const TQuebraAntes Quebra;
  TPaginaCorrida Paginas;
};

// The rows of every kind, each on the next line of the area; products and descriptions carry their
// totals from page to page.
void ImprimeItens(TNotaImpressa& nota, const TEdicaoContinua& edicao, TAreaItens& area) {
  TLinhasDeTexto textos = edicao.Textos;
  textos.Corpo.Proxima = [&area] { return area.Proxima(); };
  ItensDoModelo(nota);
  db::TQuery& item = *nota.Form.Q_Item_Nota;
  // Continues from wherever ItensDoModelo leaves Q_Item_Nota; every row takes a line, but a row
  // with no product code and a body observation adds nothing to the carried total.
  for (; !item.Eof(); item.Next()) {
    nota.Linha = area.Proxima();
    ImprimeItemComTextos(nota, textos);
    if (item.FieldByName("codigo_produto").IsNull() && !item.FieldByName("observacao_corpo").IsNull()) continue;
    area.Paginas.Total += Campo(item, "TOTAL_ITEM");
  }
}

// Every slice of every observation is printed.
void ImprimeObservacoes(TNotaImpressa& nota, const TEdicaoContinua& edicao, TAreaItens& area) {
  db::TQuery& observacao = AbreObservacoes(nota);
  for (observacao.First(); !observacao.Eof(); observacao.Next()) {
    QString resto = JuntaLinhas(observacao.FieldByName("OBSERVACAO").AsString());
    // With width 143, a 300-character text becomes slices of 143, 143 and 14; a remainder of
    // spaces only is dropped without taking a line.
    while (!resto.trimmed().isEmpty()) {
      const int linha = area.Proxima();
      ImprimeTexto(nota.RD, QStringLiteral("fiscais"), linha, edicao.ColunaObservacao,
                   resto.left(edicao.LarguraObservacao));
      resto.remove(0, edicao.LarguraObservacao);
    }
  }
}

TNotaImpressa ImprimeNota(const TEdicaoContinua& edicao, host::TF_Nota_Faturada& form, rdprint::TRDprint& rd) {
  db::TQuery& cabecalho = *form.Q_Imprime_Nota;
  // The last member is true when SITUACAO is "I", and the numbering rule runs on the note before
  // anything prints.
  TNotaImpressa nota{{rd, cabecalho}, form, edicao, cabecalho.FieldByName("SITUACAO").AsString() == "I"};
  edicao.Numeracao(nota);
  const auto pagina = [&] { ImprimeTabela(edicao.Pagina, {cabecalho, nota}); };
  pagina();
  ImprimeExtenso(nota, edicao.Extenso);
  AbreFatura(nota);
  edicao.ImprimeParcelas(nota);
  TAreaItens area(nota, edicao.Area, pagina);
  ImprimeItens(nota, edicao, area);
  ImprimeObservacoes(nota, edicao, area);
  AbreParametrosFrete(nota);
  // Printed only when the edition sets Frete and FRETE is positive; its line comes from the area,
  // so it can break the page.
  if (edicao.Frete && Campo(cabecalho, "FRETE") > 0) edicao.Frete(nota, area.Proxima());
  ImprimeTabela(edicao.Rodape, {cabecalho, nota});
  ImprimeTabela(edicao.Inferiores, {cabecalho, nota});
  return nota;
}

}  // namespace

std::function<void(TNotaImpressa&, int)> NotaCif(int coluna) {
  return [coluna](TNotaImpressa& nota, int linha) {
    ImprimeFreteCif(nota.RD, linha, coluna, Campo(nota.Cabecalho, "FRETE"));
  };
}

TLeiaute Leiaute(const TEdicaoContinua& e) {
  // Geometria is dereferenced, so a continuous edition must set it before its layout is built.
  return {e.Geometria->Linhas,
          e.Geometria->Colunas,
          {{"pagina", e.Pagina},
           {"parcelas", e.Parcelas.Celulas, e.Parcelas.Lugares},
           {"itens", e.Produto, PorLinha(e.Area.LinhaAntes, e.Area.Capacidade)},
           {"rodape", e.Rodape},
           {"inferiores", e.Inferiores}},
          e};
}

void ImprimeNotaContinua(const TEdicaoContinua& edicao, host::TF_Nota_Faturada*& form) {
  CicloNotaSaida(edicao, form,
                 [&edicao](host::TF_Nota_Faturada& f, rdprint::TRDprint& rd) { return ImprimeNota(edicao, f, rd); });
}

}  // namespace talvo::saida
