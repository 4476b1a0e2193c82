#include "print/standalone_invoice/RunningBody.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/CifFreight.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// A row past the page's rows is placed on the next page, whose first line the carried-in total takes,
// printed or not.
struct TLinhasCorpo {
  TLinhasCorpo(TNotaAvulsa& nota, const TCorpoCorrido& corpo)
      : Nota(nota), Quebra{.Capacidade = corpo.Linhas, .LinhaContinuacao = corpo.LinhaAntes + 1, .EntradaSempre = true},
        Pagina(&nota.RD, corpo.Transporte, corpo.LinhaAntes + 1, [this, &corpo] {
          ImprimeTabela(corpo.Riscos, {Nota.Cabecalho, Nota});
          Nota.RD.NovaPagina();
          ImprimeTabela(corpo.Cabeca, {Nota.Cabecalho, Nota});
        }) {}

  TNotaAvulsa& Nota;
  const TQuebraAntes Quebra;
  TPaginaCorrida Pagina;

  // The line of the next row, after the page break it calls for.
  int Proxima() { return Pagina.Proxima(Quebra); }
  // The pieces of `largura` from the one numbered `desde`, each on a row of its own, while what remains is
  // not blank.
  void Pedacos(const QString& texto, int coluna, int largura, int desde = 0) {
    for (int k = desde; !rtl::Trim(texto.mid(k * largura)).isEmpty(); ++k)
      Nota.RD.Imp(Proxima(), coluna, texto.mid(k * largura, largura));
  }
};

}  // namespace

TCelula DescricaoNaLinhaDoItem(int coluna, int largura) {
  return {"produto.descricao", 0, coluna,
          [largura](const TLinhaFonte& l) { return DescricaoDoItem(l.Registro).left(largura); }, largura};
}

void ImprimeCorpoCorrido(TNotaAvulsa& nota, const TCorpoCorrido& corpo) {
  TLinhasCorpo c(nota, corpo);
  db::TQuery& itens = nota.Itens;
  const int largura = corpo.LarguraDescricao;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ImprimeTabela(corpo.Item, {itens, nota}, c.Proxima());
    c.Pagina.Total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("produto.continuacao"));
    c.Pedacos(DescricaoDoItem(itens), corpo.ColunaDescricao, largura, 1);
  }
  db::TQuery& cabecalho = nota.Cabecalho;
  {
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
    c.Pedacos(JuntaLinhas(cabecalho.FieldByName("OBSERVACOES_CORPO").AsString()), corpo.ColunaCorpo, 150);
  }
  auto icms = AbrePorNota(ObservacaoICMS(), "sequencial_nota", cabecalho);
  for (; !icms->Eof(); icms->Next()) {
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
    c.Pedacos(JuntaLinhas(icms->FieldByName("OBSERVACAO").AsString()), corpo.ColunaIcms, 145);
  }
  const double frete = cabecalho.FieldByName("FRETE").AsFloat();
  if (corpo.ColunaFreteCIF && cabecalho.FieldByName("TIPO_FRETE").AsString() == "1" && frete > 0) {
    ImprimeFreteCif(nota.RD, c.Proxima(), corpo.ColunaFreteCIF, frete);
  }
}

}  // namespace talvo::avulsa
