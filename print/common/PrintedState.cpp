#include "print/common/PrintedState.h"

#include "platform/rdprint/Output.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"

#include <exception>

namespace talvo {

namespace {
QString Desmarcados() { return QStringLiteral(" Nenhum documento foi marcado como impresso."); }
}  // namespace

TEstadoAposSaida::TEstadoAposSaida(rdprint::TRDprint& rd, bool tambemNaPrevia, bool numaTransacao)
    : rd_(rd), tambemNaPrevia_(tambemNaPrevia), numaTransacao_(numaTransacao) {}

void TEstadoAposSaida::Inicia() { marca_ = rd_.Marca(); }

void TEstadoAposSaida::Grava(TGravacao gravacao, std::optional<TDocumentoMarcado> documento) {
  pendentes_.push_back({std::move(gravacao), std::move(documento)});
}

void TEstadoAposSaida::Fecha() {
  std::vector<TPendente> pendentes = std::move(pendentes_);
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
  const std::vector<std::vector<TPendente>> aceitos = std::move(aguardamOFim_);
  aguardamOFim_.clear();
  try {
    if (rdprint::Sink* saida = rdprint::OutputRedirect::Current()) saida->Finish();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (rtl::Exception& e) {
    e.SetMessage(e.Message() + Desmarcados());
    throw;
  }
  // A report's refusal leaves the later reports, whose file is written, to be written back too.
  std::exception_ptr recusada;
  for (const std::vector<TPendente>& pendentes : aceitos) {
    try {
      Executa(pendentes);
    } catch (const rtl::EAbort&) {
      if (!recusada) recusada = std::current_exception();
    }
  }
  if (recusada) std::rethrow_exception(recusada);
}

void TEstadoAposSaida::Executa(const std::vector<TPendente>& pendentes) const {
  // A document refused under the lock writes nothing; the others of the report, on paper with it, are
  // still written back, and the refusal ends the call after them.
  std::exception_ptr recusada;
  const auto grava = [&pendentes, &recusada] {
    for (const TPendente& pendente : pendentes) {
      if (!pendente.Documento) {
        pendente.Gravacao();
        continue;
      }
      try {
        GravaConferida(*pendente.Documento, pendente.Gravacao);
      } catch (const rtl::EAbort&) {
        if (!recusada) recusada = std::current_exception();
      }
    }
  };
  try {
    if (numaTransacao_ && !pendentes.empty())
      EmUmaTransacao(grava);
    else
      grava();
  } catch (const TRecusaAoMarcar& recusa) {
    RecusaNumeracao(recusa.Mensagem);
  }
  if (recusada) std::rethrow_exception(recusada);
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
