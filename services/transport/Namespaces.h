#pragma once

#include <QString>

// Namespace URIs by role.
namespace talvo::services::transport {

// The data-contract namespace of a CLR namespace ("Dominio.ObjetosDeValor.Embarcador.Carga").
QString NamespaceDataContract(const QString& clrNamespace);

// The serialization-arrays namespace of the lists of texts, integers and any values; the data files
// name it "arrays".
QString NamespaceArrays();

// The .NET default target namespace: that of the four transport-management endpoints.
QString NamespaceDotNet();

// The WCF message-body namespace of the byte-stream parameters.
QString NamespaceCorpoMensagem();

}  // namespace talvo::services::transport
