// The cargo-insurance endorsement service: rpc style on texts, in Latin-1.
#include "services/other/Registros.h"

#include "services/Interface.h"

namespace talvo::services::other {

void RegistraAverbacaoSeguro() {
  RegistraInterface({{QStringLiteral("ATMWebSvrPortType"), QUuid("{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}")},
                     QStringLiteral("urn:ATMWebSvr"),
                     QStringLiteral("ISO-8859-1"),
                     QStringLiteral("urn:ATMWebSvr#%operationName%"),
                     false});
}

}  // namespace talvo::services::other
