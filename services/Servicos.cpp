#include "services/Servicos.h"

#include "services/OrdemDeCarga.h"
#include "services/other/Registros.h"
#include "services/transport/RegistroEndpoint.h"
#include "services/transport/RegistroTipos.h"

namespace talvo::services {

namespace {

// A transport-management binding: its interface and operations, then its types, all from the catalogue.
void Transporte(const QString& modulo) {
  transport::RegistraEndpoint(modulo);
  transport::RegistraTipos(modulo);
}

// What each module's initialization registers, in load order.
const std::array<void (*)(const QString&), OrdemDeCarga.size()> Inicializacoes{
    [](const QString&) { other::RegistraConsultaCep(); },
    [](const QString&) { other::RegistraFrotaLogistica(); },
    [](const QString&) { other::RegistraLeitorCarnes(); },
    Transporte,
    Transporte,
    Transporte,
    Transporte,
    [](const QString&) { other::RegistraInvoiceCare(); },
    [](const QString&) { other::RegistraRoteirizacao(); },
    [](const QString&) { other::RegistraCartaoFrete(); },
    [](const QString&) { other::RegistraAverbacaoSeguro(); },
    [](const QString&) { other::RegistraNotasDestinadas(); },
};

// Each binding's guard counter: the initialization goes on only when the counter was 0.
std::array<int, OrdemDeCarga.size()> Guardas{};

}  // namespace

void RegistraServicos() {
  for (std::size_t i = 0; i < OrdemDeCarga.size(); ++i)
    if (Guardas[i]-- == 0) Inicializacoes[i](QString::fromLatin1(OrdemDeCarga[i]));
}

void FinalizaServicos() {
  for (std::size_t i = OrdemDeCarga.size(); i-- > 0;) ++Guardas[i];
}

int Guarda(const QString& modulo) {
  for (std::size_t i = 0; i < OrdemDeCarga.size(); ++i)
    if (modulo == QLatin1String(OrdemDeCarga[i])) return Guardas[i];
  return 0;
}

}  // namespace talvo::services
