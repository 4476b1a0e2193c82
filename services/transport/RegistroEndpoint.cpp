/*
 * Uses a module's endpoint from the catalogue to register its interface and the parameter details
 * of each operation.
 */
#include "services/transport/RegistroEndpoint.h"

#include "services/Interface.h"
#include "services/transport/Catalogo.h"
#include "services/transport/Namespaces.h"

namespace talvo::services::transport {

void RegistraEndpoint(const QString& modulo) {
  const TEndpoint* e = Catalogo().Endpoint(modulo);
  if (!e) return;
  const soap::TInterfaceInfo& intf = e->Interface;
  RegistraInterface({intf, NamespaceDotNet(), QStringLiteral("utf-8"),
                     NamespaceDotNet() + intf.Name + QStringLiteral("/%operationName%"), true});
  soap::TInvokableClassRegistry& registro = soap::InvocationRegistry();
  const QString resultados =
      QStringLiteral("[Namespace=\"%1\"]").arg(NamespaceDataContract(QStringLiteral("ZEV.WebService")));
  for (const TOperacao& o : e->Operacoes) {
    // Operation BuscarCarga gives the result element "BuscarCargaResult".
    const QString resultado = o.Nome + QStringLiteral("Result");
    registro.RegisterMethodInfo(intf, o.Nome, {}, QStringLiteral("[ReturnName=\"%1\"]").arg(resultado),
                                soap::ofOptional | soap::ofNillable);
    for (const TParametro& p : o.Parametros)
      if (p.Registrado) registro.RegisterParamInfo(intf, o.Nome, p.Nome, {}, p.Atributos, p.Flags);
    registro.RegisterParamInfo(intf, o.Nome, resultado, {}, resultados, soap::ofNillable);
  }
}

}  // namespace talvo::services::transport
