// The fleet-logistics binding: its registrations, required members, ownership and XML document member.
#include "ElementosDeTeste.h"
#include "RegistrosDeTeste.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"
#include "services/other/FrotaDados.h"
#include "tests/platform/soap/SoapFixture.h"

#include <gtest/gtest.h>

namespace other = talvo::services::other;

namespace {

// Builds an empty message of a fleet class found by its class name, after touching the
// SiviraFullWebServiceSoap interface as the other tests do before reading the registry. A missing
// class throws std::runtime_error naming it, rather than letting the next line dereference a null
// pointer.
std::unique_ptr<soap::TMessage> Novo(const char* classe) {
  registros::Interface("SiviraFullWebServiceSoap");
  const soap::TClassInfo* c = other::TiposDaFrota().Classe(QString::fromLatin1(classe));
  if (!c) throw std::runtime_error(std::string("no class ") + classe);
  return std::make_unique<soap::TMessage>(*c);
}

TEST(FrotaLogistica, RegistersItsClassesListsAndItemNamesInItsOwnNamespace) {
  // The count order is enumerations, lists, classes, item-name entries: no enumeration, 16 lists,
  // 35 classes and the 6 item names checked below.
  EXPECT_EQ(registros::TiposRegistrados("WSIntegracaoRavex"), (registros::TContagem{0, 16, 35, 6}));
  const QString& ns = other::NamespaceDaFrota();
  QStringList listas;
  // Only lists registered under an internal name that differs from their XML name carry an
  // external name. Writing "ok" for the fleet namespace keeps the expected strings short.
  for (const soap::TXSInfoEntry& i : soap::RemotableTypeRegistry().Infos())
    if (i.Type->Binding == u"WSIntegracaoRavex" && !i.ExternalName.isEmpty())
      listas.append(i.Name + "=" + i.ExternalName + " " + (i.Namespace == ns ? "ok" : i.Namespace));
  // Three of the 16 lists carry a trailing 2 in their internal name and travel under the plain XML
  // name.
  EXPECT_EQ(listas, (QStringList{"ArrayOfAnomalia2=ArrayOfAnomalia ok", "ArrayOfNotaEntregue2=ArrayOfNotaEntregue ok",
                                 "ArrayOfRetornoDevolucao2=ArrayOfRetornoDevolucao ok"}));
  QStringList itens;
  // Each entry names the class, the list member and its attributes.
  for (const soap::TExternalPropEntry& p : soap::RemotableTypeRegistry().ExternalProps())
    if (p.Class->Binding == u"WSIntegracaoRavex")
      itens.append(p.Class->Name + "." + p.Member + "=" + registros::Atributos(p.Attributes));
  // These six entries match the 6 item-name entries counted above.
  EXPECT_EQ(itens, (QStringList{"sgrRetornaReservasCliente.Table=ArrayItemName=Table1",
                                "programacao.destinatarios=ArrayItemName=DestinatarioProgramacao",
                                "Anomalia.ItensDevolvidos=ArrayItemName=ItemAnomalia",
                                "RoteiroViagem.Coordenadas=ArrayItemName=CoordenadaRoteiro",
                                "ViagemPlanejada.Entregas=ArrayItemName=EntregaPlanejada",
                                "RetornoDevolucao.ItensDevolvidos=ArrayItemName=ItemDevolucao"}));
}

// Where two classes share an XML name the first registered is found; the binding's records never
// resolve to the transport-management records of the same names.
TEST(FrotaLogistica, AnXmlNameResolvesToTheClassRegisteredFirst) {
  // Touches the interface before the lookups, so the binding's classes are in the registry when
  // ClassFor reads it.
  registros::Interface("SiviraFullWebServiceSoap");
  // Each case pairs the XML type name with the class expected to answer it. A class ending in 2 is
  // still found under the XML name without the digit.
  const struct {
    const char* tipo;
    const char* classe;
  } casos[] = {{"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult2"},
               {"Retorno", "Retorno2"},
               {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult2"},
               {"StatusVeiculo", "StatusVeiculo2"},
               {"ReturnDataset", "ReturnDataset"},
               {"Viagem", "Viagem"},
               {"NotaFiscal", "NotaFiscal"},
               {"Pessoa", "Pessoa"}};
  // The lookup goes through the fleet namespace, so a same-named class of another binding would
  // fail the Binding check.
  for (const auto& c : casos) {
    const soap::TClassInfo* classe = soap::RemotableTypeRegistry().ClassFor(other::NamespaceDaFrota(), c.tipo);
    ASSERT_NE(classe, nullptr) << c.tipo;
    EXPECT_EQ(classe->Binding, "WSIntegracaoRavex") << c.tipo;
    EXPECT_EQ(classe->Name, c.classe) << c.tipo;
    // A null AliasOf means the class found is the record class itself, not an element alias of it.
    EXPECT_EQ(classe->AliasOf, nullptr) << c.tipo;
  }
}

TEST(FrotaLogistica, RequiredMembersAreAlwaysWrittenOptionalOnesOnlyOnceSet) {
  // Elementos yields "namespace name=text" for each element, hence the namespace followed by a
  // space.
  const QString ns = other::NamespaceDaFrota() + " ";
  auto transportadora = Novo("Transportadora");
  // Only Nome is set. Unidade and Cooperativa are never set but still go out with their default
  // false.
  transportadora->Set("Nome", QStringLiteral("Frigo Sul"));
  EXPECT_EQ(Elementos(soap::ToXml(*transportadora)),
            (QStringList{ns + "Nome=Frigo Sul", ns + "Unidade=false", ns + "Cooperativa=false"}));
  // A product with nothing set writes its three decimal members as empty elements and Status as 0.
  EXPECT_EQ(Elementos(soap::ToXml(*Novo("Produto"))),
            (QStringList{ns + "Peso=", ns + "Cubagem=", ns + "Valor=", ns + "Status=0"}));
  // Required objects that hold none: nillable ones go as nil, the others as empty elements.
  const QByteArray coordenada = soap::ToXml(*Novo("CoordenadaRoteiro"));
  // Latitude and Longitude hold no object and are not nillable, so they are written as empty
  // elements. Orderm, an integer, is written as 0.
  EXPECT_EQ(Elementos(coordenada), (QStringList{ns + "Latitude=", ns + "Longitude=", ns + "Orderm=0"}));
  const QByteArray item = soap::ToXml(*Novo("Item"));
  // ValidoAte is nillable and holds nothing, so it is written with i:nil="true" instead of as an
  // empty element.
  EXPECT_TRUE(item.contains("ValidoAte i:nil=\"true\"")) << item.toStdString();
}

TEST(FrotaLogistica, ATripReleasesEachDeliveryWithItsInvoicesAndItemsThenItsOwnValues) {
  // The log is filled while the trip is destroyed at the closing brace of the inner block, before
  // it is compared.
  std::vector<QString> log;
  {
    auto viagem = Novo("Viagem");
    // The trip's member list drives the loop that gives every date and decimal member a value.
    const soap::TComplexType& tipo = viagem->Type();
    const soap::TClassInfo& entrega = *other::TiposDaFrota().Classe("Entrega");
    const soap::TClassInfo& nota = *other::TiposDaFrota().Classe("NotaFiscal");
    const soap::TClassInfo& item = *other::TiposDaFrota().Classe("Item");
    soap::TObjectList entregas;
    // Three deliveries (E1..E3), each with two invoices (E1N1, E1N2, ...), each with two items
    // (E1N1I1, ...): 21 tagged messages plus three tagged latitudes.
    for (int e = 1; e <= 3; ++e) {
      const QString en = QStringLiteral("E%1").arg(e);
      auto ent = std::make_unique<Logged<soap::TMessage>>(log, en, entrega);
      soap::TObjectList notas;
      for (int n = 1; n <= 2; ++n) {
        const QString nn = en + QStringLiteral("N%1").arg(n);
        auto nf = std::make_unique<Logged<soap::TMessage>>(log, nn, nota);
        soap::TObjectList itens;
        for (int i = 1; i <= 2; ++i)
          itens.push_back(std::make_unique<Logged<soap::TMessage>>(log, nn + QStringLiteral("I%1").arg(i), item));
        // Set takes the list by move, so the invoice owns its items and releases them with itself.
        nf->Set("Itens", std::move(itens));
        notas.push_back(std::move(nf));
      }
      ent->Set("NotasFiscais", std::move(notas));
      // Each delivery's latitude is set after its invoices and is expected after them in the log.
      ent->Set("Latitude", std::make_unique<Logged<soap::TXSDecimal>>(log, en + ".Latitude"));
      entregas.push_back(std::move(ent));
    }
    viagem->Set("Entregas", std::move(entregas));
    // Every DateTime and Decimal member of the trip gets a value tagged with the member name;
    // members of other kinds are left unset.
    for (const soap::TMember& m : tipo.Members) {
      if (m.Kind == soap::TKind::DateTime)
        viagem->Set(m.Name, std::make_unique<Logged<soap::TXSDateTime>>(log, m.Name));
      else if (m.Kind == soap::TKind::Decimal)
        viagem->Set(m.Name, std::make_unique<Logged<soap::TXSDecimal>>(log, m.Name));
    }
  }
  std::vector<QString> esperado;
  // Each delivery contributes 1 + 2 × (1 + 2) + 1 = 8 entries: the delivery, each invoice followed
  // by its items, then its latitude.
  for (const char* e : {"E1", "E2", "E3"}) {
    esperado.push_back(e);
    for (const char* n : {"N1", "N2"}) {
      esperado.push_back(QString(e) + n);
      for (const char* i : {"I1", "I2"}) esperado.push_back(QString(e) + n + i);
    }
    esperado.push_back(QString(e) + ".Latitude");
  }
  // 24 delivery entries and the trip's 8 date and decimal members make 32 expected entries. The
  // trip's own values come after all deliveries.
  for (const char* m : {"EstimativaInicio", "EstimativaFim", "Peso", "Valor", "Cubagem", "InicioCarregamento",
                        "FimCarregamento", "InicioPreFrio"})
    esperado.push_back(m);
  EXPECT_EQ(log, esperado);
}

// The programme results hold a data set of one of two classes; each keeps a counted reference to its
// schema document and is written and read as the one XML type.
TEST(FrotaLogistica, TheDataSetHoldsItsSchemaByCountedReference) {
  // A schema document that holds only its root element, enough to check the element's name after a
  // round trip.
  const QByteArray schema = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"/>";
  auto documento = std::make_shared<soap::TXMLDocument>(schema);
  // The weak pointer tells at the end whether the last counted reference was dropped.
  std::weak_ptr<soap::TXMLDocument> observador = documento;
  // The second result holds the class ReturnDataset2, yet both sets are written and read as the
  // one XML type.
  for (const auto& [resultado, conjunto] : {std::pair("sgrAdicionarProgramacaoResult", "ReturnDataset"),
                                            std::pair("sgrEditarProgramacaoResult", "ReturnDataset2")}) {
    auto r = Novo(resultado);
    auto dados = Novo(conjunto);
    // The schema member counts as stored before any value is set.
    EXPECT_TRUE(dados->IsStored("schema")) << conjunto;
    // The message keeps a counted reference, so the document's use count rises while the message
    // lives.
    dados->Set("schema", documento);
    r->Set("ReturnID", qint32(3));
    r->Set("ReturnDataset", std::move(dados));
    const QByteArray xml = soap::ToXml(*r);
    // The second argument picks the second level of elements: the schema element, in the XML
    // Schema namespace, with no text.
    EXPECT_EQ(Elementos(xml, 2), (QStringList{"http://www.w3.org/2001/XMLSchema schema="})) << xml.toStdString();
    auto lido = soap::FromXml(xml, r->Type());
    const auto& conjuntoLido = std::get<std::unique_ptr<soap::TMessage>>(lido->Get("ReturnDataset"));
    // Reading back always yields ReturnDataset, the class registered first under the shared XML
    // name, even for ReturnDataset2.
    EXPECT_EQ(conjuntoLido->Class().Name, "ReturnDataset") << resultado;
    EXPECT_EQ(std::get<soap::IXMLDocument>(conjuntoLido->Get("schema"))->RootName(), "schema");
    r.reset();
    // With r gone, only the local pointer holds the document. The set read back in lido holds a
    // document of its own.
    EXPECT_EQ(documento.use_count(), 1) << resultado;
  }
  auto ultimo = Novo("ReturnDataset");
  // Moving the last reference into a message leaves that message the sole owner of the document.
  ultimo->Set("schema", std::move(documento));
  ultimo.reset();
  // Destroying that message frees the document, which the expired weak pointer shows.
  EXPECT_TRUE(observador.expired());
}

TEST(FrotaLogistica, ADataFileThatDoesNotFitIsRefusedNamingTheRow) {
  // In base, the two records and their members take rows 1–4 and the list row 5, so an order row
  // appended to it is row 6, as the t:6 cases expect.
  const QString base = QStringLiteral(
      "record A | A\n1 | B | list of C | optional | ArrayOfC | -\n"
      "record C | C\n1 | X | int | required\n"
      "list ArrayOfC | ArrayOfC | C\n");
  // Each bad text must raise ESOAPError. Its message starts with the source name "t", a colon and
  // the offending row number; a missing class has no single row, so that case expects "t:" alone.
  const struct {
    const char* caso;
    QString texto;
    const char* linha;
  } casos[] = {
      {"unknown record", "record A | A\n1 | B | D | optional\norder | class A\n", "t:2"},
      {"list not declared", "record A | A\n1 | B | list of A | optional | ArrayOfA | -\norder | class A\n", "t:2"},
      {"member out of order", "record A | A\n2 | B | int | required\n", "t:2"},
      {"unknown occurrence", "record A | A\n1 | B | int | sometimes\n", "t:2"},
      {"class twice", "record A | A | A\n", "t:1"},
      {"order leaves one out", base + "order | class A | class C\n", "t:"},
      {"order names one twice", base + "order | class A | class C | class A | list ArrayOfC\n", "t:6"},
      {"order names none", base + "order | class A | class C | list ArrayOfA\n", "t:6"},
  };
  for (const auto& c : casos) {
    // A fresh set of types for each case keeps classes read in one case from affecting the next.
    other::TTiposDaFrota t;
    try {
      t.Le(c.texto, "t");
      // Reaching this line means the text was accepted, which every case here must not be.
      ADD_FAILURE() << c.caso;
    } catch (const soap::ESOAPError& e) {
      EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(c.linha))) << c.caso << ": " << e.Message().toStdString();
    }
  }
  other::TTiposDaFrota t;
  // The same base, with an order that names each record and the list once, is accepted.
  EXPECT_NO_THROW(t.Le(base + "order | class A | class C | list ArrayOfC\n", "t"));
}

}  // namespace
