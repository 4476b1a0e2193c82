#pragma once
// Loading and unloading the library, in one explicit order.

namespace talvo {

// The units' initializations, then the main block: the form pack, the six globals in their order, the
// library's short date format. Touches no database.
void CarregaBiblioteca();
// The host's last call before it unloads: frees the globals (each set to nil first) and finalizes the
// form pack; harmless when called again. The library exports it under this name.
void LibExit();
// When the host unloads without LibExit, says so on the standard error stream. Then the units'
// finalizations; then, unless the process is ending, what LibExit frees and the platform's
// registries, application object and formats as they were before the load.
void DescarregaBiblioteca(bool processoTerminando = false);

}  // namespace talvo
