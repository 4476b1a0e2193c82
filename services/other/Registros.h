#pragma once

#include "platform/soap/TypeInfo.h"

// The initializations of the outside-service bindings other than the transport-management service,
// one per binding module; each registers its interface and types.
namespace talvo::services::other {

void RegistraConsultaCep();      // WS_CEP: IJQXCep
void RegistraFrotaLogistica();   // WSIntegracaoRavex: the three Sivira port types
void RegistraLeitorCarnes();     // WSIntegracaoSafeTrace: LeitorCarnesWS
void RegistraInvoiceCare();      // InvoiceCareServices1: InvoiceCareServicesSoap
void RegistraRoteirizacao();     // U_RoterizacaoVisilogWS: VisiLog_Rotas_PRO_WSSoap
void RegistraCartaoFrete();      // WS_PamCard: WSTransacional
void RegistraAverbacaoSeguro();  // U_AverbacaoSeguroATM: ATMWebSvrPortType
void RegistraNotasDestinadas();  // WS_MDE: IJQX

// The records of these bindings, for whoever builds their messages.
const soap::TClassInfo& CepStruct();
const soap::TClassInfo& NFeStruct();
const soap::TClassInfo& RequestTO();
const soap::TClassInfo& FieldTO();

}  // namespace talvo::services::other
