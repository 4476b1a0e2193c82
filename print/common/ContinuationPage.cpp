#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace talvo {

namespace {

bool Transporta(TTransportaQuando quando, double total) {
  switch (quando) {
    case TTransportaQuando::Positivo: return total > 0;
    case TTransportaQuando::NaoZero: return total != 0;
    case TTransportaQuando::Sempre: return true;
  }
  return false;
}

}  // namespace

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Saida, total)) return false;
  rd.Imp(linha, transporte.ColunaSaida, transporte.TextoSaida + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Entrada, total)) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TPaginacao::TPaginacao(const TLinhaFonte& fonte, const TAreaPaginada& area, std::function<void()> cabecalho)
    : fonte_(fonte), area_(area), cabecalho_(std::move(cabecalho)), linha_(area.LinhaAntes) {}

int TPaginacao::Proxima() {
  ++linha_;
  if (++naPagina_ <= area_.Capacidade) return linha_;
  rdprint::TRDprint& rd = fonte_.Documento.RD;
  // A form may strike out a box on the carried-out line: the amount carried stays readable over it.
  ImprimeTabela(area_.Riscados, fonte_);
  ImprimeATransportar(rd, linha_, area_.Transporte, total_);
  rd.NovaPagina();
  ++folha_;
  if (cabecalho_) cabecalho_();
  linha_ = area_.LinhaAntes + 1;
  ImprimeDeTransporte(rd, linha_, area_.Transporte, total_);
  naPagina_ = 2;
  return ++linha_;
}

QString RotuloFolha(const TRotuloFolha& rotulo, int folha, int folhas) {
  if (folhas <= 1) return {};
  return rotulo.Texto + rtl::FormatFloat(rotulo.Mascara, folha) + rotulo.Separador +
         rtl::FormatFloat(rotulo.Mascara, folhas) + (folha < folhas ? rotulo.Continua : QString());
}

bool ImprimeRotuloFolha(rdprint::TRDprint& rd, const TRotuloFolha& rotulo, int folha, int folhas) {
  const QString texto = RotuloFolha(rotulo, folha, folhas);
  if (texto.isEmpty()) return false;
  rd.Imp(rotulo.Linha, rotulo.Coluna, texto);
  return true;
}

TPaginasContinuas::TPaginasContinuas(rdprint::TRDprint& rd, const TAreaContinua& area,
                                     std::function<void()> anulaPagina, std::function<void()> cabecalho)
    : rd_(rd), area_(area), anula_(std::move(anulaPagina)), cabecalho_(std::move(cabecalho)),
      livre_(area.PrimeiraLinha) {}

int TPaginasContinuas::Linha(int unidades) {
  const auto entrada = [this] { return trazer_ && total_ > 0 ? 1 : 0; };
  // A row larger than a whole page still goes on an empty one: every row makes progress.
  if (usadas_ > 0 && usadas_ + entrada() + unidades > area_.Capacidade) {
    ImprimeATransportar(rd_, livre_ + area_.AfastamentoSaida, area_.Transporte, total_);
    anula_();
    rd_.NovaPagina();
    cabecalho_();
    ++pagina_;
    livre_ = area_.LinhaContinuacao;
    usadas_ = 0;
    trazer_ = true;
  }
  if (entrada()) {
    ImprimeDeTransporte(rd_, livre_, area_.Transporte, total_);
    trazer_ = false;
    ++livre_;
    ++usadas_;
  }
  return livre_;
}

void TPaginasContinuas::Ocupa(int linhas, int unidades, double valor) {
  livre_ += linhas;
  usadas_ += unidades;
  total_ += valor;
}

TContinuacao::TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
                           std::function<void()> deixaPagina)
    : Linha(linha), LinhasItens(linhasItens), regra_(regra), rd_(rd), deixaPagina_(std::move(deixaPagina)) {}

void TContinuacao::Verifica(bool restaLinha) {
  bool trocou = false;
  const bool pelaQuantidade = !regra_.SoComLinhaSeguinte && LinhasItens > regra_.Capacidade;
  if (LinhasPagina >= regra_.Capacidade - marca_ && (pelaQuantidade || restaLinha)) {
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

TTabela Asteriscos(std::initializer_list<std::tuple<int, int, int>> caixas) {
  TTabela riscados;
  for (const auto& [linha, coluna, largura] : caixas) riscados.push_back(Riscado(linha, coluna, largura));
  return riscados;
}

TAreaPercorrida PercorreArea(const TAreaLinhas& area, rdprint::TRDprint* rd, const TPassosArea& passos) {
  TAreaPercorrida r;
  r.Linha = area.LinhaAntes;
  int usadas = 0;
  bool entraPendente = false;  // carried out, not yet carried in
  while (!passos.Fim()) {
    const int linhas = passos.LinhasDaLinha();
    bool entra = entraPendente && Transporta(area.Transporte.Entrada, r.Total);
    // A row goes on the next page only when this one already holds some: a row larger than the area
    // still prints, so that the walk always makes progress.
    if (usadas > 0 && usadas + (entra ? 1 : 0) + linhas > area.Linhas) {
      if (rd) {
        ImprimeATransportar(*rd, r.Linha + 1, area.Transporte, r.Total);
        passos.Continua(r.Paginas);
      }
      ++r.Paginas;
      r.Linha = area.LinhaAntes;
      usadas = 0;
      entraPendente = true;
      entra = Transporta(area.Transporte.Entrada, r.Total);
    }
    if (entra) {
      ++r.Linha;
      ++usadas;
      if (rd) ImprimeDeTransporte(*rd, r.Linha, area.Transporte, r.Total);
      entraPendente = false;
    }
    if (rd) passos.Imprime(r.Linha + 1);
    r.Linha += linhas;
    usadas += linhas;
    r.Total += passos.Valor();
    passos.Proxima();
  }
  return r;
}

}  // namespace talvo
