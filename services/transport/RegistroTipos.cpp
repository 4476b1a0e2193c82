#include "services/transport/RegistroTipos.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/transport/Catalogo.h"

namespace talvo::services::transport {

void RegistraTipos(const QString& modulo)
{
    soap::TRemotableTypeRegistry& registro = soap::RemotableTypeRegistry();
    const TCatalogo& catalogo = Catalogo();
    const TTiposDoBinding& tipos = catalogo.Binding(modulo);
    for (const soap::TTypeInfo* e : tipos.Enumeracoes)
        registro.RegisterXSInfo(*e, e->Enum->Namespace, e->Name, e->Name == e->Enum->Name ? QString() : e->Enum->Name);
    for (const soap::TTypeInfo* l : tipos.Listas)
        registro.RegisterXSInfo(*l, l->List->Namespace, l->Name, l->Name == l->List->Name ? QString() : l->List->Name);
    for (const TClasses& c : tipos.Classes) {
        const soap::TComplexType& tipo = *c.Mensagem->Type;
        registro.RegisterXSClass(*c.Mensagem, tipo.Namespace, c.Mensagem->Name, tipo.Name);
        if (c.Alias) {
            if (c.Alias->Name == tipo.Name)
                registro.RegisterXSClass(*c.Alias, tipo.Namespace, tipo.Name);
            else
                registro.RegisterXSClass(*c.Alias, tipo.Namespace, c.Alias->Name, tipo.Name);
        }
        for (const TNomeItem& n : catalogo.NomesDeItens(tipo))
            registro.RegisterExternalPropName(*c.Mensagem, n.Membro,
                                              QStringLiteral("[ArrayItemName=\"%1\"]").arg(n.Item));
    }
}

}  // namespace talvo::services::transport
