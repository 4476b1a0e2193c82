#pragma once
// The printed state of the documents of one report, written only once the report's output has been
// accepted (by the spooler, the port, the file). A print that fails, is refused or is stopped before that
// leaves its documents unprinted; the numbers they were given stay theirs, so the next print takes them
// up again and no number is lost. An output that counts as written only once the call's file is whole (a
// PDF of all the call's reports, rdprint::Sink::WrittenAtFinish) holds the writes of every report until
// `Conclui` has finished it.
//
// A write that marks a fiscal document printed runs in a transaction that first takes the invoice
// sequence's lock and reads the document again: it goes on only when the document will carry a valid
// number, its own or one the host gave (bound to it there, unless another document holds it). Otherwise
// nothing of it is written and the print is refused, whatever the edition's statements would do.
#include "platform/rdprint/RDprint.h"
#include "print/common/Numbering.h"

#include <functional>
#include <optional>
#include <vector>

namespace talvo {

class TEstadoAposSaida {
 public:
  using TGravacao = std::function<void()>;

  // `tambemNaPrevia`: the edition's preview is a print, its documents are written back after it too.
  // `numaTransacao`: the report's writes run in one transaction, all or none.
  explicit TEstadoAposSaida(rdprint::TRDprint& rd, bool tambemNaPrevia = false, bool numaTransacao = false);

  // The next document starts here on the open report.
  void Inicia();
  // The state write of the document laid out since `Inicia`; it waits for the output. `documento`: the
  // fiscal document it marks printed, checked before it as above.
  void Grava(TGravacao gravacao, std::optional<TDocumentoMarcado> documento = std::nullopt);
  bool HaGravacoes() const { return !pendentes_.empty(); }
  // Closes the report; once its output has been accepted the held writes run, or wait for `Conclui`
  // when the output is written only then. A failed output writes nothing and says so.
  void Fecha();
  // At the end of the cycle, after a failure too: the outputs that reports wait for are made whole, then
  // the writes held for them run. A failure to finish them writes none and says so.
  void Conclui();
  // After a failure inside a document: what it placed is taken back; the documents before it come
  // out and are written back, or the report is discarded when there are none. No report stays open.
  void Interrompe();

 private:
  rdprint::TRDprint& rd_;
  bool tambemNaPrevia_;
  bool numaTransacao_;
  rdprint::TRDprint::TMarca marca_;
  struct TPendente {
    TGravacao Gravacao;
    std::optional<TDocumentoMarcado> Documento;
  };
  std::vector<TPendente> pendentes_;
  std::vector<std::vector<TPendente>> aguardamOFim_;  // each accepted report's writes

  void Executa(const std::vector<TPendente>& pendentes) const;
};

}  // namespace talvo
