#include "print/standalone_invoice/CombinedForm.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/Masks.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const int Largura = LarguraPrimeiraCombinada;

QStringList TitulosDaNota() {
  QStringList sql = Faturas();
  sql[1] = QStringLiteral("        T.VALOR VALOR");
  return sql;
}

// The titles along the lines, as many to a line as the form has places; the first of every line after
// the first takes the shorter mask.
void Titulos(TNotaAvulsa& nota, const TFormaCombinada& forma) {
  const int porLinha = int(forma.LugaresTitulos.size());
  auto q = AbrePorNota(TitulosDaNota(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  for (int n = 0; !q->Eof(); q->Next(), ++n) {
    const int linha = forma.LinhaTitulos + n / porLinha;
    const auto [data, valor] = forma.LugaresTitulos[n % porLinha];
    const QString mascara =
        n % porLinha == 0 && linha > forma.LinhaTitulos ? QStringLiteral("###,##0.00") : MascaraDinheiro;
    ImprimeTexto(nota.RD, "fatura.vencimento", linha, data, Data("data_vencimento")({*q, nota}));
    ImprimeTexto(nota.RD, "fatura.valor", linha, valor,
                 AlinhaDireita(rtl::FormatFloat(mascara, q->FieldByName("VALOR").AsFloat()), 10));
  }
}

// The rows of the two areas of one invoice.
struct TAreas {
  TNotaAvulsa& Nota;
  const TFormaCombinada& Forma;
  TDuasAreas& A;
  bool TemServicos;
  double TotalRetido = 0;

  void ImprimeProduto();
  void ImprimeServico();
  void DeixaPagina();
};

// A row that is not an item (an observation the goods statement carries) takes its line and prints nothing.
void TAreas::ImprimeProduto() {
  rdprint::TRDprint& rd = Nota.RD;
  A.TotalProdutos += A.Produtos.FieldByName("VALOR_TOTAL").AsFloat();
  if (A.Produtos.FieldByName("TIPO").AsString() != u"I") return;
  ImprimeTabela(Forma.LinhaProduto, {A.Produtos, Nota}, A.LinhaProduto);
  ++A.LinhasProdutoPagina;
  const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(A.Produtos.FieldByName("DESCRICAO").AsString()));
  ImprimeTexto(rd, "produto.descricao", A.LinhaProduto, Forma.ColunaDescricao, rtl::Copy(descricao, 1, Largura),
               Forma.EstiloDescricao);
  for (int k = 0; k < 6 && descricao.length() > Largura + 32 * k; ++k) {
    A.Prossegue();
    ImprimeTexto(rd, "produto.continuacao", A.LinhaProduto, Forma.ColunaDescricao,
                 rtl::Copy(descricao, Largura + 32 * k + 1, 32), Forma.EstiloDescricao);
  }
}

// One step of the services box: a row of the service's description, a second one while the box has
// room, and once the description is done the withheld total of the services so far, when this one has
// tax withheld. A description the box cannot finish goes on on the next sheet.
void TAreas::ImprimeServico() {
  rdprint::TRDprint& rd = Nota.RD;
  db::TQuery& servico = A.Servicos;
  QString& pendente = A.TextoPendente;
  const int coluna = Forma.ColunaServico;
  const double irrf = servico.FieldByName("IRRF").AsFloat();
  ++A.LinhasServicoPasso;
  if (pendente.isEmpty()) {
    const double valor = servico.FieldByName("VALOR_TOTAL").AsFloat();
    A.TotalServicos += valor;
    if (irrf > 0) TotalRetido += irrf / 100 * valor;
    pendente = JuntaLinhas(RemoveAcentosSimbolos(servico.FieldByName("DESCRICAO").AsString()));
  }
  ImprimeTexto(rd, "servico", A.LinhaServico, coluna, pendente.left(Largura), rdprint::Comp12);
  pendente.remove(0, Largura);
  if (pendente.length() > 1) {
    ++A.LinhaServico;  // the carry line goes below the box's last row, not over it
    if (A.LinhasServicoPasso == Forma.Areas.PassosServicos) return;
    ++A.LinhasServicoPasso;
    ImprimeTexto(rd, "servico", A.LinhaServico, coluna, RemoveAcentos(pendente.left(Largura)), rdprint::Comp12);
    pendente.remove(0, Largura);
  }
  if (pendente.isEmpty()) {
    if (irrf > 0)
      ImprimeTexto(rd, "retencao", ++A.LinhaServico, coluna,
                   "Imposto de Renda Retido na Fonte " + rtl::FormatFloat(MascaraDinheiro, TotalRetido),
                   rdprint::Comp12);
    servico.Next();
  }
  ++A.LinhaServico;
  --A.ServicosRestantes;
}

void TAreas::DeixaPagina() {
  rdprint::TRDprint& rd = Nota.RD;
  if (TemServicos) ImprimeTabela(Forma.RiscosServicos, {Nota.Cabecalho, Nota});
  ImprimeTabela(Forma.Riscos, {Nota.Cabecalho, Nota});
  rd.NovaPagina();
  ImprimeTabela(Forma.Cabeca, {Nota.Cabecalho, Nota});
  ImprimeTexto(rd, "municipio.hora", Forma.Hora.first, Forma.Hora.second,
               rtl::FormatDateTime("hh:nn:ss", DataServidor()));
}

}  // namespace

