#pragma once

#include "platform/soap/InvokableRegistry.h"

#include <QString>

namespace talvo::services {

// A service interface of an outside-service binding with its own namespace, encoding, SOAP action and style.
struct TInterface {
  soap::TInterfaceInfo Info;
  QString Namespace;
  QString Encoding;
  QString Acao;            // default SOAP action template
  bool Documento = false;  // document style with literal parts; else the run time's rpc default
};

// RegisterInterface, RegisterDefaultSOAPAction and, for a document-style interface, RegisterInvokeOptions.
void RegistraInterface(const TInterface& i);

}  // namespace talvo::services
