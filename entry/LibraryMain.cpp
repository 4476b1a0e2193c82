// The load and unload of the shared library. This object is linked last, so that every other object's
// static data is in place before the load sequence runs and still in place when the unload runs.

#include "core/ErrorForm.h"
#include "entry/Library.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Set by the process's exit handlers. They run before the loader's destructors when the process
// ends with the library loaded, and after them when the host unloads it.
bool g_processoTerminando = false;

}  // namespace

// An exception must not leave a loader's constructor: it would end the host's process. DBSync then
// refuses, as the library holds no data module.
[[gnu::constructor]] static void Carrega() {
  std::atexit([] { g_processoTerminando = true; });
  try {
    talvo::CarregaBiblioteca();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "libtalvoprint: %s\n", talvo::MensagemDe(e).toLocal8Bit().constData());
  }
}

[[gnu::destructor]] static void Descarrega() { talvo::DescarregaBiblioteca(g_processoTerminando); }
