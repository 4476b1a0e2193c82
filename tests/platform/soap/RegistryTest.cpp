/*
 * Tests three things: the attribute text parser, TInvokableClassRegistry for interface, method and
 * parameter details, and the TRemotableTypeRegistry lookups that SoapFixture sets up. An attribute
 * text is a bracketed list of Name="value" pairs, separated by a comma and one space, in which
 * each value runs to the next quote; any other shape raises ESOAPError. The invokable registry
 * wants an interface registered before its details and a method before its parameters, and it
 * refuses duplicates.
 */
#include "SoapFixture.h"

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

#include <vector>

using namespace soap;

namespace {

// Find looks entries up by this GUID.
const TInterfaceInfo ICargasTeste{QStringLiteral("ICargasTeste"), QUuid("{2a3f0e1c-0b6e-4b7e-9d55-0c1f5b7a9e01}")};

TEST(AttributeText, ParsesEntriesInOrder) {
  const TAttributes a = ParseAttributeText(QStringLiteral("[Namespace=\"urn:x\", ArrayItemName=\"int\"]"));
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[0], (QPair<QString, QString>("Namespace", "urn:x")));
  EXPECT_EQ(AttributeValue(a, "ArrayItemName"), "int");
  EXPECT_TRUE(AttributeValue(a, "ReturnName").isNull());
  // A null text gives an empty list, and AttributeValue gives a null string for a missing key
  // instead of throwing.
  EXPECT_TRUE(ParseAttributeText(QString()).isEmpty());
}

// A value ends only at a quote, so brackets, commas, equals signs and newlines inside it are kept.
// One newline after the closing bracket is allowed.
TEST(AttributeText, ValuesRunToTheNextQuote) {
  const struct {
    const char* text;
    std::vector<std::pair<const char*, const char*>> entries;
  } cases[] = {
      {"[A=\"\"]", {{"A", ""}}},
      {"[A=\"x]\"]", {{"A", "x]"}}},
      {"[A=\"a, B=b\"]", {{"A", "a, B=b"}}},
      {"[A=\"x\", B_2=\"y z\", C=\"=\"]", {{"A", "x"}, {"B_2", "y z"}, {"C", "="}}},
      {"[A=\"Codificação\"]", {{"A", "Codificação"}}},
      {"[A=\"line\nbreak\"]", {{"A", "line\nbreak"}}},
      {"[A=\"x\"]\n", {{"A", "x"}}},
  };
  for (const auto& c : cases) {
    const TAttributes a = ParseAttributeText(QString::fromUtf8(c.text));
    ASSERT_EQ(a.size(), qsizetype(c.entries.size())) << c.text;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
      EXPECT_EQ(a[qsizetype(i)], (QPair<QString, QString>(QString::fromUtf8(c.entries[i].first),
                                                          QString::fromUtf8(c.entries[i].second))))
          << c.text;
  }
}

// The separator must be exactly a comma and one space, and names such as A-B, "A " or Codificação
// are refused. An empty list, unbalanced brackets, an unquoted value, surrounding blanks and a
// second trailing newline are errors too.
TEST(AttributeText, RefusesMalformedTexts) {
  for (const char* bad :
       {"Namespace=\"x\"", "[Namespace=x]", "[Namespace=\"x\",ArrayItemName=\"y\"]", "[]", "[Namespace=\"x\"] ", "[",
        "]", "[=\"x\"]", "[A-B=\"x\"]", "[A =\"x\"]", "[A=\"x]", "[A=\"x\"", "[A=\"x\"]]", "[A=\"x\", ]",
        "[A=\"x\",  B=\"y\"]", "[A=\"x\"]\n\n", " [A=\"x\"]", "[A=\"x\"y\"]", "[Codificação=\"sim\"]"})
    EXPECT_THROW(ParseAttributeText(QString::fromUtf8(bad)), ESOAPError) << bad;
}

