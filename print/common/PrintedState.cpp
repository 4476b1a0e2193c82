#include "print/common/PrintedState.h"

#include "platform/rtl/Exceptions.h"
#include "print/common/OwnQuery.h"

#include <exception>

namespace talvo {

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
    if (!pendentes.empty()) e.SetMessage(e.Message() + QStringLiteral(" Nenhum documento foi marcado como impresso."));
    throw;
  }
  if (!aceita && !tambemNaPrevia_) return;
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
