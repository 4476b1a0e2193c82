// The fleet-logistics service: a document-style SOAP port and two HTTP ports of the same service,
// all in the service's own namespace. Only the three port types are registered so far; the binding's
// message types are not built yet.
#include "services/other/Registros.h"

#include "services/other/Servico.h"

namespace talvo::services::other {

void RegistraFrotaLogistica()
{
    const QString ns = QStringLiteral("http://frota.logistica/sivirafull/Service.asmx");
    const QString utf8 = QStringLiteral("utf-8");
    RegistraInterface({{QStringLiteral("SiviraFullWebServiceSoap"), QUuid("{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}")},
                       ns, utf8, ns + QStringLiteral("/%operationName%"), true});
    RegistraInterface({{QStringLiteral("SiviraFullWebServiceHttpGet"), QUuid("{B967EE7D-5068-8102-A688-E873E4CF59D9}")},
                       ns, utf8, QString(), false});
    RegistraInterface({{QStringLiteral("SiviraFullWebServiceHttpPost"), QUuid("{6C49A10C-1583-6431-6EDC-3E776CC236E0}")},
                       ns, utf8, QString(), false});
}

}  // namespace talvo::services::other
