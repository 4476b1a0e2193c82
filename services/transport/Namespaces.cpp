/*
 * Builds namespace URIs. The data-contract one appends a CLR namespace to a fixed base; the others
 * are fixed texts.
 */
#include "services/transport/Namespaces.h"

namespace talvo::services::transport {

QString NamespaceDataContract(const QString& clrNamespace) {
  // The CLR namespace is appended unchanged after the final slash.
  return QStringLiteral("http://schemas.datacontract.org/2004/07/") + clrNamespace;
}

QString NamespaceArrays() { return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"); }

QString NamespaceDotNet() { return QStringLiteral("http://tempuri.org/"); }

QString NamespaceCorpoMensagem() { return QStringLiteral("http://schemas.microsoft.com/Message"); }

}  // namespace talvo::services::transport
