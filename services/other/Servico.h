#pragma once

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/TypeInfo.h"

#include <QString>

#include <initializer_list>

// The frame of the outside services other than the transport-management service: an interface with
// its own namespace, encoding, SOAP action and style, and records declared by their members.
namespace talvo::services::other {

struct TInterface {
    soap::TInterfaceInfo Info;
    QString Namespace;
    QString Encoding;
    QString Acao;            // default SOAP action template
    bool Documento = false;  // document style with literal parts; else the run time's rpc default
};

// RegisterInterface, RegisterDefaultSOAPAction and, for a document-style interface, RegisterInvokeOptions.
void RegistraInterface(const TInterface& i);

struct TMembroSimples {
    const char* Nome;
    soap::TKind Kind;
    quint8 Flags;
};

// A record of this namespace with these members in declaration order.
soap::TComplexType Registro(const QString& nome, const QString& ns, std::initializer_list<TMembroSimples> membros);

}  // namespace talvo::services::other
