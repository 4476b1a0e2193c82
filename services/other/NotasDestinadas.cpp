// The companion application server's recipient-manifest service: rpc style, its record in a namespace
// other than the interface's.
#include "services/other/Registros.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Interface.h"
#include "services/other/Servico.h"

namespace talvo::services::other {

namespace {

// The record and its list live here, while the interface uses urn:U_JQX-IJQX, so both type
// registrations pass this namespace explicitly.
const QString Namespace = QStringLiteral("urn:U_JQX");

// Built on the first call and kept in a static, so NFeStruct and the list's item type point to one
// record.
const soap::TComplexType& TipoNFe() {
  using soap::TKind;
  // The flags of every member are 0, that is, no occurrence bits; nnf, codnf and eventos are
  // 32-bit integers and every other member is text.
  static const soap::TComplexType t = Registro(QStringLiteral("NFeStruct"), Namespace,
                                               {{"chave", TKind::Text, 0},
                                                {"situacao", TKind::Text, 0},
                                                {"serie", TKind::Text, 0},
                                                {"dtautorizacao", TKind::Text, 0},
                                                {"dtemissao", TKind::Text, 0},
                                                {"dtcancelamento", TKind::Text, 0},
                                                {"docdestinatario", TKind::Text, 0},
                                                {"nomedestinatario", TKind::Text, 0},
                                                {"cnpj", TKind::Text, 0},
                                                {"nnf", TKind::Int32, 0},
                                                {"codnf", TKind::Int32, 0},
                                                {"xmldestinatario", TKind::Text, 0},
                                                {"eventos", TKind::Int32, 0},
                                                {"email", TKind::Text, 0}});
  return t;
}

// A list of NFeStruct objects whose items are each named NFeStruct.
const soap::TTypeInfo& ListaNFe() {
  static const soap::TListType lista{
      QStringLiteral("NFeStructArray"), Namespace, soap::TKind::Object, &TipoNFe(), nullptr,
      QStringLiteral("NFeStruct")};
  // Binding WS_MDE, with the list's own name NFeStructArray; the enumeration slot is null and the
  // list slot points to the static list.
  static const soap::TTypeInfo info{QStringLiteral("WS_MDE"), lista.Name, nullptr, &lista};
  return info;
}

}  // namespace

// Binding WS_MDE, over the same static record; the null alias slot makes it a plain class rather
// than an element alias.
const soap::TClassInfo& NFeStruct() {
  static const soap::TClassInfo c{QStringLiteral("WS_MDE"), QStringLiteral("NFeStruct"), &TipoNFe(), nullptr};
  return c;
}

void RegistraNotasDestinadas() {
  // The final false marks rpc style, unlike the document-style services, which pass true.
  RegistraInterface({{QStringLiteral("IJQX"), QUuid("{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}")},
                     QStringLiteral("urn:U_JQX-IJQX"),
                     QStringLiteral("utf-8"),
                     QStringLiteral("urn:U_JQX-IJQX#%operationName%"),
                     false});
  // The class and then the list register in urn:U_JQX, each under its own name as XML name, with
  // no external name.
  soap::TRemotableTypeRegistry& registro = soap::RemotableTypeRegistry();
  registro.RegisterXSClass(NFeStruct(), Namespace, NFeStruct().Name);
  registro.RegisterXSInfo(ListaNFe(), Namespace, ListaNFe().Name);
}

}  // namespace talvo::services::other
