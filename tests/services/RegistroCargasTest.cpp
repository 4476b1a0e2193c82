/*
 * Tests read back what the load binding registered in the SOAP invocation and remotable-type
 * registries. They check the ICargas interface entry, the registration counts by kind, and each
 * operation's parameter attributes. They also check the order of classes, aliases and item names,
 * the renaming of list types that share an XML name, and which class XML of a shared type is read
 * into. Each test first calls Cargas() or a registros helper, which runs RegistraServicos before
 * reading, so the registries are loaded whatever order the tests run in.
 */
#include "RegistrosDeTeste.h"

#include "services/transport/Namespaces.h"

#include <gtest/gtest.h>

#include <map>

using registros::Atributos;
using talvo::services::transport::NamespaceArrays;
using talvo::services::transport::NamespaceDataContract;

namespace {

// Goes through registros::Interface, which runs the service registration before searching and
// throws std::runtime_error if no interface has that name. Tests that only need the registries
// loaded call it and ignore the result.
const soap::TInterfaceEntry& Cargas() { return registros::Interface("ICargas"); }

TEST(RegistroCargas, TheInterfaceIsDocumentStyleInTheDotNetNamespace) {
  const soap::TInterfaceEntry& e = Cargas();
  EXPECT_EQ(e.Interface.Guid, QUuid("{84AE44A1-D31A-3469-0250-07F89224BC94}"));
  EXPECT_EQ(e.Namespace, talvo::services::transport::NamespaceDotNet());
  EXPECT_EQ(e.Encoding, "utf-8");
  EXPECT_TRUE(e.Documentation.isEmpty() && e.ExternalName.isEmpty());
  EXPECT_EQ(e.Options, soap::ioDocument);
  // The SOAPAction is composed as interface namespace, interface name, "/", operation name, so
  // here it is NamespaceDotNet() followed by "ICargas/AverbarCarga".
  EXPECT_EQ(soap::InvocationRegistry().SOAPAction(e.Interface, "AverbarCarga"), e.Namespace + "ICargas/AverbarCarga");
}

// 3 interface registrations, 101 methods, 187 parameters, 180 list and enumeration types, 468 classes
// and 117 item names: 1,056 in all.
TEST(RegistroCargas, RegistrationTotalAndItsSplitByKind) {
  const soap::TInterfaceEntry& e = Cargas();
  // Key format is the attribute keys joined by spaces, then "/", then the flags number. A
  // parameter whose only attribute is Namespace and whose flags are 4 counts under "Namespace/4".
  std::map<QString, int> porForma;  // parameters other than results, by attribute keys and flags
  for (const soap::TMethodEntry& m : e.Methods)
    for (std::size_t i = 0; i + 1 < m.Params.size(); ++i) {
      QStringList chaves;
      for (const auto& a : m.Params[i].Attributes) chaves.append(a.first);
      ++porForma[chaves.join(' ') + "/" + QString::number(m.Params[i].Flags)];
    }
  EXPECT_EQ(e.Methods.size(), 101u);
  EXPECT_EQ(registros::ParametrosRegistrados(e), 187u);
  // These kinds add up to 36 + 42 + 7 + 1 = 86 non-result parameters, and 187 - 86 = 101 leaves
  // one result entry per method. The single flags-0 entry matches AverbarCarga's forma in the next
  // test.
  EXPECT_EQ(porForma, (std::map<QString, int>{
                          {"/4", 36}, {"Namespace/4", 42}, {"Namespace ArrayItemName/4", 7}, {"Namespace/0", 1}}));
  const registros::TContagem tipos = registros::TiposRegistrados("WSCargas");
  // Field order is enumerations, lists, classes, item names, so 91 + 89 gives the 180 list and
  // enumeration types.
  EXPECT_EQ(tipos, (registros::TContagem{91, 89, 468, 117}));
  // 3 + 101 + 187 + 91 + 89 + 468 + 117 = 1,056.
  EXPECT_EQ(3 + e.Methods.size() + registros::ParametrosRegistrados(e) + tipos.Enumeracoes + tipos.Listas +
                tipos.Classes + tipos.Itens,
            1056u);
}

// Which parameters an operation registers, and with what, by the transport operation rule.
TEST(RegistroCargas, ParametersFollowTheTransportOperationRule) {
  // Built with an empty CLR name; the cases below append CLR namespace names to it as plain text.
  const QString dc = NamespaceDataContract("");
  const struct {
    const char* operacao;
    QStringList parametros;  // "name | attributes | flags", results left out
  } casos[] = {
      {"BuscarCargasPorTransportador", {}},
      {"BuscarCargasAgrupadasAguardandoIntegracao", {}},
      {"InformarSeparacaoMercadoria", {}},
      {"BuscarCargasPorTransportadorV2", {"naoRetornarCargasComplementares |  | 4"}},
      {"AverbarCarga",
       {"numeroBooking |  | 4", "numeroOrgemServico |  | 4", "forma | Namespace=" + dc + "Dominio.Enumeradores | 0"}},
      {"CriarFaixaTemperatura", {"codigoIntegracao |  | 4", "descricao |  | 4"}},
      {"AtualizarFaixaTemperatura",
       {"codigoIntegracao |  | 4", "descricao |  | 4", "faixaInicial |  | 4", "faixaFinal |  | 4"}},
      {"AgruparCargas", {"ProtocoloCargas | Namespace=" + NamespaceArrays() + ", ArrayItemName=int | 4"}},
      {"ConfirmarIntegracaoCargasAgrupadas",
       {"ListaProtocoloCarga | Namespace=" + NamespaceArrays() + ", ArrayItemName=int | 4"}},
      {"GerarEncaixeRetira",
       {"carregamentoIntegracao | Namespace=" + dc +
        "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira | 4"}},
      {"GerarCarregamento", {"carregamento | Namespace=" + dc + "Dominio.ObjetosDeValor.Embarcador.Carga | 4"}},
      {"BuscarDocumentacao", {"protocolo | Namespace=" + dc + "Dominio.ObjetosDeValor.Embarcador.Documentos | 4"}},
      {"AtualizarStatusPreCarga",
       {"protocolo | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.Carga | 4",
        "etapas | Namespace=" + dc +
            "Dominio.ObjetosDeValor.WebService.GestaoPatio, ArrayItemName=AtualizacaoStatusEtapa | 4"}},
      {"AtualizarPedido", {"dadosIntegracao | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.Carga | 4"}},
  };
  // Operacao throws if an operation is missing, and gtest reports that as a failure of this test.
  // The streamed name identifies which case failed, and an empty list means the operation
  // registers only its result.
  for (const auto& c : casos) {
    EXPECT_EQ(registros::Parametros(registros::Operacao(Cargas(), c.operacao)), c.parametros) << c.operacao;
  }
}

TEST(RegistroCargas, ClassesBeforeTheirAliasesAndOwnersBeforeTheirItemNames) {
  // Called only so the registrations are loaded before the type registry is read.
  Cargas();
  const soap::TRemotableTypeRegistry& tipos = soap::RemotableTypeRegistry();
  // Filled as Classes() is walked, so an alias passes the check below only if its target was met
  // earlier in that walk.
  std::map<const soap::TClassInfo*, std::size_t> ordem;
  for (const soap::TXSClassEntry& c : tipos.Classes()) {
    if (c.Class->Binding != u"WSCargas") continue;
    ordem[c.Class] = c.Order;
    // Holds for aliases too: every WSCargas class entry is written under the name of the type it
    // carries.
    EXPECT_EQ(c.XmlName(), c.Class->Type->Name) << c.Name.toStdString();
    EXPECT_EQ(c.Namespace, c.Class->Type->Namespace);
    EXPECT_FALSE(c.Scalar);
    if (c.Class->AliasOf) {
      ASSERT_TRUE(ordem.count(c.Class->AliasOf)) << c.Name.toStdString();
      // An alias declared under the type's own name has no external name, and one declared under
      // another name carries one.
      EXPECT_EQ(c.ExternalName.isEmpty(), c.Name == c.Class->Type->Name) << c.Name.toStdString();
    } else {
      // A class that is not an alias always carries the type name as its external name.
      EXPECT_EQ(c.ExternalName, c.Class->Type->Name) << c.Name.toStdString();
    }
  }
  for (const soap::TExternalPropEntry& p : tipos.ExternalProps())
    if (p.Class->Binding == u"WSCargas") {
      // Item names may only hang off non-alias WSCargas classes that were already seen in the
      // class walk.
      ASSERT_TRUE(ordem.count(p.Class) && !p.Class->AliasOf) << p.Member.toStdString();
      // An item name must register after its owning class.
      EXPECT_LT(ordem[p.Class], p.Order) << p.Member.toStdString();
    }
}

// Thirteen list types share an XML name with one of another namespace: each is declared under a name
// of its own and written under the XML name.
TEST(RegistroCargas, ListTypesTravelUnderTheirXmlNames) {
  Cargas();
  QStringList renomeadas;
  std::map<std::pair<QString, QString>, int> vistas;
  for (const soap::TXSInfoEntry& i : soap::RemotableTypeRegistry().Infos()) {
    if (i.Type->Binding != u"WSCargas" || !i.Type->List) continue;
    EXPECT_EQ(i.XmlName(), i.Type->List->Name);
    EXPECT_EQ(i.Namespace, i.Type->List->Namespace);
    // Counts each (namespace, XML name) pair; the check at the end requires every pair to occur
    // once, so lists sharing an XML name must differ in namespace.
    ++vistas[{i.Namespace, i.XmlName()}];
    if (!i.ExternalName.isEmpty()) renomeadas.append(i.Name);
  }
  // Sorted because the test does not assume any order of Infos().
  renomeadas.sort();
  EXPECT_EQ(renomeadas, (QStringList{"ArrayOfBlocoCarregamento2", "ArrayOfCTe2", "ArrayOfMotorista2",
                                     "ArrayOfMotorista3", "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal3",
                                     "ArrayOfObservacao2", "ArrayOfPedido2", "ArrayOfPedido3", "ArrayOfPedido4",
                                     "ArrayOfProduto2", "ArrayOfProtocolos2", "ArrayOfVeiculo2"}));
  for (const auto& [chave, vezes] : vistas) EXPECT_EQ(vezes, 1) << chave.second.toStdString();
}

// The load binding registers first of the transport bindings, so its classes are the ones XML is read into.
TEST(RegistroCargas, XmlOfASharedTypeIsReadIntoTheLoadBindingsMessageClass) {
  Cargas();
  const struct {
    const char* tipo;
    const char* ns;
    const char* classe;
  } casos[] = {
      {"CargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao2"},
      {"Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista6"},
      {"Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento4"},
      {"Veiculo", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo3"},
  };
  for (const auto& c : casos) {
    // ClassFor resolves a namespace and type name to the class incoming XML becomes. Each case
    // expects a numbered WSCargas class rather than a class of another binding.
    const soap::TClassInfo* classe = soap::RemotableTypeRegistry().ClassFor(NamespaceDataContract(c.ns), c.tipo);
    ASSERT_NE(classe, nullptr) << c.tipo;
    EXPECT_EQ(classe->Binding, "WSCargas");
    EXPECT_EQ(classe->Name, c.classe);
  }
}

}  // namespace
