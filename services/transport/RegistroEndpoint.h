#pragma once

#include <QString>

namespace talvo::services::transport {

// Registers the service interface of a binding module with the invocation registry: the interface
// with its target namespace, encoding, default SOAP action and document style, then per operation in
// declaration order its method, the parameters that have details and its result element. Does nothing
// for a module without an interface in the catalogue.
void RegistraEndpoint(const QString& modulo);

}  // namespace talvo::services::transport
