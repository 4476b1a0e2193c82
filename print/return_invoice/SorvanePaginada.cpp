#include "print/return_invoice/SorvanePaginada.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Queries.h"
#include "print/return_invoice/Sorvane.h"

namespace talvo::devolucao {

namespace {

const QString Programa = QStringLiteral("/*PRG #7956*/");
constexpr int LarguraObservacoes = 141;

const TTransporte& Transporte = sorvane_continuo::Transporte();

// The frame's rows with the count of them on each, ordered by description: the discount rows among the
// products. The lines of one product on one invoice come in the order of the return's lines, whatever the
// database's plan.
QStringList ItensComTotal() {
  QStringList frame = ConsultaItens();
  frame.removeLast();  // its ORDER BY
  return QStringList{"SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM("} + frame +
         QStringList{") I  ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE_ITEM"};
}

QString Observacoes(db::TQuery& cabecalho) {
  return rtl::Trim(JuntaLinhas(cabecalho.FieldByName("OBSERVACOES").AsString()));
}

// The item area of one return over its pages: a line goes to the next page when this one cannot hold it
// with the total carried in.
class TPaginas {
 public:
  TPaginas(TDevolucaoImpressa& devolucao, const TPaginaSorvane& pagina)
      : d_(devolucao),
        p_(pagina), quebra_{.Capacidade = pagina.Limite, .LinhaContinuacao = devolucao.Edicao.BaseItens + 1},
        area_(&devolucao.RD, Transporte, quebra_.LinhaContinuacao, [this] {
          ImprimeTabela(p_.Asteriscos, {d_.Cabecalho, d_});
          d_.RD.NovaPagina();
          ImprimeTabela(d_.Edicao.Cabecalho, {d_.Cabecalho, d_});
        }) {}

  void Imprime() {
    db::TQuery& itens = d_.Itens;
    d_.Linha = d_.Edicao.BaseItens;
    const QString observacoes = Observacoes(d_.Cabecalho);
    const int estimativa = int((observacoes.size() + LarguraObservacoes - 1) / LarguraObservacoes);
    int linha = 0;
    itens.First();
    const int linhas = itens.Eof() ? 0 : itens.FieldByName("QTD_ITENS").AsInteger();
    for (; !itens.Eof(); itens.Next()) {
      // The row is counted once, however many lines its observation takes: the last row is found.
      ++linha;
      Proxima(linha == linhas ? estimativa : 0);
      ImprimeLinha();
    }
    if (linhas == 0) return;
    for (QString resto = observacoes; !resto.isEmpty(); resto.remove(0, LarguraObservacoes)) {
      const int linha = Proxima();
      ImprimeTexto(d_.RD, QStringLiteral("observacoes"), linha, p_.ColunaObservacoes, resto.left(LarguraObservacoes));
    }
  }

 private:
  void ImprimeLinha() {
    db::TQuery& item = d_.Itens;
    if (LinhaDeProduto(item)) {
      ImprimeTabela(d_.Edicao.Produto, {item, d_}, d_.Linha);
      area_.Total += item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
    } else if (LinhaDeDesconto(item)) {
      ImprimeTabela(d_.Edicao.Desconto, {item, d_}, d_.Linha);
    } else {
      const QString texto = SubstituiTexto(item.FieldByName("OBSERVACAO").AsString(), QString(QChar(10)), "");
      ImprimeTextoMultilinha(texto, d_, {d_.Edicao.ColunaObservacao, false, [this] { return Proxima(); }});
    }
  }

  // A further line of the area, placed only where the `reserva` lines that must follow it fit too.
  int Proxima(int reserva = 0) {
    d_.Linha = area_.Reserva(quebra_, 1 + reserva);
    area_.Ocupa(1, 1);
    return d_.Linha;
  }

  TDevolucaoImpressa& d_;
  const TPaginaSorvane& p_;
  const TQuebraAntes quebra_;
  TPaginaCorrida area_;
};

}  // namespace

TTabela ProdutoPaginada() {
  TFontesProduto fontes = FontesProduto();
  fontes.Ajuste = TAjuste::AlinhaDireita;
  return sorvane_continuo::Produto(fontes);
}

TTabela DescontoPaginada() {
  return {
      {"desconto.descricao", 0, 14, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 135, ValorDoDesconto(), 10, TAjuste::CompletaEspacos},
  };
}

TEdicaoNotaDevolucao SorvanePaginada(const TPaginaSorvane& pagina) {
  TEdicaoNotaDevolucao edicao;
  edicao.Programa = Programa;
  edicao.ConsultaItens = ItensComTotal;
  edicao.ColunaObservacao = 8;
  edicao.ImprimeCorpo = [pagina](TDevolucaoImpressa& devolucao) { TPaginas(devolucao, pagina).Imprime(); };
  edicao.ImprimeSegundaLista = SemBloco;
  edicao.OutrasPaginas = {{"asteriscos", pagina.Asteriscos, {{0, 0}}, true}};
  return edicao;
}

void ImprimeSorvanePaginada(const TEdicaoNotaDevolucao& edicao, host::TF_Devolucao_Nota_Saida& form,
                            rdprint::TRDprint& rd) {
  DespachaSorvane(EmpresaDaDevolucaoOuAviso(form, Programa), form, rd);
  ImprimeNotaDevolucao(edicao, form, rd);
}

}  // namespace talvo::devolucao
