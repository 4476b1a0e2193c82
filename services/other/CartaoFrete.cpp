// The freight-payment card service: one generic operation taking a context and key/value fields.
// Unqualified elements, the request's fields repeated inline, single classes without alias classes.
#include "services/other/Registros.h"

#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Interface.h"
#include "services/other/Servico.h"

namespace talvo::services::other {

namespace {

// The target namespace shared by the interface, both records and the list type.
const QString Namespace = QStringLiteral("http://transacional.cartaofrete.ws/");
const QString Modulo = QStringLiteral("WS_PamCard");

// fieldTO carries two optional, unqualified text members, key and value. It is built on the first
// call and then returned by reference, so the list and class descriptors can keep its address.
const soap::TComplexType& TipoCampo() {
  using soap::TKind;
  static const soap::TComplexType t = Registro(QStringLiteral("fieldTO"), Namespace,
                                               {{"key", TKind::Text, soap::ofOptional | soap::ofUnqualified},
                                                {"value", TKind::Text, soap::ofOptional | soap::ofUnqualified}});
  return t;
}

// The list of fields: the request's member and the operation's result.
const soap::TTypeInfo& Resposta() {
  // responseTO is a list of fieldTO objects whose items are written as "fields" elements.
  static const soap::TListType lista{
      QStringLiteral("responseTO"), Namespace, soap::TKind::Object, &TipoCampo(), nullptr, QStringLiteral("fields")};
  static const soap::TTypeInfo info{Modulo, lista.Name, nullptr, &lista};
  return info;
}

const soap::TComplexType& TipoPedido() {
  using soap::TKind;
  // Built in a lambda because the "fields" member's list pointer can only be set after Registro
  // has made the record. Members[1] is "fields" only because of the member order above, so
  // reordering the members breaks this link.
  static const soap::TComplexType t = [] {
    soap::TComplexType r = Registro(
        QStringLiteral("requestTO"), Namespace,
        {{"context", TKind::Text, soap::ofOptional | soap::ofUnqualified},
         {"fields", TKind::List, soap::ofOptional | soap::ofNillable | soap::ofRepeatedInline | soap::ofUnqualified}});
    r.Members[1].List = Resposta().List;
    return r;
  }();
  return t;
}

}  // namespace

// A single class with no alias, under the WS_PamCard binding.
const soap::TClassInfo& RequestTO() {
  static const soap::TClassInfo c{Modulo, QStringLiteral("requestTO"), &TipoPedido(), nullptr};
  return c;
}

const soap::TClassInfo& FieldTO() {
  static const soap::TClassInfo c{Modulo, QStringLiteral("fieldTO"), &TipoCampo(), nullptr};
  return c;
}

void RegistraCartaoFrete() {
  // Document style with an empty encoding and an empty default action.
  const TInterface intf{{QStringLiteral("WSTransacional"), QUuid("{A6A849BF-5D18-B19D-674A-39B261FB9539}")},
                        Namespace,
                        QString(),
                        QString(),
                        true};
  RegistraInterface(intf);
  soap::TInvokableClassRegistry& operacoes = soap::InvocationRegistry();
  // The only operation, "execute", takes its optional, unqualified result as "return".
  operacoes.RegisterMethodInfo(intf.Info, QStringLiteral("execute"), {}, QStringLiteral("[ReturnName=\"return\"]"),
                               soap::ofOptional | soap::ofUnqualified);
  // Its one argument, arg0, is unqualified, following the service's element style.
  operacoes.RegisterParamInfo(intf.Info, QStringLiteral("execute"), QStringLiteral("arg0"), {}, {},
                              soap::ofUnqualified);
  // The result's items are "fields" elements, the same item name the request uses.
  operacoes.RegisterParamInfo(intf.Info, QStringLiteral("execute"), QStringLiteral("return"), {},
                              QStringLiteral("[ArrayItemName=\"fields\"]"), soap::ofUnqualified);
  soap::TRemotableTypeRegistry& tipos = soap::RemotableTypeRegistry();
  // The list type is registered before both classes, and the item name of requestTO's "fields"
  // property is registered right after requestTO itself.
  tipos.RegisterXSInfo(Resposta(), Namespace, Resposta().Name);
  tipos.RegisterXSClass(RequestTO(), Namespace, RequestTO().Name);
  tipos.RegisterExternalPropName(RequestTO(), QStringLiteral("fields"), QStringLiteral("[ArrayItemName=\"fields\"]"));
  tipos.RegisterXSClass(FieldTO(), Namespace, FieldTO().Name);
}

}  // namespace talvo::services::other
