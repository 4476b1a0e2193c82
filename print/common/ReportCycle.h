#pragma once
// The report cycle every family frame and the slips on pre-printed forms print through: the form's
// page, the printer choice, one report per call or per document, a forced preview, the printed state
// written once the report's output is accepted (PrintedState.h), and what becomes of the report when a
// document is refused or fails.
//
// After a refusal or a failure no report stays open: what the failing document placed is taken back;
// the report is output when documents before it are to be written back as printed (they are on paper
// then), otherwise discarded; then the exception goes on.
#include "platform/rdprint/Geometry.h"
#include "print/common/PrintedState.h"

#include <functional>
#include <optional>

namespace rdprint {
class TRDprint;
}

namespace talvo {

// The page a form takes. What is left unset stays as the host configured the component.
struct TGeometria {
  int Linhas;
  int Colunas;
  std::optional<rdprint::TTamanhoQteLPP> LPP;
  rdprint::TFonteTamanhoPadrao Fonte;
  std::optional<bool> Gerenciador{};  // through the spooler, or raw bytes to the port
};
void AplicaGeometria(const TGeometria& geometria, rdprint::TRDprint& rd);

// Who asks for the printer.
enum class TDialogo {
  Setup,               // the component's set-up after the report is opened; a cancel ends the call (silent abort)
  DoFormulario,        // the host form's PrintDialog1 before anything; a cancel ends the call quietly
  DoFormularioESetup,  // the host form's dialog, then the component's set-up
  SetupAposLeiaute,    // the component's set-up once the report is laid out; a cancel writes nothing (silent abort)
  Nenhum,              // the printer the component is configured with
};

struct TCiclo {
  std::optional<TGeometria> Geometria;  // none: the component keeps the host's settings
  TDialogo Dialogo = TDialogo::Setup;
  bool PreviewForcado = false;
  bool UmRelatorioPorChamada = true;  // false: one report per document
  bool AbreSemDocumentos =
      false;  // a call's report is opened (and its set-up asked) even for an empty selection; it outputs nothing
  bool PreviewSemImprimir = false;  // a preview offers no printing (nothing of it is written back)
  bool GravaAposPrevia = false;     // the edition's preview is a print: its documents are written back after it
  bool GravaNumaTransacao = false;  // the documents of a report are written back in one transaction
};

// What the cycle asks of a family frame, at each step.
struct TPassosCiclo {
  std::function<bool()> DialogoDoFormulario{};  // the host form's PrintDialog1; true on OK
  std::function<void()> Seleciona{};            // reads the selection
  std::function<bool()> Fim{};                  // no document is left
  // Before the current document's report is opened (one report per document): what it asks of the
  // component first (its port), or its refusal before anything is laid out. Optional.
  std::function<void()> AntesDeAbrir{};
  std::function<void()> Imprime{};                       // lays out the current document on the open report
  std::function<TEstadoAposSaida::TGravacao()> Grava{};  // its printed state, written after the output; none: nothing
  // The fiscal document that state marks printed (PrintedState.h); every family frame names it. Optional.
  std::function<TDocumentoMarcado()> Documento{};
  std::function<void()> Proximo{};  // moves to the next document
  // Once the printer is chosen and before the report goes out: binds the numbers its documents print
  // under, laying them out again where those changed. A failure discards the report. Optional.
  std::function<void()> AntesDaSaida{};
  std::function<void()> Encerra{};  // after the last document, the report closed
};

// Runs the cycle. Returns false when the host form's dialog was cancelled (nothing was printed).
bool ExecutaCiclo(const TCiclo& ciclo, rdprint::TRDprint& rd, const TPassosCiclo& passos);

}  // namespace talvo
