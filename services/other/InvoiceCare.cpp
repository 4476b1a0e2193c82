// The NF-e retrieval service: document style; its two results are texts registered under their own names.
#include "services/other/Registros.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Interface.h"
#include "services/transport/Namespaces.h"

namespace talvo::services::other {

// The .NET namespace serves as both the interface namespace and the namespace of the two result
// texts.
void RegistraInvoiceCare() {
  const QString ns = transport::NamespaceDotNet();
  // The SOAP action is the namespace followed directly by the operation name, with no separator
  // added here.
  RegistraInterface({{QStringLiteral("InvoiceCareServicesSoap"), QUuid("{FD8528D2-28B5-6B58-DB7B-2B480F856475}")},
                     ns,
                     QStringLiteral("utf-8"),
                     ns + QStringLiteral("%operationName%"),
                     true});
  // Static, so both descriptors keep one address across calls; both carry the InvoiceCareServices1
  // binding.
  static const soap::TTypeInfo dados{QStringLiteral("InvoiceCareServices1"), QStringLiteral("ObterDadosNFeResult")};
  static const soap::TTypeInfo listagem{QStringLiteral("InvoiceCareServices1"),
                                        QStringLiteral("ObterListagemNFeResult")};
  // Each text registers under its own Name as XML name, with no external name.
  for (const soap::TTypeInfo* texto : {&dados, &listagem})
    soap::RemotableTypeRegistry().RegisterXSInfo(*texto, ns, texto->Name);
}

}  // namespace talvo::services::other
