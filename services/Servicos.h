#pragma once

#include <QString>

namespace talvo::services {

// The initializations of the outside-service bindings, in load order: each registers its interfaces
// and types with the SOAP run time once per load, however often it is entered. The library's load
// sequence calls this before anything else of the library runs.
void RegistraServicos();

// The finalizations, in reverse load order, for the library's unload sequence. They withdraw nothing:
// the registrations last as long as the process.
void FinalizaServicos();

// A module's guard counter: 0 before the load and after the unload, negative in between.
int Guarda(const QString& modulo);

}  // namespace talvo::services