void ImprimeFormaCombinada(TNotaAvulsa& nota, const TFormaCombinada& forma) {
  Titulos(nota, forma);
  auto servicos = AbrePorNota(ItensServico(), "SEQ_NOTA", nota.Cabecalho);
  TDuasAreas a(forma.Areas, nota.RD, nota.Itens, *servicos, forma.Areas.LinhaProdutos, forma.Areas.LinhaServicos);
  TAreas m{nota, forma, a, !servicos->IsEmpty()};
  a.ImprimeProduto = [&] { m.ImprimeProduto(); };
  a.ImprimeServico = [&] { m.ImprimeServico(); };
  a.DeixaPagina = [&] { m.DeixaPagina(); };
  a.Imprime();
  nota.Linha = a.LinhaProduto;
}

TEdicaoNotaAvulsa EdicaoCombinada(const TFormaCombinada& forma, const TGeometria& geometria) {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = geometria;
  e.PreviewForcado = true;
  e.PreviewSemImprimir = true;
  e.GravaAposPrevia = false;
  e.Cabecalho =
      ComColuna(e.Cabecalho, {"VENDA_ORGAO_PUBLICO", "CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO"}, "DESCRICAO_CATEGORIA");
  e.Itens = ItensProduto();
  e.Topo = forma.Cabeca;
  e.Area.LinhaAntes = forma.Areas.LinhaProdutos - 1;
  e.Area.Celulas = forma.LinhaProduto;
  e.Area.Limite = forma.Areas.CapacidadeProdutos;
  e.Corpo = [f = &forma](TNotaAvulsa& nota) { ImprimeFormaCombinada(nota, *f); };
  return e;
}

TRegraDuasAreas RegraCombinada(int linhaProdutos, int linhaServicos) {
  return {.CapacidadeProdutos = 10,
          .PassosServicos = 5,
          .LinhaProdutos = linhaProdutos,
          .LinhaServicos = linhaServicos,
          .TransporteProdutos = {28, 8},
          .TransporteServicos = {28, 2},
          .ServicosEmEspera = 12,
          .LarguraEstimativa = LarguraPrimeiraCombinada,
          .ServicosEnquantoEspera = true};
}

TCelula Dinheiro(const QString& nome, int linha, int coluna, const QString& campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro), 10, TAjuste::CompletaEspacos};
}

QStringList TotalDoTipo(const QString& coluna, const QString& tipo) {
  return {"SELECT sum(valor_total) " + coluna, "  FROM TALVO_MAT.ITEM_NOTA_SERVICO",
          " WHERE sequencial_nota_saida = :Sequencial", "   AND tipo = '" + tipo + "'"};
}

}  // namespace talvo::avulsa
