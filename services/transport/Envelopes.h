#pragma once

#include "services/transport/LinhasDeDados.h"

#include <vector>

namespace talvo::services::transport {

// The rows of a type file with each envelope row written out as the type it stands for. Every
// operation of the transport endpoints returns a result envelope (status, message and time stamp
// beside the operation's result, "Objeto"); a page of records travels in a paging envelope inside it.
// An envelope row names the instance, what it wraps and the bindings that declare it:
//   retorno XmlName | what Objeto holds | bindings [| list type | list namespace | item name]
//   paginacao XmlName | item type of Itens | bindings | list type | list namespace | item name
// Each binding declares the message class XmlName + "2" and the alias class XmlName.
std::vector<TLinhaDeDados> ExpandeEnvelopes(const std::vector<TLinhaDeDados>& linhas);

}  // namespace talvo::services::transport
