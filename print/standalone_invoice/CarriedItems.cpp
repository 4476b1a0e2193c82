// The items of the carry-over forms, run on over as many pages as they take.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

void ImprimeItensTransportados(TNotaAvulsa& nota) {
  const TAreaTransportada& area = *nota.Edicao.Transporte;
  rdprint::TRDprint& rd = nota.RD;
  db::TQuery& itens = nota.Itens;
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) ++linhas;
  TContinuacao c(area.Regra, rd, area.PrimeiraLinha, linhas, [&] {
    ImprimeTabela(area.Riscos, {nota.Cabecalho, nota});
    rd.NovaPagina();
    ImprimeTabela(nota.Edicao.Topo, {nota.Cabecalho, nota});
  });
  for (itens.First(); !itens.Eof();) {
    ++c.LinhasPagina;
    const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("DESCRICAO").AsString()));
    const bool valores = !area.ComValores || area.ComValores(itens, descricao);
    ImprimeTabela(valores ? area.Celulas : area.CelulasTexto, {itens, nota}, c.Linha);
    if (valores) c.Total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    const int largura = valores ? area.LarguraDescricao : area.LarguraTexto;
    const int fatias = valores ? area.Fatias : area.FatiasTexto;
    rd.Imp(c.Linha, area.ColunaDescricao, rtl::Copy(descricao, 1, largura));
    for (int k = 1; k < fatias && descricao.length() > k * largura; ++k) {
      ++c.LinhasPagina;
      ++c.LinhasItens;
      c.Verifica(true);
      rd.Imp(c.Linha, area.ColunaDescricao, rtl::Copy(descricao, k * largura + 1, largura));
    }
    itens.Next();
    c.Verifica(!itens.Eof());
  }
  nota.Linha = c.Linha;
}

}  // namespace talvo::avulsa
