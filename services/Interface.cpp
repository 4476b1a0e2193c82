/*
 * Registers one service interface with the SOAP invocation registry: its namespace and encoding,
 * its default SOAP action, and the document style only when the interface asks for it.
 */
#include "services/Interface.h"

namespace talvo::services {

void RegistraInterface(const TInterface& i) {
  soap::TInvokableClassRegistry& registro = soap::InvocationRegistry();
  registro.RegisterInterface(i.Info, i.Namespace, i.Encoding);
  registro.RegisterDefaultSOAPAction(i.Info, i.Acao);
  if (i.Documento) registro.RegisterInvokeOptions(i.Info, soap::ioDocument);
}

}  // namespace talvo::services
