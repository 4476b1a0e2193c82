// The route-planning service: document style on texts, no types of its own.
#include "services/other/Registros.h"

#include "services/Interface.h"
#include "services/transport/Namespaces.h"

namespace talvo::services::other {

void RegistraRoteirizacao() {
  const QString ns = transport::NamespaceDotNet();
  RegistraInterface({{QStringLiteral("VisiLog_Rotas_PRO_WSSoap"), QUuid("{9077118E-58D1-808B-0617-66BCB229FBDB}")},
                     ns,
                     QStringLiteral("utf-8"),
                     ns + QStringLiteral("%operationName%"),
                     true});
}

}  // namespace talvo::services::other
