#pragma once
// The initializations and finalizations of the library's units, in one explicit order.

namespace talvo {

// At load, before the main block.
void InicializaUnidades();
// At unload, in reverse order.
void FinalizaUnidades();

}  // namespace talvo
