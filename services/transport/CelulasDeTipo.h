#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>

// The cells of a member row that every type file writes alike.
namespace talvo::services::transport {

// The occurrence bits of a cell of occurrence words ("optional", "nillable, optional", "required"...);
// raises soap::ESOAPError at the row's place for a word it does not know.
quint8 Ocorrencia(const QString& celula, const QString& origem);

// The kind of a simple type word (string, int, long, short, unsignedByte, double, boolean, dateTime,
// decimal, anyType), or false.
bool TipoSimples(const QString& palavra, soap::TKind& kind);

}  // namespace talvo::services::transport
