// The whole load and unload sequence of the outside-service bindings, in a process of its own so
// that it starts from nothing registered.
#include "RegistrosDeTeste.h"

#include "services/OrdemDeCarga.h"

#include <gtest/gtest.h>

namespace {

// All registrations in the two registries: each interface with its default SOAP action (and its invoke
// options where it has any), methods and parameters, list and enumeration types, classes and item names.
std::size_t Registros() {
  std::size_t n = 0;
  for (const soap::TInterfaceEntry& e : soap::InvocationRegistry().Interfaces())
    n += 2 + (e.Options ? 1 : 0) + e.Methods.size() + registros::ParametrosRegistrados(e);
  const soap::TRemotableTypeRegistry& t = soap::RemotableTypeRegistry();
  return n + t.Infos().size() + t.Classes().size() + t.ExternalProps().size();
}

QStringList Interfaces() {
  QStringList nomes;
  for (const soap::TInterfaceEntry& e : soap::InvocationRegistry().Interfaces()) nomes.append(e.Interface.Name);
  return nomes;
}

std::vector<int> Guardas() {
  std::vector<int> g;
  for (const char* modulo : talvo::services::OrdemDeCarga)
    g.push_back(talvo::services::Guarda(QString::fromLatin1(modulo)));
  return g;
}

// Where several bindings register one XML type, XML of it is read into the class registered first.
void ExpectTypesResolveToTheFirstBinding() {
  const struct {
    const char* tipo;
    const char* ns;
    const char* modulo;
    const char* classe;
  } casos[] = {
      {"Empresa", "Dominio.ObjetosDeValor", "WSCargas", "Empresa4"},
      {"ValePedagio", "Dominio.ObjetosDeValor.MDFe", "WSNFe", "ValePedagio2"},
      {"NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "WSCargas", "NotaFiscal5"},
      {"MDFe", "Dominio.ObjetosDeValor.WebService.MDFe", "WSMDFe", "MDFe2"},
  };
  for (const auto& c : casos) {
    const soap::TClassInfo* classe = soap::RemotableTypeRegistry().ClassFor(
        "http://schemas.datacontract.org/2004/07/" + QString::fromLatin1(c.ns), c.tipo);
    ASSERT_NE(classe, nullptr) << c.tipo;
    EXPECT_EQ(classe->Binding, c.modulo) << c.tipo;
    EXPECT_EQ(classe->Name, c.classe) << c.tipo;
    EXPECT_FALSE(classe->AliasOf) << c.tipo;
  }
}

TEST(SequenciaDeCarga, EveryBindingRegistersOnceInLoadOrderAndUnloadingWithdrawsNothing) {
  ASSERT_EQ(Registros(), 0u);
  talvo::services::RegistraServicos();
  EXPECT_EQ(Interfaces(), (QStringList{"IJQXCep", "SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                                       "SiviraFullWebServiceHttpPost", "LeitorCarnesWS", "ICargas", "INFe", "ICTe",
                                       "IMDFe", "InvoiceCareServicesSoap", "VisiLog_Rotas_PRO_WSSoap", "WSTransacional",
                                       "ATMWebSvrPortType", "IJQX"}));
  // IJQXCep 4, the fleet-logistics binding 64, LeitorCarnesWS 3, ICargas 1,056, INFe 405, ICTe 557,
  // IMDFe 206, InvoiceCareServicesSoap 5, VisiLog_Rotas_PRO_WSSoap 3, WSTransacional 10,
  // ATMWebSvrPortType 2, IJQX 4.
  const std::size_t carregados = Registros();
  EXPECT_EQ(carregados, 2319u);
  ExpectTypesResolveToTheFirstBinding();
  EXPECT_EQ(Guardas(), std::vector<int>(talvo::services::OrdemDeCarga.size(), -1));

  talvo::services::RegistraServicos();
  EXPECT_EQ(Registros(), carregados);
  talvo::services::FinalizaServicos();
  talvo::services::FinalizaServicos();
  EXPECT_EQ(Guardas(), std::vector<int>(talvo::services::OrdemDeCarga.size(), 0));
  EXPECT_EQ(Registros(), carregados);
  EXPECT_EQ(Interfaces().size(), 14);
}

}  // namespace
