/*
 * Checks the conventions shared by all four transport interfaces: namespace, utf-8 encoding,
 * document style and SOAPAction composition. It also checks each operation's return name, method
 * flags, unrenamed parameters, and a last parameter that is the nillable result element.
 */
#include "RegistrosDeTeste.h"

#include "services/transport/Namespaces.h"

#include <gtest/gtest.h>

using registros::Atributos;

namespace {

// Every operation of the transport endpoints names its result after itself, in the results namespace,
// whatever the operation's own types.
TEST(RegistroEndpoints, EveryOperationNamesItsResultInTheResultsNamespace) {
  for (const char* nome : {"ICargas", "INFe", "ICTe", "IMDFe"}) {
    const soap::TInterfaceEntry& e = registros::Interface(nome);
    EXPECT_EQ(e.Namespace, talvo::services::transport::NamespaceDotNet()) << nome;
    EXPECT_EQ(e.Encoding, "utf-8") << nome;
    EXPECT_EQ(e.Options, soap::ioDocument) << nome;
    // Uses the name "Op", so the expectation only shows how the action is composed from namespace,
    // interface name and operation name.
    EXPECT_EQ(soap::InvocationRegistry().SOAPAction(e.Interface, "Op"), e.Namespace + nome + "/Op");
    for (const soap::TMethodEntry& m : e.Methods) {
      EXPECT_TRUE(m.ExternalName.isEmpty());
      EXPECT_EQ(Atributos(m.Attributes), "ReturnName=" + m.Name + "Result") << m.Name.toStdString();
      EXPECT_EQ(m.Flags, soap::ofOptional | soap::ofNillable);
      // ASSERT rather than EXPECT, because back() below needs at least one entry.
      ASSERT_FALSE(m.Params.empty());
      for (const soap::TParamEntry& p : m.Params) EXPECT_TRUE(p.ExternalName.isEmpty());
      const soap::TParamEntry& r = m.Params.back();
      EXPECT_EQ(r.Name, m.Name + "Result");
      EXPECT_EQ(Atributos(r.Attributes),
                "Namespace=" + talvo::services::transport::NamespaceDataContract("ZEV.WebService"));
      EXPECT_EQ(r.Flags, soap::ofNillable);
    }
  }
}

}  // namespace
