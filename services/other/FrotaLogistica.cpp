// The fleet-logistics service: a document-style SOAP port and two HTTP ports of the same service,
// and the binding's records and list types, all in the service's own namespace. No operation details
// are registered: the run time's defaults name the operations' elements.
#include "services/other/Registros.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Interface.h"
#include "services/other/FrotaDados.h"

namespace talvo::services::other {

namespace {

// A name registers its XML name as external name only where the two differ.
QString Externo(const QString& nome, const QString& xml) { return nome == xml ? QString() : xml; }

void RegistraTiposDaFrota() {
  const QString& ns = NamespaceDaFrota();
  soap::TRemotableTypeRegistry& registro = soap::RemotableTypeRegistry();
  const TTiposDaFrota& tipos = TiposDaFrota();
  for (const TRegistroDaFrota& r : tipos.Ordem()) {
    if (r.Lista) {
      registro.RegisterXSInfo(*r.Lista, ns, r.Lista->Name, Externo(r.Lista->Name, r.Lista->List->Name));
      continue;
    }
    const soap::TClassInfo& c = *r.Classe;
    registro.RegisterXSClass(c, ns, c.Name, Externo(c.Name, c.Type->Name));
    if (!c.AliasOf)
      for (const auto& [membro, item] : tipos.NomesDeItens(*c.Type))
        registro.RegisterExternalPropName(c, membro, QStringLiteral("[ArrayItemName=\"%1\"]").arg(item));
  }
}

}  // namespace

void RegistraFrotaLogistica() {
  const QString& ns = NamespaceDaFrota();
  const QString utf8 = QStringLiteral("utf-8");
  RegistraInterface({{QStringLiteral("SiviraFullWebServiceSoap"), QUuid("{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}")},
                     ns,
                     utf8,
                     ns + QStringLiteral("/%operationName%"),
                     true});
  RegistraInterface({{QStringLiteral("SiviraFullWebServiceHttpGet"), QUuid("{B967EE7D-5068-8102-A688-E873E4CF59D9}")},
                     ns,
                     utf8,
                     QString(),
                     false});
  RegistraInterface({{QStringLiteral("SiviraFullWebServiceHttpPost"), QUuid("{6C49A10C-1583-6431-6EDC-3E776CC236E0}")},
                     ns,
                     utf8,
                     QString(),
                     false});
  RegistraTiposDaFrota();
}

}  // namespace talvo::services::other
