#include "print/common/ReportCycle.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

namespace talvo {

void AplicaGeometria(const TGeometria& g, rdprint::TRDprint& rd) {
  rd.TamanhoQteLinhas = g.Linhas;
  rd.TamanhoQteColunas = g.Colunas;
  if (g.LPP) rd.TamanhoQteLPP = *g.LPP;
  rd.FonteTamanhoPadrao = g.Fonte;
  if (g.Gerenciador) rd.UsaGerenciadorImpr = *g.Gerenciador;
}

namespace {

bool PedeDoFormulario(TDialogo d) { return d == TDialogo::DoFormulario || d == TDialogo::DoFormularioESetup; }
bool PedeSetup(TDialogo d) { return d == TDialogo::Setup || d == TDialogo::DoFormularioESetup; }

// Opens a report and takes the printer set-up; a cancelled set-up has discarded it and ends the call.
void Abre(const TCiclo& ciclo, rdprint::TRDprint& rd) {
  rd.Abrir();
  if (PedeSetup(ciclo.Dialogo) && !rd.Setup()) rtl::Abort();
  if (ciclo.PreviewSemImprimir)
    rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? rdprint::Inativo : rdprint::Ativo;
  else if (ciclo.GravaAposPrevia)
    rd.OpcoesPreview.BotaoImprimir = rdprint::Ativo;  // the user prints from the preview, whatever was left before
}

// Closes the report; a set-up asked once the report is laid out comes first, and its cancel writes nothing.
void Fecha(const TCiclo& ciclo, rdprint::TRDprint& rd, TEstadoAposSaida& estado, const TPassosCiclo& passos) {
  if (ciclo.Dialogo == TDialogo::SetupAposLeiaute && !rd.Setup()) rtl::Abort();
  if (passos.AntesDaSaida) {
    try {
      passos.AntesDaSaida();
    } catch (...) {
      rd.Descartar();
      throw;
    }
  }
  estado.Fecha();
}

}  // namespace

bool ExecutaCiclo(const TCiclo& ciclo, rdprint::TRDprint& rd, const TPassosCiclo& passos) {
  if (PedeDoFormulario(ciclo.Dialogo) && !passos.DialogoDoFormulario()) return false;
  if (ciclo.Geometria) AplicaGeometria(*ciclo.Geometria, rd);
  if (ciclo.PreviewForcado) rd.OpcoesPreview.Preview = true;
  passos.Seleciona();

  const bool porChamada = ciclo.UmRelatorioPorChamada;
  if (porChamada && (ciclo.AbreSemDocumentos || !passos.Fim())) Abre(ciclo, rd);
  TEstadoAposSaida estado(rd, ciclo.GravaAposPrevia, ciclo.GravaNumaTransacao);
  bool primeiro = true;
  try {
    for (; !passos.Fim(); primeiro = false) {
      if (!porChamada) {
        if (passos.AntesDeAbrir) passos.AntesDeAbrir();
        Abre(ciclo, rd);
      }
      estado.Inicia();
      if (porChamada && !primeiro) rd.NovaPagina();
      passos.Imprime();
      if (auto gravacao = passos.Grava())
        estado.Grava(std::move(gravacao),
                     passos.Documento ? std::optional<TDocumentoMarcado>(passos.Documento()) : std::nullopt);
      passos.Proximo();
      if (!porChamada) Fecha(ciclo, rd, estado, passos);
    }
  } catch (...) {
    // Before its set-up a report is not output, whatever it holds.
    if (ciclo.Dialogo == TDialogo::SetupAposLeiaute) rd.Descartar();
    estado.Interrompe();
    estado.Conclui();
    throw;
  }
  // A report opened for an empty selection holds no document: it is not fed out as a blank form.
  if (primeiro && porChamada && rd.RelatorioAberto()) rd.Descartar();
  if (rd.RelatorioAberto()) Fecha(ciclo, rd, estado, passos);
  estado.Conclui();
  if (passos.Encerra) passos.Encerra();
  return true;
}

}  // namespace talvo
