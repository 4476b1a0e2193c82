/*
 * Prints a return's item area over as many pages as its rows need: ImprimeItensTransportados gives
 * ImprimePorFolha a way to print one row, its value and what to do when a page is left, then puts
 * the page mark on the last page. The predicates and sources below read the header's customer
 * fields for the editions' columns.
 */
#include "print/return_invoice/PaginasTransportadas.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/LayoutHelpers.h"

namespace talvo::devolucao {

void ImprimeItensTransportados(TDevolucaoImpressa& d, const TPaginasTransportadas& p) {
  db::TQuery& itens = d.Itens;
  const TFimPorFolha fim = ImprimePorFolha(
      {p.LinhaAntes, p.Linhas, p.EntradaNaArea}, d.RD, itens,
      {.ImprimeLinha =
           [&](int linha) {
             // The line counter follows each row as it prints.
             d.Linha = linha;
             ImprimeTabela(LinhaDeProduto(itens) ? d.Edicao.Produto : d.Edicao.Desconto, {itens, d}, linha);
           },
       .Valor = [&] { return itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(); },
       .DeixaPagina =
           [&](int pagina, int paginas) {
             // Order matters: the leaving page gets its continuation block and page mark before
             // the feed, and only the new page gets the header.
             ImprimeTabela(p.Continuacao, {d.Cabecalho, d});
             ImprimeRotuloFolha(d.RD, p.Folha, pagina, paginas);
             d.RD.NovaPagina();
             ImprimeTabela(d.Edicao.Cabecalho, {d.Cabecalho, d});
           }});
  // Later blocks start from the last item line; Marvosk's references step one line down from it.
  d.Linha = fim.Linha;
  // The last page's mark has the page equal to the count, e.g. 3 of 3.
  ImprimeRotuloFolha(d.RD, p.Folha, fim.Paginas, fim.Paginas);
}

bool ClienteEstrangeiro(const TLinhaFonte& l) {
  return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == "E";
}

bool SuframaEmBranco(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("SUFRAMA").AsString().isEmpty(); }

QString DocumentoOuEstrangeiro(const TLinhaFonte& l) {
  return ClienteEstrangeiro(l) ? QStringLiteral("00.000.000/0000-00") : DocumentoCliente(l);
}

QString InscricaoOuIsento(const TLinhaFonte& l) {
  return ClienteEstrangeiro(l) ? QStringLiteral("ISENTO")
                               : l.Registro.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

// A null field prints nothing, while a zero still goes through the mask.
TFonte ValorQuandoHa(const QString& campo, const QString& mascara) {
  return Quando([campo](const TLinhaFonte& l) { return !l.Registro.FieldByName(campo).IsNull(); },
                Valor(campo, mascara));
}

}  // namespace talvo::devolucao
