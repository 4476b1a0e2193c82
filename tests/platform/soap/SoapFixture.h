/*
 * Builds a fresh set of SOAP metadata for each test: an enumeration, the Item and Registro complex
 * types, list types for objects, text, enumerations and any values, and message classes with their
 * aliases, all registered in one TRemotableTypeRegistry. The member tables are filled in the
 * constructor and indexed once each is complete. The registrations follow. Logged can wrap any
 * base so that its destructor records a tag in a log shared by the test.
 */
#pragma once

#include "platform/soap/Message.h"
#include "platform/soap/RemotableTypeRegistry.h"

#include <QString>

#include <memory>
#include <vector>

// A small type set of one binding: Registro holds every member kind; Item is its nested record.
struct SoapFixture {
  // Static, so every fixture instance and every test use the same namespaces.
  static inline const QString Ns = QStringLiteral("urn:test:Registro");
  static inline const QString ArraysNs = QStringLiteral("urn:test:arrays");

  // A new message's TipoConta holds ordinal 0, the first of these names.
  soap::TEnumType Conta{
      QStringLiteral("TipoContaBanco"),
      Ns,
      {QStringLiteral("Nenhum"), QStringLiteral("Corrente"), QStringLiteral("Poupança"), QStringLiteral("Salario")}};
  soap::TComplexType Item;
  soap::TComplexType Registro;
  // The fourth and fifth arguments are the object and enumeration element types, null where the
  // kind needs none; the last is the element name.
  soap::TListType Itens{QStringLiteral("ArrayOfItem"), Ns, soap::TKind::Object, &Item, nullptr, QStringLiteral("Item")};
  soap::TListType Textos{QStringLiteral("ArrayOfstring"), ArraysNs, soap::TKind::Text, nullptr, nullptr,
                         QStringLiteral("string")};
  soap::TListType Contas{QStringLiteral("ArrayOfTipoContaBanco"), Ns, soap::TKind::Enumeration, nullptr, &Conta,
                         QStringLiteral("TipoContaBanco")};
  soap::TListType Valores{QStringLiteral("ArrayOfanyType"), ArraysNs, soap::TKind::Any, nullptr, nullptr,
                          QStringLiteral("anyType")};

  soap::TClassInfo ItemClass{QStringLiteral("Teste"), QStringLiteral("Item2"), &Item, nullptr};
  // An alias names the same complex type and points back to the message class it stands for.
  soap::TClassInfo ItemAlias{QStringLiteral("Teste"), QStringLiteral("Item"), &Item, &ItemClass};
  soap::TClassInfo RegistroClass{QStringLiteral("Teste"), QStringLiteral("Registro2"), &Registro, nullptr};
  soap::TClassInfo RegistroAlias{QStringLiteral("Teste"), QStringLiteral("Registro"), &Registro, &RegistroClass};

  // ClassFor hands back addresses of this fixture's class infos, so lookups are valid only while
  // the fixture lives.
  soap::TRemotableTypeRegistry Registry;

  SoapFixture() {
    using soap::TKind;
    // Obrigatorio is the only member below without flags, so it is the only one stored on a new
    // Registro.
    const quint8 opt = soap::ofOptional, optNil = soap::ofOptional | soap::ofNillable;
    Item.Name = QStringLiteral("Item");
    Item.Namespace = Ns;
    Item.Members = {{QStringLiteral("Codigo"), TKind::Text, optNil}, {QStringLiteral("Data"), TKind::DateTime, opt}};
    // Indexed only once the whole member list is in place.
    Item.IndexMembers();
    Registro.Name = QStringLiteral("Registro");
    Registro.Namespace = Ns;
    // Members are listed alphabetically, and MessageTest relies on this order for the order in
    // which object members are freed.
    Registro.Members = {
        {QStringLiteral("Ativo"), TKind::Boolean, opt},
        {QStringLiteral("Codigos"), TKind::List, optNil, nullptr, nullptr, &Textos},
        {QStringLiteral("Contas"), TKind::List, opt | soap::ofRepeatedInline, nullptr, nullptr, &Contas},
        {QStringLiteral("Data"), TKind::DateTime, optNil},
        {QStringLiteral("Itens"), TKind::List, optNil, nullptr, nullptr, &Itens},
        {QStringLiteral("Nome"), TKind::Text, optNil},
        {QStringLiteral("Numero"), TKind::Int32, opt},
        {QStringLiteral("Obrigatorio"), TKind::Int64, 0},
        {QStringLiteral("Principal"), TKind::Object, optNil, &Item},
        {QStringLiteral("Secundario"), TKind::Object, optNil, &Item},
        {QStringLiteral("Sequencia"), TKind::Int32, quint8(opt | soap::ofUnqualified)},
        {QStringLiteral("Taxa"), TKind::Double, opt},
        {QStringLiteral("TipoConta"), TKind::Enumeration, opt, nullptr, &Conta},
        {QStringLiteral("Valor"), TKind::Decimal, optNil},
        {QStringLiteral("Valores"), TKind::List, optNil, nullptr, nullptr, &Valores},
        {QStringLiteral("Variante"), TKind::Any, optNil},
    };
    Registro.IndexMembers();
    // Message class before its alias, as the bindings register them.
    Registry.RegisterXSClass(ItemClass, Ns, QStringLiteral("Item2"), QStringLiteral("Item"));
    Registry.RegisterXSClass(ItemAlias, Ns, QStringLiteral("Item"));
    Registry.RegisterXSClass(RegistroClass, Ns, QStringLiteral("Registro2"), QStringLiteral("Registro"));
    Registry.RegisterXSClass(RegistroAlias, Ns, QStringLiteral("Registro"));
    // Given on RegistroClass, not on the alias; lookups through RegistroAlias reach it by way of
    // the alias base.
    Registry.RegisterExternalPropName(RegistroClass, QStringLiteral("Itens"),
                                      QStringLiteral("[ArrayItemName=\"Item\"]"));
  }

  // New messages use the message classes, not the aliases.
  std::unique_ptr<soap::TMessage> NewRegistro() { return std::make_unique<soap::TMessage>(RegistroClass); }
  std::unique_ptr<soap::TMessage> NewItem() { return std::make_unique<soap::TMessage>(ItemClass); }
};

// An object that notes its destruction, to see what a message frees and in which order.
template <class Base>
struct Logged : Base {
  // The log and tag come first; every other argument is forwarded to Base's constructor.
  template <class... A>
  Logged(std::vector<QString>& log, QString tag, A&&... args)
      : Base(std::forward<A>(args)...), Log(log), Tag(std::move(tag)) {}
  // Logs before Base's destructor runs, so an owner's tag comes before the tags of the objects it
  // frees.
  ~Logged() override { Log.push_back(Tag); }
  // Held by reference, so the vector has to outlive every Logged object; each test declares its
  // log first.
  std::vector<QString>& Log;
  QString Tag;
};
