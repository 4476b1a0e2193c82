#include "print/common/PrintedState.h"

#include "platform/rdprint/Output.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {
QString Desmarcados() { return QStringLiteral(" Nenhum documento foi marcado como impresso."); }
}  // namespace

TEstadoAposSaida::TEstadoAposSaida(rdprint::TRDprint& rd, bool tambemNaPrevia, bool numaTransacao)
    : rd_(rd), tambemNaPrevia_(tambemNaPrevia), numaTransacao_(numaTransacao) {}

void TEstadoAposSaida::Inicia() { marca_ = rd_.Marca(); }

void TEstadoAposSaida::Grava(TGravacao gravacao) { pendentes_.push_back(std::move(gravacao)); }

void TEstadoAposSaida::Fecha() {
  std::vector<TGravacao> pendentes = std::move(pendentes_);
  pendentes_.clear();
  bool aceita = false;
  try {
    aceita = rd_.Fechar();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (rtl::Exception& e) {
    // The same exception goes on, so that the host still knows what failed.
    if (!pendentes.empty() || !aguardamOFim_.empty()) e.SetMessage(e.Message() + Desmarcados());
    throw;
  }
  if (!aceita && !tambemNaPrevia_) return;
  const rdprint::Sink* saida = rdprint::OutputRedirect::Current();
  if (saida && saida->WrittenAtFinish()) {
    if (!pendentes.empty()) aguardamOFim_.push_back(std::move(pendentes));
    return;
  }
  Executa(pendentes);
}

void TEstadoAposSaida::Conclui() {
  // A cycle whose reports write nothing leaves the file to whoever made the outputs.
  if (aguardamOFim_.empty()) return;
  const std::vector<std::vector<TGravacao>> aceitos = std::move(aguardamOFim_);
  aguardamOFim_.clear();
  try {
    if (rdprint::Sink* saida = rdprint::OutputRedirect::Current()) saida->Finish();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (rtl::Exception& e) {
    e.SetMessage(e.Message() + Desmarcados());
    throw;
  }
  for (const std::vector<TGravacao>& gravacoes : aceitos) Executa(gravacoes);
}

void TEstadoAposSaida::Executa(const std::vector<TGravacao>& gravacoes) const {
  const auto grava = [&gravacoes] {
    for (const TGravacao& gravacao : gravacoes) gravacao();
  };
  if (numaTransacao_ && !gravacoes.empty())
    EmUmaTransacao(grava);
  else
    grava();
}

void TEstadoAposSaida::Interrompe() {
  if (!rd_.RelatorioAberto()) {
    pendentes_.clear();
    return;
  }
  rd_.VoltaA(marca_);
  if (pendentes_.empty())
    rd_.Descartar();
  else
    Fecha();
}

}  // namespace talvo
