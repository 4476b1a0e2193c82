/*
 * Lists the twelve outside-service binding modules in load order and tells whether a name is one
 * of them. Servicos.cpp sizes its initialization and guard arrays by this array and pairs them
 * with it by position, so adding, removing or reordering a name here changes which initialization
 * and which guard belong to each module. ModuloConhecido only searches this list and keeps no
 * state.
 */
#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace talvo::services {

// The modules of the outside-service bindings in the order their initializations run at load.
inline constexpr std::array<const char*, 12> OrdemDeCarga{"WS_CEP",
                                                          "WSIntegracaoRavex",
                                                          "WSIntegracaoSafeTrace",
                                                          "WSCargas",
                                                          "WSNFe",
                                                          "WSCTe",
                                                          "WSMDFe",
                                                          "InvoiceCareServices1",
                                                          "U_RoterizacaoVisilogWS",
                                                          "WS_PamCard",
                                                          "U_AverbacaoSeguroATM",
                                                          "WS_MDE"};

// An exact, case-sensitive comparison with each entry in turn; a name that differs only in case,
// or an empty name, is not known.
inline bool ModuloConhecido(const QString& modulo) {
  return std::any_of(OrdemDeCarga.begin(), OrdemDeCarga.end(),
                     [&](const char* m) { return modulo == QLatin1String(m); });
}

}  // namespace talvo::services