// Parameters keep their order of registration. The default SOAP action has %operationName%
// replaced by the method's name.
TEST(InvokableRegistry, KeepsInterfaceOperationsAndParametersInOrder) {
  TInvokableClassRegistry reg;
  reg.RegisterInterface(ICargasTeste, "urn:alvo", "utf-8");
  reg.RegisterDefaultSOAPAction(ICargasTeste, "urn:alvo/ICargasTeste/%operationName%");
  reg.RegisterInvokeOptions(ICargasTeste, ioDocument);
  reg.RegisterMethodInfo(ICargasTeste, "BuscarCarga", "", "[ReturnName=\"BuscarCargaResult\"]", 5);
  reg.RegisterParamInfo(ICargasTeste, "BuscarCarga", "protocolo", "", "[Namespace=\"urn:p\"]", 4);
  reg.RegisterParamInfo(ICargasTeste, "BuscarCarga", "BuscarCargaResult", "", "[Namespace=\"urn:r\"]", 4);

  const TInterfaceEntry* e = reg.Find(ICargasTeste.Guid);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Namespace, "urn:alvo");
  EXPECT_EQ(e->Encoding, "utf-8");
  EXPECT_EQ(e->Options, ioDocument);
  ASSERT_EQ(e->Methods.size(), 1u);
  EXPECT_EQ(AttributeValue(e->Methods[0].Attributes, "ReturnName"), "BuscarCargaResult");
  ASSERT_EQ(e->Methods[0].Params.size(), 2u);
  EXPECT_EQ(e->Methods[0].Params[0].Name, "protocolo");
  EXPECT_EQ(e->Methods[0].Params[1].Flags, 4);
  EXPECT_EQ(reg.SOAPAction(ICargasTeste, "BuscarCarga"), "urn:alvo/ICargasTeste/BuscarCarga");
}

// Details for an interface or method that was never registered throw, and so does registering the
// same interface or method twice.
TEST(InvokableRegistry, RefusesDetailsOfWhatIsNotRegistered) {
  TInvokableClassRegistry reg;
  EXPECT_THROW(reg.RegisterDefaultSOAPAction(ICargasTeste, "x"), ESOAPError);
  reg.RegisterInterface(ICargasTeste, "urn:alvo", "utf-8");
  EXPECT_THROW(reg.RegisterInterface(ICargasTeste, "urn:alvo", "utf-8"), ESOAPError);
  EXPECT_THROW(reg.RegisterParamInfo(ICargasTeste, "BuscarCarga", "p", "", "", 4), ESOAPError);
  reg.RegisterMethodInfo(ICargasTeste, "BuscarCarga", "", "", 5);
  EXPECT_THROW(reg.RegisterMethodInfo(ICargasTeste, "BuscarCarga", "", "", 5), ESOAPError);
}

class TypeRegistryTest : public ::testing::Test, public SoapFixture {};

// The fixture registered ItemClass under the name Item before this test adds another class under
// that name, so the lookup still returns ItemClass. The namespace has to match as well.
TEST_F(TypeRegistryTest, ATypeResolvesToTheFirstClassRegisteredUnderItsName) {
  TClassInfo later{"Outra", "Item3", &Item, nullptr};
  Registry.RegisterXSClass(later, Ns, "Item3", "Item");
  EXPECT_EQ(Registry.ClassFor(Ns, "Item"), &ItemClass);
  EXPECT_EQ(Registry.ClassFor(Ns, "Item2"), nullptr);  // written under its external name only
  EXPECT_EQ(Registry.ClassFor("urn:outro", "Item"), nullptr);
}

TEST_F(TypeRegistryTest, ItemNamesAreFoundThroughTheAliasBase) {
  // RegistroAlias has no property names of its own, so the lookup follows it to RegistroClass,
  // where Itens got its ArrayItemName. A member without the attribute gives a null string, and
  // naming a member the class lacks throws.
  EXPECT_EQ(Registry.ArrayItemName(RegistroAlias, "Itens"), "Item");
  EXPECT_TRUE(Registry.ArrayItemName(RegistroClass, "Codigos").isNull());
  EXPECT_THROW(Registry.RegisterExternalPropName(RegistroClass, "Inexistente", "[ArrayItemName=\"x\"]"), ESOAPError);
}

}  // namespace
