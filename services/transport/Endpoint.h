#pragma once

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/TypeInfo.h"

#include <QString>

#include <vector>

namespace talvo::services::transport {

// A parameter of an operation with the details its registration carries. Parameters of plain values
// that travel without details (32-bit integers; booleans, decimals and date-times the service does not
// declare nullable) are not registered at all.
struct TParametro {
  QString Nome;
  bool Registrado = false;
  QString Atributos;  // attribute text: empty, or with Namespace and ArrayItemName
  int Flags = 0;
  const soap::TListType* Lista = nullptr;  // list parameters: the list type the binding declares
};

struct TOperacao {
  QString Nome;
  std::vector<TParametro> Parametros;
  const soap::TComplexType* Resultado = nullptr;  // the result envelope
};

// One registration of a binding's types where its binding fixes their sequence: an enumeration or list
// type, a message class (followed by the item names of its lists) or an element alias class.
struct TRegistroDeTipo {
  const soap::TTypeInfo* Info = nullptr;
  const soap::TClassInfo* Classe = nullptr;
};

// A document-style service interface of the transport-management service, as its binding declares it.
struct TEndpoint {
  QString Modulo;
  soap::TInterfaceInfo Interface;
  std::vector<TOperacao> Operacoes;
  std::vector<TRegistroDeTipo> OrdemDosTipos;  // empty where the sequence is free
};

}  // namespace talvo::services::transport
