/*
 * Checks the ICTe interface's registration: its GUID, its 42 methods in slot order, and its type
 * counts by kind. It also checks each operation's parameters and their attributes. Finally it
 * checks how same-named classes and lists of different namespaces are told apart by a digit, while
 * each travels under the one XML name. Counts come from registros helpers, and list namespaces and
 * operation results come from the transport catalogue.
 */
#include "MensagensDeTeste.h"
#include "RegistrosDeTeste.h"

#include "services/transport/Namespaces.h"

#include <gtest/gtest.h>

using registros::Em;
using registros::Interface;
using talvo::services::transport::Catalogo;
using talvo::services::transport::NamespaceArrays;
using talvo::services::transport::NamespaceCorpoMensagem;
using talvo::services::transport::NamespaceDataContract;

namespace {

TEST(RegistroCTe, RegistrationTotalAndItsSplitByKind) {
  const soap::TInterfaceEntry& e = Interface("ICTe");
  EXPECT_EQ(e.Interface.Guid, QUuid("{34419398-8DEB-8BCA-3692-08ABF2F5E622}"));
  ASSERT_EQ(e.Methods.size(), 42u);
  // Slots of the interface, the two near names among them.
  const std::map<int, const char*> posicoes{{1, "BuscarAverbacaoCTes"},
                                            {2, "BuscarCTes"},
                                            {17, "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta"},
                                            {29, "EnviarArquivoXMLCTe"},
                                            {31, "IntegrarDadosCTesAnteriores"},
                                            {40, "IntegrarDadosCTeAnteriores"},
                                            {42, "EnviarCTe"}};
  // Slots are 1-based, so slot 40 is Methods[39].
  for (const auto& [posicao, nome] : posicoes) EXPECT_EQ(e.Methods[posicao - 1].Name, QLatin1String(nome)) << posicao;

  const registros::TContagem tipos = registros::TiposRegistrados("WSCTe");
  // The order is enumerations, lists, classes, item-name entries: 62 + 49 + 238 + 53 = 402.
  EXPECT_EQ(tipos, (registros::TContagem{62, 49, 238, 53}));  // the 49 lists with the byte stream
  EXPECT_EQ(tipos.Enumeracoes + tipos.Listas + tipos.Classes + tipos.Itens, 402);
  EXPECT_EQ(registros::ParametrosRegistrados(e), 110u);  // 68 parameters and the 42 results
  // 3 + 42 methods + 110 parameters + 402 types = 557 registrations.
  EXPECT_EQ(3 + e.Methods.size() + registros::ParametrosRegistrados(e) + tipos.Enumeracoes + tipos.Listas +
                tipos.Classes + tipos.Itens,
            557u);
  // Registering all services again adds neither types nor methods to this binding.
  talvo::services::RegistraServicos();
  EXPECT_EQ(registros::TiposRegistrados("WSCTe"), tipos);
  EXPECT_EQ(Interface("ICTe").Methods.size(), 42u);

  std::map<QString, int> listas;
  // Counts the binding's lists by namespace; the expected counts add up to
  // 19+1+11+8+1+1+2+1+1+1+2+1 = 49, the list total above.
  for (const soap::TTypeInfo* l : Catalogo().Binding("WSCTe").Listas) ++listas[l->List->Namespace];
  EXPECT_EQ(listas, (std::map<QString, int>{
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe"), 19},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.CTe"), 1},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.WebService.CTe"), 11},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Carga"), 8},
                        {NamespaceDataContract("Dominio.ObjetosDeValor"), 1},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas"), 1},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Frota"), 2},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Frete"), 1},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), 1},
                        {NamespaceDataContract("Dominio.ObjetosDeValor.WebService.Ocorrencia"), 1},
                        {NamespaceArrays(), 2},
                        {NamespaceCorpoMensagem(), 1}}));
}

