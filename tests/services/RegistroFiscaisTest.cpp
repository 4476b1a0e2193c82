/*
 * Tests the NFe and MDF-e bindings: totals by kind, parameter attributes per operation, how names
 * shared by two types are written, and the MDF-e registration sequence. Two further tests build
 * message objects with the mensagens helpers. One checks the order destroyed parts are logged in a
 * waterway manifest, and one checks the XML soap::ToXml writes for a manual manifest with a single
 * list set.
 */
#include "MensagensDeTeste.h"
#include "RegistrosDeTeste.h"

#include "platform/soap/XmlWriter.h"
#include "services/transport/Namespaces.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using mensagens::Anotada;
using registros::Em;
using registros::Interface;
using talvo::services::transport::NamespaceArrays;
using talvo::services::transport::NamespaceCorpoMensagem;
using talvo::services::transport::NamespaceDataContract;

namespace {

// CLR namespace of the MDF-e web-service types, used both in attribute expectations through Em and
// when building messages.
const char* const WsMDFe = "Dominio.ObjetosDeValor.WebService.MDFe";

TEST(RegistroNFe, RegistrationTotalAndItsSplitByKind) {
  const soap::TInterfaceEntry& e = Interface("INFe");
  EXPECT_EQ(e.Interface.Guid, QUuid("{962A44B6-80C1-3A54-84D7-09A893F36BCC}"));
  EXPECT_EQ(e.Methods.size(), 34u);
  EXPECT_EQ(registros::ParametrosRegistrados(e), 82u);
  const registros::TContagem tipos = registros::TiposRegistrados("WSNFe");
  // 3 + 34 + 82 + 50 + 30 + 174 + 32 = 405.
  EXPECT_EQ(tipos, (registros::TContagem{50, 30, 174, 32}));  // the 30 lists with the byte stream
  EXPECT_EQ(3 + e.Methods.size() + registros::ParametrosRegistrados(e) + tipos.Enumeracoes + tipos.Listas +
                tipos.Classes + tipos.Itens,
            405u);
}

TEST(RegistroNFe, ParametersByTheKindOfTheirType) {
  // Same "Namespace=..." form that Atributos produces, for the list parameters in the arrays
  // namespace.
  const QString arrays = "Namespace=" + NamespaceArrays();
  const struct {
    const char* operacao;
    QStringList parametros;
  } casos[] = {
      {"SolicitarNotasFiscais", {}},
      {"EnviarStreamImagemCanhoto", {"imagem | Namespace=" + NamespaceCorpoMensagem() + " | 0"}},
      {"EnviarImagemCanhoto",
       {"latitude |  | 4", "longitude |  | 4", "tokenImagem |  | 4", "dataEntregaNotaCliente |  | 4", "chaveNFe |  | 4",
        "cnpjCpfEmissor |  | 4"}},
      {"IntegrarNotasFiscaisComAverbacaoeValePedagio",
       {"protocolo | " + Em("Dominio.ObjetosDeValor.WebService.Carga") + " | 4",
        "TokensXMLNotasFiscais | " + Em("Dominio.ObjetosDeValor.Embarcador.NFe") + ", ArrayItemName=TokenNF | 4",
        "Averbacao | " + Em("Dominio.ObjetosDeValor.Embarcador.Carga") + " | 4",
        "ValePedagio | " + Em("Dominio.ObjetosDeValor.MDFe") + " | 4"}},
      {"RemoverNotaFiscal", {"notaFiscal | " + Em("Dominio.ObjetosDeValor.WebService.Carga") + " | 4"}},
      {"InformarDadosContabeisNotaFiscal",
       {"notasFiscais | " + Em("Dominio.ObjetosDeValor.Embarcador.NFe") + ", ArrayItemName=NotaFiscal | 4"}},
      {"EnvioNFeColeta",
       {"numeroOS |  | 4", "numeroContainer |  | 4", "listaLacres | " + arrays + ", ArrayItemName=string | 4",
        "listaChaves | " + arrays + ", ArrayItemName=string | 4"}},
      {"EnviarDigitalizacaoCanhoto", {"canhotoIntegracao | " + Em("Dominio.ObjetosDeValor.Embarcador.NFe") + " | 4"}},
  };
  // Each case compares the non-result parameters as "name | attributes | flags" strings, in
  // registration order.
  for (const auto& c : casos)
    EXPECT_EQ(registros::Parametros(registros::Operacao(Interface("INFe"), c.operacao)), c.parametros) << c.operacao;
}

// "NotaFiscal" and "Empresa" name two types each; the element alias classes with a digit travel under
// the XML name, as does the invoice list of the other namespace.
TEST(RegistroNFe, NamesSharedByTwoTypesTravelUnderTheXmlName) {
  Interface("INFe");
  // Indexing with operator[] below yields an empty string for a missing class, so an absent class
  // fails the comparison instead of aborting the test.
  std::map<QString, QString> classes;  // class name -> "name / external name / namespace"
  for (const soap::TXSClassEntry& c : soap::RemotableTypeRegistry().Classes())
    if (c.Class->Binding == u"WSNFe") classes[c.Class->Name] = c.Name + " / " + c.ExternalName + " / " + c.Namespace;
  const QString nfe = NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.NFe");
  const QString dov = NamespaceDataContract("Dominio.ObjetosDeValor");
  // NotaFiscal4 and NotaFiscal2 are both written as NotaFiscal in the same namespace, and Empresa4
  // and Empresa2 likewise as Empresa. The plain NotaFiscal of the WebService.Carga namespace keeps
  // an empty external name.
  EXPECT_EQ(classes["NotaFiscal4"], "NotaFiscal4 / NotaFiscal / " + nfe);
  EXPECT_EQ(classes["NotaFiscal2"], "NotaFiscal2 / NotaFiscal / " + nfe);
  EXPECT_EQ(classes["Empresa4"], "Empresa4 / Empresa / " + dov);
  EXPECT_EQ(classes["Empresa2"], "Empresa2 / Empresa / " + dov);
  EXPECT_EQ(classes["NotaFiscal"],
            "NotaFiscal /  / " + NamespaceDataContract("Dominio.ObjetosDeValor.WebService.Carga"));
  QStringList listas;
  for (const soap::TXSInfoEntry& i : soap::RemotableTypeRegistry().Infos())
    if (i.Type->Binding == u"WSNFe" && i.Type->List && (i.XmlName() == u"ArrayOfNotaFiscal" || i.Name == u"StreamBody"))
      listas.append(i.Name + " / " + i.ExternalName + " / " + i.Namespace);
  listas.sort();
  // Only the WebService.Carga invoice list is renamed, to ArrayOfNotaFiscal2, because the NFe
  // namespace keeps the plain name.
  EXPECT_EQ(listas, (QStringList{"ArrayOfNotaFiscal /  / " + nfe,
                                 "ArrayOfNotaFiscal2 / ArrayOfNotaFiscal / " +
                                     NamespaceDataContract("Dominio.ObjetosDeValor.WebService.Carga"),
                                 "StreamBody /  / " + NamespaceCorpoMensagem()}));
}

TEST(RegistroMDFe, RegistrationTotalAndItsSplitByKind) {
  const soap::TInterfaceEntry& e = Interface("IMDFe");
  EXPECT_EQ(e.Interface.Guid, QUuid("{5C66A51F-2581-396D-29FE-2EF0CA825275}"));
  EXPECT_EQ(e.Methods.size(), 11u);
  EXPECT_EQ(registros::ParametrosRegistrados(e), 28u);
  const registros::TContagem tipos = registros::TiposRegistrados("WSMDFe");
  // 3 + 11 + 28 + 32 + 17 + 94 + 21 = 206.
  EXPECT_EQ(tipos, (registros::TContagem{32, 17, 94, 21}));
  EXPECT_EQ(3 + e.Methods.size() + registros::ParametrosRegistrados(e) + tipos.Enumeracoes + tipos.Listas +
                tipos.Classes + tipos.Itens,
            206u);
}

TEST(RegistroMDFe, ParametersByTheKindOfTheirType) {
  const QString enumeradores = Em("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
  const struct {
    const char* operacao;
    QStringList parametros;
  } casos[] = {
      {"BuscarMDFes", {"tipoDocumentoRetorno | " + enumeradores + " | 0"}},
      {"BuscarMDFesPorPeriodo",
       {"dataInicial |  | 4", "dataFinal |  | 4", "tipoDocumentoRetorno | " + enumeradores + " | 0"}},
      {"EnviarArquivoXMLMDFe", {"arquivo | Namespace=" + NamespaceCorpoMensagem() + " | 0"}},
      {"SolicitarEmissaoMDFe", {"mdfeManual | " + Em(WsMDFe) + " | 4"}},
      {"AtualizarSituacaoMDFeAquaviario",
       {"chaveMDFe |  | 4", "statusMDFe | " + Em("Dominio.Enumeradores") + " | 0", "protocolo |  | 4",
        "mensagemRetornoSefaz |  | 4", "motivo |  | 4"}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(registros::Parametros(registros::Operacao(Interface("IMDFe"), c.operacao)), c.parametros) << c.operacao;
}

// The MDF-e binding registers its types in one fixed sequence: landmarks of it, the item names right
// after their class, and every message class before its alias.
TEST(RegistroMDFe, TypesRegisterInTheBindingsSequence) {
  Interface("IMDFe");
  const soap::TRemotableTypeRegistry& r = soap::RemotableTypeRegistry();
  // Merges lists, enumerations, classes and item names into one map keyed by registration order,
  // so iterating it replays the binding's sequence.
  std::map<std::size_t, QString> sequencia;
  for (const auto& i : r.Infos())
    if (i.Type->Binding == u"WSMDFe") sequencia[i.Order] = i.Name;
  for (const auto& c : r.Classes())
    if (c.Class->Binding == u"WSMDFe") sequencia[c.Order] = (c.Class->AliasOf ? "alias " : "") + c.Class->Name;
  for (const auto& p : r.ExternalProps())
    if (p.Class->Binding == u"WSMDFe") sequencia[p.Order] = p.Class->Name + "." + p.Member;
  QStringList nomes;
  for (const auto& [ordem, nome] : sequencia) nomes.append(nome);
  // 32 + 17 + 94 + 21 = 164, so this also shows no two registrations share an order value; a
  // duplicate key would overwrite an entry and shrink the list.
  ASSERT_EQ(nomes.size(), 164);
  EXPECT_EQ(nomes.mid(0, 6), (QStringList{"ArrayOfValePedagio", "ArrayOfVeiculo", "ArrayOfEquipamento", "ArrayOfCIOT",
                                          "ArrayOfMDFe", "TipoInclusaoPedagioBaseCalculoICMS"}));
  // Shows the two item names of MDFe2 directly after it, and the alias MDFe only after them.
  EXPECT_EQ(nomes.mid(nomes.indexOf("MDFe2"), 4),
            (QStringList{"MDFe2", "MDFe2.ChavesDeCTe", "MDFe2.ProtocolosDeCTe", "alias MDFe"}));
  // RegimeTributario is followed at once by the Empresa alias and then Pessoa2.
  EXPECT_EQ(nomes.mid(nomes.indexOf("RegimeTributario"), 3),
            (QStringList{"RegimeTributario", "alias Empresa", "Pessoa2"}));
  EXPECT_EQ(nomes.mid(nomes.indexOf("Empresa4"), 2), (QStringList{"Empresa4", "alias Empresa2"}));
  EXPECT_EQ(nomes.back(), "alias GrupoPessoa");
  // Every alias must come later in the sequence than the class it aliases.
  for (const auto& c : r.Classes()) {
    if (c.Class->Binding == u"WSMDFe" && c.Class->AliasOf) {
      EXPECT_LT(nomes.indexOf(c.Class->AliasOf->Name), nomes.indexOf("alias " + c.Class->Name)) << c.Name.toStdString();
    }
  }
}

TEST(TiposMDFe, DestroyingAWaterwayManifestFreesItsTerminalsThenItsRecordsInMemberOrder) {
  std::vector<QString> log;
  const char* const Carga = "Dominio.ObjetosDeValor.Embarcador.Carga";
  // Builds a waterway manifest whose parts each log their label when destroyed. Among them are a
  // single record, two lists of terminals and a nested MDFe that owns its own emitter.
  auto mdfe = Anotada(log, "MDFeAquaviario", "MDFeAquaviario", WsMDFe);
  mdfe->Set("Viagem", Anotada(log, "Viagem", "Viagem", Carga));
  soap::TObjectList origem, destino;
  origem.push_back(Anotada(log, "Terminal de origem", "TerminalPorto", Carga));
  destino.push_back(Anotada(log, "Terminal de destino 1", "TerminalPorto", Carga));
  destino.push_back(Anotada(log, "Terminal de destino 2", "TerminalPorto", Carga));
  mdfe->Set("TerminaisOrigem", std::move(origem));
  mdfe->Set("TerminaisDestino", std::move(destino));
  auto manifesto = Anotada(log, "MDFe", "MDFe", WsMDFe);
  manifesto->Set("TransportadoraEmitente",
                 Anotada(log, "Emitente do MDFe", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"));
  mdfe->Set("MDFe", std::move(manifesto));
  mdfe->Set("Destino", Anotada(log, "Destino", "Localidade", "Dominio.ObjetosDeValor"));
  // A second Empresa, from the Dominio.ObjetosDeValor namespace rather than the Pessoas one used
  // inside the nested MDFe.
  mdfe->Set("TransportadoraEmitente", Anotada(log, "Emitente", "Empresa", "Dominio.ObjetosDeValor"));
  // Releasing the outer message should free the whole tree. The expected log does not follow the
  // order of the Set calls: Viagem, set first, is freed last, and the nested emitter is freed
  // right after its MDFe.
  mdfe.reset();
  EXPECT_EQ(log,
            (std::vector<QString>{"MDFeAquaviario", "Terminal de destino 1", "Terminal de destino 2",
                                  "Terminal de origem", "Destino", "MDFe", "Emitente do MDFe", "Emitente", "Viagem"}));
}

TEST(TiposMDFe, AManualManifestWithOnlyItsLoadProtocolsWritesThatOneList) {
  // A message of the MDFeManual class, with only ProtocolosDasCargas set.
  soap::TMessage manual(mensagens::Classe(mensagens::Tipo("MDFeManual", WsMDFe)));
  manual.Set("ProtocolosDasCargas", QList<qint32>{7, 8});
  const QString xml = QString::fromUtf8(soap::ToXml(manual));
  // The pattern allows any namespace prefix and attributes on the item element, and requires the
  // first item 7 directly inside ProtocolosDasCargas.
  EXPECT_TRUE(xml.contains(QRegularExpression("<(\\w+:)?ProtocolosDasCargas><(\\w+:)?int[^>]*>7<")))
      << xml.toStdString();
  // Members left unset must not be written at all, not even as empty elements.
  for (const char* outro : {"ListaCIOT", "ListaValePedagio", "Motoristas", "Veiculo"})
    EXPECT_FALSE(xml.contains(outro)) << outro;
  // The first member of ProtocoloMDFeManual is named with a lowercase initial, unlike its type
  // name.
  EXPECT_EQ(mensagens::Tipo("ProtocoloMDFeManual", WsMDFe).Members.at(0).Name, "protocoloMDFeManual");
}

}  // namespace
