#include "entry/Library.h"

#include "core/DataModule.h"
#include "core/ErrorForm.h"
#include "core/ExportTable.h"
#include "core/GlobalForms.h"
#include "entry/Units.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/soap/RegistrySnapshot.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <optional>

namespace talvo {

namespace {

// The form pack's finalization ran (LibExit) since the last load.
bool g_finalizado = false;

// What the load changes of the platform's process-wide state, which outlives the library: the SOAP
// registries point into the library's data, and what the application object still owns (the report
// search dialog) runs the library's code. The unload puts it back, so that a host that loads the
// library again in the same process gets a clean load.
struct EstadoAnterior {
  soap::TRegistrySnapshot registros;
  int componentes = ui::Application().ComponentCount();
  std::function<void(const std::exception&)> trataExcecao = ui::Application().OnException;
  QString formatoDataCurta = rtl::FormatSettings().ShortDateFormat;

  void Restaura() const {
    ui::TApplication& application = ui::Application();
    while (application.ComponentCount() > componentes) delete application.Components(application.ComponentCount() - 1);
    application.OnException = trataExcecao;
    rtl::FormatSettings().ShortDateFormat = formatoDataCurta;
    registros.Restore();
  }
};

std::optional<EstadoAnterior>& Anterior() {
  static std::optional<EstadoAnterior> estado;
  return estado;
}

template <class T>
void Libera(T*& global) {
  T* objeto = global;
  global = nullptr;
  delete objeto;
}

}  // namespace

void CarregaBiblioteca() {
  Anterior().emplace();
  InicializaUnidades();
  // The form pack comes first: the forms and the data module hold its widgets.
  ui::EnsureQApplication();
  rtl::TComponent* application = &ui::Application();
  if (Formularios().CriaPesquisas) Formularios().CriaPesquisas(application);
  F_Erro = new TF_Erro(application);
  DataModule_Library = new TDataModule_Library(application);
  rtl::FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  g_finalizado = false;
}

void LibExit() {
  if (Formularios().LiberaPesquisas) Formularios().LiberaPesquisas();
  // The handler DBSync installed must not outlive the error form.
  ui::Application().OnException = nullptr;
  Libera(F_Erro);
  Libera(DataModule_Library);
  g_finalizado = true;
}

void DescarregaBiblioteca(bool processoTerminando) {
  // A library cannot raise while it is unloaded without ending the host's process: say it.
  if (!g_finalizado) std::fputs("Need call dxFinalize before free library!\n", stderr);
  FinalizaUnidades();
  // At the process's exit the platform's own state is already gone: nothing is freed then.
  if (processoTerminando) return;
  if (!g_finalizado) LibExit();
  if (Anterior()) {
    Anterior()->Restaura();
    Anterior().reset();
  }
}

}  // namespace talvo

extern "C" [[gnu::visibility("default")]] void LibExit() { talvo::LibExit(); }
TALVO_DECLARE_EXPORT(LibExit, {.ordinal = 117});
