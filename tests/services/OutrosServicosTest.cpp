/*
 * Checks the registrations of several unrelated service interfaces. It covers each interface's
 * namespace, encoding, options and per-operation SOAP action, the record and list types registered
 * in urn: namespaces, the elements an empty record writes, and the card-request interface, whose
 * fields go inline without a namespace. Each test calls registros::Interface before reading a
 * registry. Written XML is compared through Elementos, whose strings read "namespace name=text";
 * with a second argument it lists a deeper level of elements instead.
 */
#include "ElementosDeTeste.h"
#include "RegistrosDeTeste.h"

#include "platform/soap/Message.h"
#include "platform/soap/XmlWriter.h"
#include "services/other/Registros.h"

#include <gtest/gtest.h>

namespace other = talvo::services::other;

namespace {

// The action is namespace#operation for the urn: interfaces and namespace+operation for the
// tempuri.org document ones. LeitorCarnesWS and WSTransacional expect an empty action.
TEST(OutrosServicos, InterfacesWithTheirNamespacesEncodingsAndActions) {
  const struct {
    const char* interface;
    QString ns, encoding, operacao, acao;
    quint8 opcoes;
  } casos[] = {
      {"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "averbaCTe", "urn:ATMWebSvr#averbaCTe", 0},
      {"IJQXCep", "urn:U_JQX-IJQXCep", "utf-8", "ConsultaCep", "urn:U_JQX-IJQXCep#ConsultaCep", 0},
      {"IJQX", "urn:U_JQX-IJQX", "utf-8", "ConsultaNotasDestinadas", "urn:U_JQX-IJQX#ConsultaNotasDestinadas", 0},
      {"LeitorCarnesWS", registros::Interface("LeitorCarnesWS").Namespace, "UTF-8", "xml", "", soap::ioDocument},
      {"InvoiceCareServicesSoap", "http://tempuri.org/", "utf-8", "ObterDadosNFe", "http://tempuri.org/ObterDadosNFe",
       soap::ioDocument},
      {"VisiLog_Rotas_PRO_WSSoap", "http://tempuri.org/", "utf-8", "getRotas", "http://tempuri.org/getRotas",
       soap::ioDocument},
      {"WSTransacional", registros::Interface("WSTransacional").Namespace, "", "execute", "", soap::ioDocument},
  };
  // The namespace of LeitorCarnesWS and WSTransacional is taken from the registration itself, so
  // their namespace row compares the entry with itself.
  for (const auto& c : casos) {
    const soap::TInterfaceEntry& e = registros::Interface(c.interface);
    EXPECT_EQ(e.Namespace, c.ns) << c.interface;
    EXPECT_EQ(e.Encoding, c.encoding) << c.interface;
    EXPECT_EQ(e.Options, c.opcoes) << c.interface;
    EXPECT_TRUE(e.Documentation.isEmpty() && e.ExternalName.isEmpty()) << c.interface;
    // The action comes from the interface and the operation name. It is expected even for IJQXCep,
    // which has no registered methods.
    EXPECT_EQ(soap::InvocationRegistry().SOAPAction(e.Interface, c.operacao), c.acao) << c.interface;
  }
  // LeitorCarnesWS's own namespace cannot be checked by the table, so this checks at least that it
  // was set.
  EXPECT_FALSE(registros::Interface("LeitorCarnesWS").Namespace.isEmpty());
  EXPECT_TRUE(registros::Interface("IJQXCep").Methods.empty());
}

// Records and lists in namespaces of their own, under their own names.
TEST(OutrosServicos, TypesInTheirOwnNamespaces) {
  registros::Interface("IJQX");
  QStringList tipos;
  // Non-alias classes whose type lives in a urn: namespace; the line shows the class entry's own
  // registered namespace.
  for (const auto& c : soap::RemotableTypeRegistry().Classes())
    if (!c.Class->AliasOf && c.Class->Type->Namespace.startsWith(u"urn:"))
      tipos.append(c.Name + " " + c.Namespace + " " + c.ExternalName);
  // Lists whose namespace starts with urn:, plus every type of the InvoiceCareServices1 binding,
  // whose namespace is tempuri.org.
  for (const auto& i : soap::RemotableTypeRegistry().Infos())
    if (i.Namespace.startsWith(u"urn:") || i.Type->Binding == u"InvoiceCareServices1")
      tipos.append(i.Name + " " + i.Namespace + " " + i.ExternalName);
  // Sorting puts classes and infos into one comparable order; every expected external name is
  // empty.
  tipos.sort();
  EXPECT_EQ(tipos,
            (QStringList{"CepStruct urn:ActionWebService ", "CepStructArray urn:ActionWebService ",
                         "NFeStruct urn:U_JQX ", "NFeStructArray urn:U_JQX ",
                         "ObterDadosNFeResult http://tempuri.org/ ", "ObterListagemNFeResult http://tempuri.org/ "}));
}

// Required members are always written: an empty record sends every element.
TEST(OutrosServicos, AnEmptyRecordWritesEveryElement) {
  registros::Interface("IJQX");
  // A record with nothing set still writes all six of its members, each as an empty element.
  const soap::TMessage cep(other::CepStruct());
  EXPECT_EQ(
      Elementos(soap::ToXml(cep)),
      (QStringList{"urn:ActionWebService cod_munic=", "urn:ActionWebService cep=", "urn:ActionWebService endereco=",
                   "urn:ActionWebService uf=", "urn:ActionWebService nome_munic=", "urn:ActionWebService bairro="}));
  const QStringList nfe = Elementos(soap::ToXml(soap::TMessage(other::NFeStruct())));
  // NFeStruct has 14 members. The integers nnf (index 9) and eventos (index 12) go out as 0.
  ASSERT_EQ(nfe.size(), 14);
  EXPECT_EQ(nfe[9], "urn:U_JQX nnf=0");
  EXPECT_EQ(nfe[12], "urn:U_JQX eventos=0");
}

// WSTransacional's one method has a single argument, arg0. Params.back() is the result entry,
// which Parametros leaves out, and it carries the list's item name.
TEST(OutrosServicos, TheCardRequestSendsItsFieldsInlineWithoutNamespace) {
  const soap::TInterfaceEntry& e = registros::Interface("WSTransacional");
  ASSERT_EQ(e.Methods.size(), 1u);
  EXPECT_EQ(registros::Atributos(e.Methods[0].Attributes), "ReturnName=return");
  EXPECT_EQ(e.Methods[0].Flags, soap::ofOptional | soap::ofUnqualified);
  EXPECT_EQ(registros::Parametros(e.Methods[0]), (QStringList{"arg0 |  | 8"}));
  EXPECT_EQ(registros::Atributos(e.Methods[0].Params.back().Attributes), "ArrayItemName=fields");
  // WS_PamCard registers no enumeration, one list, two classes and one item-name entry.
  EXPECT_EQ(registros::TiposRegistrados("WS_PamCard"), (registros::TContagem{0, 1, 2, 1}));

  soap::TMessage pedido(other::RequestTO());
  // A request with nothing set writes no element at all, unlike the records above.
  EXPECT_EQ(Elementos(soap::ToXml(pedido)), QStringList());
  pedido.Set("context", QStringLiteral("viagem"));
  soap::TObjectList campos;
  for (const char* chave : {"a", "b", ""}) {
    auto campo = std::make_unique<soap::TMessage>(other::FieldTO());
    campo->Set("key", QString::fromLatin1(chave));
    campos.push_back(std::move(campo));
  }
  pedido.Set("fields", std::move(campos));
  // The leading space is an empty namespace. The list goes inline: one fields element per item,
  // three here, with no wrapper element.
  EXPECT_EQ(Elementos(soap::ToXml(pedido)), (QStringList{" context=viagem", " fields=", " fields=", " fields="}));
  // Each field writes its key, the empty one included, and no value that was never set.
  EXPECT_EQ(Elementos(soap::ToXml(pedido), 2), (QStringList{" key=a", " key=b", " key="}));
}

}  // namespace
