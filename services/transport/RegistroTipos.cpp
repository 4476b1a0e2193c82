#include "services/transport/RegistroTipos.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/transport/Catalogo.h"

namespace talvo::services::transport {

namespace {

// An enumeration or list type under its declared name, with its XML name as external name where the two differ.
void RegistraInfo(const soap::TTypeInfo& t) {
  const QString& xml = t.Enum ? t.Enum->Name : t.List->Name;
  const QString& ns = t.Enum ? t.Enum->Namespace : t.List->Namespace;
  soap::RemotableTypeRegistry().RegisterXSInfo(t, ns, t.Name, t.Name == xml ? QString() : xml);
}

// A message class under its class name with the XML name as external name, then the item names of its
// lists; an alias class under the XML name alone where it bears it.
void RegistraClasse(const soap::TClassInfo& c) {
  soap::TRemotableTypeRegistry& registro = soap::RemotableTypeRegistry();
  const soap::TComplexType& tipo = *c.Type;
  if (c.AliasOf && c.Name == tipo.Name) {
    registro.RegisterXSClass(c, tipo.Namespace, tipo.Name);
    return;
  }
  registro.RegisterXSClass(c, tipo.Namespace, c.Name, tipo.Name);
  if (c.AliasOf) return;
  for (const TNomeItem& n : Catalogo().NomesDeItens(tipo))
    registro.RegisterExternalPropName(c, n.Membro, QStringLiteral("[ArrayItemName=\"%1\"]").arg(n.Item));
}

}  // namespace

void RegistraTipos(const QString& modulo) {
  const TCatalogo& catalogo = Catalogo();
  if (const TEndpoint* e = catalogo.Endpoint(modulo); e && !e->OrdemDosTipos.empty()) {
    for (const TRegistroDeTipo& r : e->OrdemDosTipos) {
      if (r.Info)
        RegistraInfo(*r.Info);
      else
        RegistraClasse(*r.Classe);
    }
    return;
  }
  const TTiposDoBinding& tipos = catalogo.Binding(modulo);
  for (const soap::TTypeInfo* e : tipos.Enumeracoes) RegistraInfo(*e);
  for (const soap::TTypeInfo* l : tipos.Listas) RegistraInfo(*l);
  for (const TClasses& c : tipos.Classes) {
    RegistraClasse(*c.Mensagem);
    if (c.Alias) RegistraClasse(*c.Alias);
  }
}

}  // namespace talvo::services::transport
