#pragma once

#include <QString>

// Namespace URIs by role.
namespace talvo::services::transport {

// The data-contract namespace of a CLR namespace ("Dominio.ObjetosDeValor.Embarcador.Carga").
QString NamespaceDataContract(const QString& clrNamespace);

// The serialization-arrays namespace of the lists of texts, integers and any values; the data files
// name it "arrays".
QString NamespaceArrays();

}  // namespace talvo::services::transport
