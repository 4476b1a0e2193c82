#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace talvo {

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0 && !transporte.SaidaComZero) return false;
  rd.Imp(linha, transporte.ColunaSaida, "A TRANSPORTAR....    " + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TContinuacao::TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
                           std::function<void()> deixaPagina)
    : Linha(linha), LinhasItens(linhasItens), regra_(regra), rd_(rd), deixaPagina_(std::move(deixaPagina)) {}

void TContinuacao::Verifica(bool restaLinha) {
  bool trocou = false;
  if (LinhasPagina >= regra_.Capacidade - marca_ && (LinhasItens > regra_.Capacidade || restaLinha)) {
    ++Linha;
    ImprimeATransportar(rd_, Linha, regra_.Transporte, Total);
    deixaPagina_();
    Linha = regra_.LinhaReinicio;
    LinhasPagina = 0;
    trocou = true;
  }
  if (regra_.AvancaLinha) ++Linha;
  // Only what was carried out comes in, at the head of the new page: a page left at a total of 0 brings
  // nothing in, and no total comes in further down a page.
  if (trocou && ImprimeDeTransporte(rd_, Linha, regra_.Transporte, Total)) {
    marca_ = 1;
    ++Linha;
  }
}

TDuasAreas::TDuasAreas(const TRegraDuasAreas& regra, rdprint::TRDprint& rd, db::TQuery& produtos,
                       db::TQuery& servicos, int linhaProduto, int linhaServico)
    : Produtos(produtos), Servicos(servicos), LinhaProduto(linhaProduto), LinhaServico(linhaServico), regra_(regra),
      rd_(rd) {}

namespace {

int Fatias(const QString& texto, int largura) { return (texto.length() + largura - 1) / largura; }

}  // namespace

// A goods description's further rows count, up to four; a service's count against the goods.
void TDuasAreas::Estima() {
  const int largura = regra_.LarguraEstimativa;
  for (Produtos.First(); !Produtos.Eof(); Produtos.Next()) {
    const QString descricao = Produtos.FieldByName("DESCRICAO").AsString();
    ++ProdutosRestantes;
    if (descricao.length() > largura) ProdutosRestantes += std::min(Fatias(descricao, largura), 4);
  }
  for (Servicos.First(); !Servicos.Eof(); Servicos.Next()) {
    const QString descricao = Servicos.FieldByName("DESCRICAO").AsString();
    ++ServicosRestantes;
    if (descricao.length() > largura) ProdutosRestantes += Fatias(descricao, largura);
  }
  Produtos.First();
  Servicos.First();
}

void TDuasAreas::Imprime() {
  Estima();
  // The last goods row waits for the services only while their area can run beside it: otherwise
  // neither area would move on.
  while (!Produtos.Eof() || !Servicos.Eof()) {
    if (!Produtos.Eof() && (ProdutosRestantes > 1 || ServicosRestantes <= regra_.ServicosEmEspera ||
                            LinhasProdutoPagina < regra_.CapacidadeProdutos)) {
      ImprimeProduto();
      Produtos.Next();
      ++LinhaProduto;
      --ProdutosRestantes;
    }
    PassaServicos();
  }
}

void TDuasAreas::Prossegue() {
  ++LinhaProduto;
  ++LinhasProdutoPagina;
  PassaServicos();
}

// The last service waits for the goods, so that the invoice's last page holds both.
void TDuasAreas::PassaServicos() {
  if (!Produtos.Eof() && LinhasProdutoPagina < regra_.CapacidadeProdutos) return;
  LinhasServicoPasso = 0;
  while (!Servicos.Eof() && LinhasServicoPasso < regra_.PassosServicos) {
    if (!Produtos.Eof() && ServicosRestantes == 1) break;
    ImprimeServico();
  }
  if (FimServicos) FimServicos();
  if (!Produtos.Eof() || !Servicos.Eof() || !TextoPendente.isEmpty()) TrocaPagina();
}

void TDuasAreas::TrocaPagina() {
  ImprimeATransportar(rd_, LinhaProduto, regra_.TransporteProdutos, TotalProdutos);
  ImprimeATransportar(rd_, LinhaServico, regra_.TransporteServicos, TotalServicos);
  DeixaPagina();
  LinhaProduto = regra_.LinhaProdutos;
  LinhaServico = regra_.LinhaServicos;
  LinhasProdutoPagina = 0;
  LinhasServicoPasso = 0;
  if (ImprimeDeTransporte(rd_, LinhaProduto, regra_.TransporteProdutos, TotalProdutos)) {
    ++LinhaProduto;
    LinhasProdutoPagina = 1;
  }
  if (ImprimeDeTransporte(rd_, LinhaServico, regra_.TransporteServicos, TotalServicos)) {
    ++LinhaServico;
    LinhasServicoPasso = 1;
  }
}

TCelula Riscado(int linha, int coluna, int largura, QChar caractere) {
  return {linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

}  // namespace talvo
