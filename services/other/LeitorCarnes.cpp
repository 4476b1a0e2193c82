// The meat-reader service: one document-style operation on texts, no types of its own.
#include "services/other/Registros.h"

#include "services/Interface.h"

namespace talvo::services::other {

void RegistraLeitorCarnes() {
  RegistraInterface({{QStringLiteral("LeitorCarnesWS"), QUuid("{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}")},
                     QStringLiteral("http://leitorcarnes.ws/"),
                     QStringLiteral("UTF-8"),
                     QString(),
                     true});
}

}  // namespace talvo::services::other
