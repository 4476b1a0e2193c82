#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>

#include <initializer_list>

// The records of the outside services other than the transport-management service, declared by their members.
namespace talvo::services::other {

struct TMembroSimples {
  const char* Nome;
  soap::TKind Kind;
  quint8 Flags;
};

// A record of this namespace with these members in declaration order.
soap::TComplexType Registro(const QString& nome, const QString& ns, std::initializer_list<TMembroSimples> membros);

}  // namespace talvo::services::other
