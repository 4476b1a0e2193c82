#pragma once
// Loading and unloading the library, in one explicit order.

namespace talvo {

// The units' initializations, then the main block: the form pack, the six globals in their order, the
// library's short date format. Touches no database.
void CarregaBiblioteca();
// When the host unloads without LibExit, says so on the standard error stream. Then the units'
// finalizations.
void DescarregaBiblioteca();


}  // namespace talvo