// Integers and decimals travel as plain elements without details; the others are registered by kind.
TEST(RegistroCTe, ParametersByTheKindOfTheirType) {
  // Em gives the attribute text for a data-contract namespace, as compared with the Parametros
  // strings below.
  const QString carga = Em("Dominio.ObjetosDeValor.WebService.Carga");
  const QString enumeradores = Em("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
  const QString embarcadorCTe = Em("Dominio.ObjetosDeValor.Embarcador.CTe");
  const QString webServiceCTe = Em("Dominio.ObjetosDeValor.WebService.CTe");
  const struct {
    const char* operacao;
    QStringList parametros;
  } casos[] = {
      {"BuscarCTes", {"protocolo | " + carga + " | 4", "tipoDocumentoRetorno | " + enumeradores + " | 0"}},
      {"BuscarCTesPorBoleto",
       {"nossoNumeroBoleto |  | 4", "numeroBanco |  | 4", "tipoDocumentoRetorno | " + enumeradores + " | 0"}},
      {"QuitarTituloCTe", {"dataPagamento |  | 4", "observacao |  | 4"}},
      {"AnularCTe",
       {"dataEventoDesacordo |  | 4", "cnpjTomador |  | 4", "observacaoCTeAnulacao |  | 4",
        "observacaoCTeSustituicao |  | 4"}},
      {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", {}},
      {"BuscarCTesFaturadosPendenteDeIntegracao", {}},
      {"VerificarSituacaoCTe", {"chavesCTe | Namespace=" + NamespaceArrays() + ", ArrayItemName=string | 4"}},
      {"IntegrarDadosCTesAnteriores",
       {"protocolo | " + carga + " | 4", "Ctes | " + embarcadorCTe + ", ArrayItemName=CTe | 4"}},
      {"IntegrarCTesAnteriores",
       {"protocolo | " + carga + " | 4", "TokensXMLCtes | " + embarcadorCTe + ", ArrayItemName=TokenCte | 4"}},
      {"EnviarArquivoXMLCTe", {"arquivo | Namespace=" + NamespaceCorpoMensagem() + " | 0"}},
      {"GerarCCe", {"camposCCe | " + webServiceCTe + " | 4"}},
      {"RetornarIntegracaoPagamento",
       {"retornoIntegracaoPagamento | " + Em("Dominio.ObjetosDeValor.Embarcador.Escrituracao") + " | 4"}},
      {"EnviarCTe", {"cte | " + embarcadorCTe + " | 4"}},
      {"EnviarDadosAverbacao",
       {"dadosAverbacao | " + embarcadorCTe + " | 4", "numeroCarga |  | 4", "numeroBooking |  | 4", "numeroOS |  | 4"}},
      {"RealizarAnulacaoGerencial", {"requestAnulacao | " + webServiceCTe + " | 4"}},
  };
  // Parametros renders each argument as "name | attributes | number". An empty middle field means
  // the parameter has no attributes.
  const soap::TInterfaceEntry& e = Interface("ICTe");
  for (const auto& c : casos)
    EXPECT_EQ(registros::Parametros(registros::Operacao(e, c.operacao)), c.parametros) << c.operacao;

  // Over all operations: 37 texts, the 12 document kinds, 6 protocols; no integer or decimal.
  std::map<QString, int> porNome;
  int textos = 0;
  // For every method, the loop stops before the last entry, because that entry is the result, not
  // an argument.
  for (const soap::TMethodEntry& m : e.Methods)
    for (std::size_t i = 0; i + 1 < m.Params.size(); ++i) {
      ++porNome[m.Params[i].Name];
      // A parameter with no attributes counts as a text; all 37 of them do.
      textos += m.Params[i].Attributes.isEmpty();
    }
  EXPECT_EQ(textos, 37);
  EXPECT_EQ(porNome["tipoDocumentoRetorno"], 12);
  EXPECT_EQ(porNome["protocolo"], 6);
  // Integer and decimal parameters are not registered, so none of their names may appear.
  for (const char* numero : {"inicio", "limite", "protocoloCTe", "valorAcrescimo", "valorCTeSustituicao"})
    EXPECT_EQ(porNome.count(QLatin1String(numero)), 0u) << numero;
  const auto& operacoes = Catalogo().Endpoint("WSCTe")->Operacoes;
  // Operation results are compared by address, so they must be the catalogue's own type objects,
  // not copies.
  EXPECT_EQ(operacoes[1].Resultado, &mensagens::Tipo("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", "ZEV.WebService"));
  EXPECT_EQ(operacoes[34].Resultado, &mensagens::Tipo("RetornoOfCTe_S2VakUsz", "ZEV.WebService"));
}

// Same-named types and lists of other namespaces keep apart by a digit in their internal names and
// travel under the XML name.
TEST(RegistroCTe, NamesSharedByTwoTypesTravelUnderTheXmlName) {
  Interface("ICTe");
  std::map<QString, QString> classes;  // class name -> "name / external name / namespace"
  // Maps every class of the binding by its internal name and requires each to be non-scalar with
  // the default multi-reference option.
  for (const soap::TXSClassEntry& c : soap::RemotableTypeRegistry().Classes())
    if (c.Class->Binding == u"WSCTe") {
      classes[c.Class->Name] = c.Name + " / " + c.ExternalName + " / " + c.Namespace;
      EXPECT_FALSE(c.Scalar);
      EXPECT_EQ(c.MultiRef, soap::ocDefault);
    }
  // Each XML name here has four classes, two in each of two namespaces. The unsuffixed one keeps
  // the plain name with an empty external name, and the others carry a digit 2, 3 or 4 and travel
  // under the plain name.
  const struct {
    const char* classe;
    const char* registro;  // name / external name
    const char* ns;
  } pares[] = {
      {"CTeComplementar3", "CTeComplementar3 / CTeComplementar", "Dominio.ObjetosDeValor.WebService.CTe"},
      {"CTeComplementar", "CTeComplementar / ", "Dominio.ObjetosDeValor.WebService.CTe"},
      {"CTeComplementar4", "CTeComplementar4 / CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"CTeComplementar2", "CTeComplementar2 / CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"CTe3", "CTe3 / CTe", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"CTe", "CTe / ", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"CTe4", "CTe4 / CTe", "Dominio.ObjetosDeValor.WebService.CTe"},
      {"CTe2", "CTe2 / CTe", "Dominio.ObjetosDeValor.WebService.CTe"},
      {"Observacao3", "Observacao3 / Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"Observacao", "Observacao / ", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"Observacao4", "Observacao4 / Observacao", "Dominio.ObjetosDeValor.CTe"},
      {"Observacao2", "Observacao2 / Observacao", "Dominio.ObjetosDeValor.CTe"},
      {"UnidadeMedida3", "UnidadeMedida3 / UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"UnidadeMedida", "UnidadeMedida / ", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"Motorista3", "Motorista3 / Motorista", "Dominio.ObjetosDeValor"},
      {"Motorista", "Motorista / ", "Dominio.ObjetosDeValor"},
      {"Motorista4", "Motorista4 / Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"Motorista2", "Motorista2 / Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"CentroResultado3", "CentroResultado3 / CentroResultado",
       "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"},
      {"CentroResultado", "CentroResultado / ", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"},
      {"CentroResultado4", "CentroResultado4 / CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro"},
      {"CentroResultado2", "CentroResultado2 / CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro"},
      {"RetornoOfboolean2", "RetornoOfboolean2 / RetornoOfboolean", "ZEV.WebService"},
      {"RetornoOfboolean", "RetornoOfboolean / ", "ZEV.WebService"},
  };
  // A class absent from the binding yields an empty entry through operator[], which fails the
  // comparison.
  for (const auto& p : pares)
    EXPECT_EQ(classes[QLatin1String(p.classe)], QLatin1String(p.registro) + " / " + NamespaceDataContract(p.ns))
        << p.classe;

  std::map<QString, QStringList> infos;  // declared name -> "external name / namespace" of each
  // Groups the binding's infos by declared name, so a name registered twice would show two
  // entries.
  for (const soap::TXSInfoEntry& i : soap::RemotableTypeRegistry().Infos())
    if (i.Type->Binding == u"WSCTe") infos[i.Name].append(i.ExternalName + " / " + i.Namespace);
  // Lists, an enumeration and the stream body follow the same rule. The digit-suffixed name
  // carries the plain XML name, and the unsuffixed one has no external name.
  const struct {
    const char* nome;
    const char* externo;
    QString ns;
  } listas[] = {
      {"ArrayOfCTe2", "ArrayOfCTe", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe")},
      {"ArrayOfCTe", "", NamespaceDataContract("Dominio.ObjetosDeValor.WebService.CTe")},
      {"ArrayOfMotorista2", "ArrayOfMotorista", NamespaceDataContract("Dominio.ObjetosDeValor")},
      {"ArrayOfMotorista", "", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Carga")},
      {"ArrayOfObservacao2", "ArrayOfObservacao", NamespaceDataContract("Dominio.ObjetosDeValor.CTe")},
      {"ArrayOfObservacao", "", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe")},
      {"ArrayOfTokenCte", "", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe")},
      {"ArrayOfstring", "", NamespaceArrays()},
      {"StreamBody", "", NamespaceCorpoMensagem()},
      {"UnidadeMedida2", "UnidadeMedida", NamespaceDataContract("Dominio.Enumeradores")},
  };
  // Each name must appear exactly once, with the expected external name and namespace.
  for (const auto& l : listas)
    EXPECT_EQ(infos[QLatin1String(l.nome)], QStringList{QLatin1String(l.externo) + " / " + l.ns}) << l.nome;
}

}  // namespace
