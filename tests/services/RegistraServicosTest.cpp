/*
 * Checks the all-service registration. It counts each binding's enumerations, checks the order in
 * which the transport bindings first add them, and checks that calling RegistraServicos again, or
 * after FinalizaServicos, leaves the registry size unchanged. A second test checks that every
 * enumeration travels under its own XML name and namespace.
 */
#include "services/Servicos.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/transport/Catalogo.h"

#include <gtest/gtest.h>

#include <map>

using talvo::services::transport::Catalogo;

namespace {

// Counts the enumeration infos of each binding; bindings without enumerations have no key.
std::map<QString, int> EnumeracoesPorBinding() {
  std::map<QString, int> n;
  for (const auto& e : soap::RemotableTypeRegistry().Infos())
    if (e.Type->Enum) ++n[e.Type->Binding];
  return n;
}

TEST(RegistraServicos, RegistersEachBindingsEnumerationsInLoadOrderOnce) {
  talvo::services::RegistraServicos();
  const auto& infos = soap::RemotableTypeRegistry().Infos();
  ASSERT_FALSE(infos.empty());
  EXPECT_EQ(EnumeracoesPorBinding(),
            (std::map<QString, int>{{"WSCargas", 91}, {"WSNFe", 50}, {"WSCTe", 62}, {"WSMDFe", 32}}));
  // Load order: of the transport bindings the load binding's enumerations come first, the MDF-e binding's last.
  QStringList ordem;
  // Keeps each binding at its first enumeration, so the list shows the order in which bindings
  // first registered one.
  for (const auto& e : infos)
    if (e.Type->Enum && !ordem.contains(e.Type->Binding)) ordem.append(e.Type->Binding);
  EXPECT_EQ(ordem, (QStringList{"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}));

  const std::size_t antes = infos.size();
  talvo::services::RegistraServicos();
  EXPECT_EQ(soap::RemotableTypeRegistry().Infos().size(), antes);
  // Finalizing does not shrink the registry, and registering afterwards adds no duplicates.
  talvo::services::FinalizaServicos();
  EXPECT_EQ(soap::RemotableTypeRegistry().Infos().size(), antes);
  talvo::services::RegistraServicos();
  EXPECT_EQ(soap::RemotableTypeRegistry().Infos().size(), antes);
}

TEST(RegistraServicos, EnumerationsTravelUnderTheirXmlNames) {
  talvo::services::RegistraServicos();
  for (const auto& e : soap::RemotableTypeRegistry().Infos()) {
    if (!e.Type->Enum) continue;
    EXPECT_EQ(e.XmlName(), e.Type->Enum->Name);
    EXPECT_EQ(e.Namespace, e.Type->Enum->Namespace);
    // An external name is set exactly when the internal name differs from the enumeration's XML
    // name.
    EXPECT_EQ(e.ExternalName.isEmpty(), e.Name == e.Type->Enum->Name) << e.Name.toStdString();
  }
}

}  // namespace
