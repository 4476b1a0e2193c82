#include "services/Servicos.h"

#include "services/OrdemDeCarga.h"
#include "services/transport/RegistroEndpoint.h"
#include "services/transport/RegistroTipos.h"

namespace talvo::services {

namespace {

// Each binding's guard counter: the initialization goes on only when the counter was 0.
std::array<int, OrdemDeCarga.size()> Guardas{};

}  // namespace

void RegistraServicos()
{
    for (std::size_t i = 0; i < OrdemDeCarga.size(); ++i)
        if (Guardas[i]-- == 0) {
            const QString modulo = QString::fromLatin1(OrdemDeCarga[i]);
            transport::RegistraEndpoint(modulo);
            transport::RegistraTipos(modulo);
        }
}

void FinalizaServicos()
{
    for (std::size_t i = OrdemDeCarga.size(); i-- > 0;)
        ++Guardas[i];
}

}  // namespace talvo::services
