// The companion application server's postal-code service: rpc style, its record in a namespace of its own.
#include "services/other/Registros.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Interface.h"
#include "services/other/Servico.h"

namespace talvo::services::other {

namespace {

// This namespace holds the record and its list and is not the interface's own, urn:U_JQX-IJQXCep.
const QString Namespace = QStringLiteral("urn:ActionWebService");

// CepStruct holds six text members, all with flags 0.
const soap::TComplexType& TipoCep() {
  using soap::TKind;
  static const soap::TComplexType t = Registro(QStringLiteral("CepStruct"), Namespace,
                                               {{"cod_munic", TKind::Text, 0},
                                                {"cep", TKind::Text, 0},
                                                {"endereco", TKind::Text, 0},
                                                {"uf", TKind::Text, 0},
                                                {"nome_munic", TKind::Text, 0},
                                                {"bairro", TKind::Text, 0}});
  return t;
}

// CepStructArray is a list of CepStruct objects, its items named "CepStruct", registered under the
// WS_CEP binding.
const soap::TTypeInfo& ListaCep() {
  static const soap::TListType lista{
      QStringLiteral("CepStructArray"), Namespace, soap::TKind::Object, &TipoCep(), nullptr,
      QStringLiteral("CepStruct")};
  static const soap::TTypeInfo info{QStringLiteral("WS_CEP"), lista.Name, nullptr, &lista};
  return info;
}

}  // namespace

// A single class with no alias, whose type is the record above.
const soap::TClassInfo& CepStruct() {
  static const soap::TClassInfo c{QStringLiteral("WS_CEP"), QStringLiteral("CepStruct"), &TipoCep(), nullptr};
  return c;
}

// Rpc style in UTF-8; the default action puts each operation's name in place of %operationName%.
void RegistraConsultaCep() {
  RegistraInterface({{QStringLiteral("IJQXCep"), QUuid("{FBC15975-7967-BAC4-3087-4AD43087F34B}")},
                     QStringLiteral("urn:U_JQX-IJQXCep"),
                     QStringLiteral("utf-8"),
                     QStringLiteral("urn:U_JQX-IJQXCep#%operationName%"),
                     false});
  soap::TRemotableTypeRegistry& registro = soap::RemotableTypeRegistry();
  // The class is registered before the list type that holds it as items.
  registro.RegisterXSClass(CepStruct(), Namespace, CepStruct().Name);
  registro.RegisterXSInfo(ListaCep(), Namespace, ListaCep().Name);
}

}  // namespace talvo::services::other
