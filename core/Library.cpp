#include "core/Library.h"

#include "core/DataModule.h"
#include "core/ErrorForm.h"
#include "core/GlobalForms.h"
#include "core/HostProtocol.h"
#include "core/Units.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Application.h"

#include <cstdio>

namespace talvo {

namespace {

// The form pack's finalization ran (LibExit) since the last load.
bool g_finalizado = false;

template <class T>
void Libera(T*& global)
{
    T* objeto = global;
    global = nullptr;
    delete objeto;
}

}  // namespace

FormulariosGlobais& Formularios()
{
    static FormulariosGlobais formularios;
    return formularios;
}

void CarregaBiblioteca()
{
    InicializaUnidades();
    // The form pack comes first: the forms and the data module hold its widgets.
    ui::EnsureQApplication();
    rtl::TComponent* application = &ui::Application();
    if (Formularios().CriaPesquisas)
        Formularios().CriaPesquisas(application);
    F_Erro = new TF_Erro(application);
    DataModule_Library = new TDataModule_Library(application);
    rtl::FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    g_finalizado = false;
}

void LibExit()
{
    if (Formularios().LiberaPesquisas)
        Formularios().LiberaPesquisas();
    // The handler DBSync installed must not outlive the error form.
    ui::Application().OnException = nullptr;
    Libera(F_Erro);
    Libera(DataModule_Library);
    g_finalizado = true;
}

void DescarregaBiblioteca()
{
    // A library cannot raise while it is unloaded without ending the host's process: say it. Nothing
    // is freed then: at the process's exit the platform's own state is already gone.
    if (!g_finalizado)
        std::fputs("Need call dxFinalize before free library!\n", stderr);
    FinalizaUnidades();
}

}  // namespace talvo
