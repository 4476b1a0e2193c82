/*
 * Checks the CTe record types of the service catalog: the embedded type files against the catalog,
 * the optional flag on every member, the class names and aliases each binding declares, list item
 * names, member kinds and XML round trips. Tipo, Membro and Classe from the test helpers look
 * types, members and classes up in Catalogo(), and TiposDe filters that catalog by data-contract
 * namespace. Tests that read the soap registries call RegistraServicos first, since nothing is
 * registered before it; a repeated call adds nothing. Two CLR namespaces each hold a type named
 * CTe with different members, and most tests check the two side by side.
 */
#include "MensagensDeTeste.h"

#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"
#include "services/transport/Namespaces.h"

#include <QFile>
#include <QRegularExpression>

#include <tuple>

#include <gtest/gtest.h>

using mensagens::Classe;
using mensagens::Membro;
using mensagens::Tipo;
using talvo::services::transport::Catalogo;

namespace {

// The two CLR namespaces that each hold a type named CTe; NamespaceDataContract turns either one
// into the XML namespace the catalog stores, which is what TiposDe compares.
const char* const EmbarcadorCTe = "Dominio.ObjetosDeValor.Embarcador.CTe";
const char* const WebServiceCTe = "Dominio.ObjetosDeValor.WebService.CTe";

// The whole data-contract namespace must be equal, so types of a longer namespace such as
// Dominio.ObjetosDeValor.Embarcador.CTe.X are not taken in; the pointers refer to the entries of
// Catalogo().Tipos() themselves, so they can be compared by address with what Tipo returns.
std::vector<const soap::TComplexType*> TiposDe(const char* clrNamespace) {
  std::vector<const soap::TComplexType*> tipos;
  for (const soap::TComplexType& t : Catalogo().Tipos())
    if (t.Namespace == talvo::services::transport::NamespaceDataContract(QString::fromLatin1(clrNamespace)))
      tipos.push_back(&t);
  return tipos;
}

TEST(TiposCTe, CountsAsPublished) {
  Catalogo();  // makes the embedded files available
  const struct {
    const char* arquivo;
    int tipos, membros;
  } arquivos[] = {{"CTeDocumentos.txt", 35, 291}, {"CTeServicos.txt", 17, 255}};
  for (const auto& a : arquivos) {
    QFile arquivo(QStringLiteral(":/talvo/servicos/tipos/") + QLatin1String(a.arquivo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << a.arquivo;
    const QString texto = QString::fromUtf8(arquivo.readAll());
    // The ^ alternative lets a type on the very first line count; the member pattern has no such
    // alternative, so a member line at the start of a file would not be counted.
    EXPECT_EQ(texto.count(QRegularExpression("(^|\\n)type ")), a.tipos) << a.arquivo;
    EXPECT_EQ(texto.count(QRegularExpression("\\n\\d+ \\|")), a.membros) << a.arquivo;
  }
  // The service records are the whole of their namespace.
  std::size_t membros = 0;
  // Summing the members of every WebService.CTe type shows that the 255 member lines of
  // CTeServicos.txt all belong to that one namespace and no other.
  for (const soap::TComplexType* t : TiposDe(WebServiceCTe)) membros += t->Members.size();
  EXPECT_EQ(TiposDe(WebServiceCTe).size(), 17u);
  EXPECT_EQ(membros, 255u);
  EXPECT_EQ(TiposDe(EmbarcadorCTe).size(), 34u);
  // The plain Dominio.ObjetosDeValor.CTe namespace holds a third, separate Observacao type with 2
  // members, besides the one in Embarcador.CTe.
  EXPECT_EQ(Tipo("Observacao", "Dominio.ObjetosDeValor.CTe").Members.size(), 2u);
  EXPECT_EQ(Tipo("CTe", EmbarcadorCTe).Members.size(), 67u);
  // The two CTe types differ in size, 67 members against 127, so mixing them up anywhere shows in
  // the member counts.
  EXPECT_EQ(Tipo("CTe", WebServiceCTe).Members.size(), 127u);
}

// Requires the ofOptional bit on every member of all three CTe namespaces; a required member fails
// with its type and member name in the message.
TEST(TiposCTe, EveryMemberIsOptional) {
  for (const char* ns : {EmbarcadorCTe, WebServiceCTe, "Dominio.ObjetosDeValor.CTe"})
    for (const soap::TComplexType* t : TiposDe(ns))
      for (const soap::TMember& m : t->Members)
        EXPECT_TRUE(m.Flags & soap::ofOptional) << t->Name.toStdString() << "." << m.Name.toStdString();
}

// Same-named types of the two namespaces keep apart by a digit, differently in each binding.
TEST(TiposCTe, ClassPairsOfEachBinding) {
  // Each row names a binding, two of its class names, the XML type name and its CLR namespace for
  // ConferePar. The same names pair differently per binding: for the WebService CTe, WSCTe pairs
  // CTe4 with CTe2 while WSCargas pairs CTe4 with CTe.
  const mensagens::TParDeClasses casos[] = {
      {"WSCTe", "CTe3", "CTe", "CTe", EmbarcadorCTe},
      {"WSCTe", "CTe4", "CTe2", "CTe", WebServiceCTe},
      {"WSCTe", "CTeComplementar4", "CTeComplementar2", "CTeComplementar", EmbarcadorCTe},
      {"WSCTe", "CTeComplementar3", "CTeComplementar", "CTeComplementar", WebServiceCTe},
      {"WSCTe", "Observacao3", "Observacao", "Observacao", EmbarcadorCTe},
      {"WSCTe", "Observacao4", "Observacao2", "Observacao", "Dominio.ObjetosDeValor.CTe"},
      {"WSCTe", "UnidadeMedida3", "UnidadeMedida", "UnidadeMedida", EmbarcadorCTe},
      {"WSCTe", "TokenCte2", "TokenCte", "TokenCte", EmbarcadorCTe},
      {"WSCargas", "CTe3", "CTe2", "CTe", EmbarcadorCTe},
      {"WSCargas", "CTe4", "CTe", "CTe", WebServiceCTe},
      {"WSCargas", "NotaFiscal6", "NotaFiscal3", "NotaFiscal", EmbarcadorCTe},
      {"WSCargas", "Observacao3", "Observacao2", "Observacao", EmbarcadorCTe},
      {"WSCargas", "Observacao4", "Observacao", "Observacao", "Dominio.ObjetosDeValor.CTe"},
      {"WSCargas", "CTeAnterior2", "CTeAnterior", "CTeAnterior", WebServiceCTe},
  };
  for (const auto& k : casos) mensagens::ConferePar(k);
  const auto& c = Catalogo();
  // Types the load binding does not carry.
  for (const char* tipo : {"TokenCte", "ApoliceSeguro", "Seguradora", "DadosAverbacao"})
    for (const talvo::services::transport::TClasses& k : c.Binding("WSCargas").Classes)
      EXPECT_NE(k.Mensagem->Type, &Tipo(tipo, EmbarcadorCTe)) << tipo;
  // Class names are looked up per binding: WSCTe declares CTeComplementar3, WSCargas declares none
  // by that name, and Classe yields null for it.
  EXPECT_EQ(c.Classe("WSCargas", "CTeComplementar3"), nullptr);
}

// An alias whose class name is not the XML name travels under the XML name as its external name.
TEST(TiposCTe, AliasesRegisterUnderTheirXmlNames) {
  // Registration fills the registry whose class list is searched below; before it that list is
  // empty.
  talvo::services::RegistraServicos();
  const auto& c = Catalogo();
  const struct {
    const char* modulo;
    const char* classe;
    const char* nome;
    const char* externo;
  } casos[] = {
      {"WSCTe", "CTe3", "CTe3", "CTe"},
      {"WSCTe", "CTe", "CTe", ""},
      {"WSCTe", "CTe2", "CTe2", "CTe"},
      {"WSCTe", "CTeComplementar2", "CTeComplementar2", "CTeComplementar"},
      {"WSCTe", "Observacao2", "Observacao2", "Observacao"},
      {"WSCargas", "CTe2", "CTe2", "CTe"},
      {"WSCargas", "NotaFiscal3", "NotaFiscal3", "NotaFiscal"},
  };
  // Each registry entry pairs a registered class with the name, external name and namespace it was
  // registered under.
  const auto& registradas = soap::RemotableTypeRegistry().Classes();
  for (const auto& k : casos) {
    // The catalog class must exist before its registry entry is sought.
    const soap::TClassInfo* classe = c.Classe(k.modulo, k.classe);
    ASSERT_NE(classe, nullptr) << k.classe;
    // The entry is found by class pointer rather than by name, because WSCTe and WSCargas both
    // declare classes named CTe3, CTe2 and others.
    const auto e = std::find_if(registradas.begin(), registradas.end(),
                                [&](const soap::TXSClassEntry& r) { return r.Class == classe; });
    ASSERT_NE(e, registradas.end()) << k.modulo << " " << k.classe;
    EXPECT_EQ(e->Name, QLatin1String(k.nome)) << k.modulo << " " << k.classe;
    // A class whose name equals its XML name, such as WSCTe's CTe, has an empty external name; the
    // others carry the XML name, e.g. CTe3 and CTe2 are both sent as CTe.
    EXPECT_EQ(e->ExternalName, QLatin1String(k.externo)) << k.modulo << " " << k.classe;
    // The entry's namespace is that of the catalog type behind the class, which is what keeps
    // classes of the two CTe types apart in the registry.
    EXPECT_EQ(e->Namespace, classe->Type->Namespace) << k.modulo << " " << k.classe;
  }
  // XML of either CTe type is read into the message class of the binding that loads first.
  EXPECT_EQ(soap::RemotableTypeRegistry().ClassFor(Tipo("CTe", EmbarcadorCTe).Namespace, "CTe"),
            c.Classe("WSCargas", "CTe3"));
  // For both namespaces the registry answers with a WSCargas class, not a WSCTe one: CTe3 for the
  // Embarcador type and CTe4 for the WebService type.
  EXPECT_EQ(soap::RemotableTypeRegistry().ClassFor(Tipo("CTe", WebServiceCTe).Namespace, "CTe"),
            c.Classe("WSCargas", "CTe4"));
}

// ArrayItemName gives the element name each item of a list member is written under;
// ProtocolosDePedidos holds numbers, so its items are named int.
TEST(TiposCTe, ListMembersRegisterTheirItemNames) {
  talvo::services::RegistraServicos();
  const auto& c = Catalogo();
  const struct {
    const char* classe;
    const char* membro;
    const char* item;
  } casos[] = {
      {"CTe3", "NFEs", "NFe"},
      {"CTe3", "ObservacoesFisco", "Observacao"},
      {"ModalRodoviario2", "Veiculos", "Veiculo"},
      {"ModalAereo2", "Manuseios", "ModalAereoManuseio"},
      {"CTe4", "ProtocolosDePedidos", "int"},
      {"CTe4", "ObservacoesContribuinte", "Observacao"},
      {"CCe2", "CampoCCe", "CampoCCe"},
      {"DadosCTes2", "ListaCte", "CTe"},
  };
  // Classe is dereferenced unchecked, so every class named in the table must exist in WSCTe.
  for (const auto& k : casos)
    EXPECT_EQ(soap::RemotableTypeRegistry().ArrayItemName(*c.Classe("WSCTe", k.classe), k.membro), k.item)
        << k.classe << "." << k.membro;
  // The two list types named "ArrayOfObservacao" belong to different namespaces.
  const soap::TListType* a = Membro("CTe", WebServiceCTe, "ObservacoesContribuinte").List;
  // Both lists are named ArrayOfObservacao, so only their namespaces tell them apart; a lookup of
  // list types by name alone would merge them.
  const soap::TListType* b = Membro("CTe", EmbarcadorCTe, "ObservacoesFisco").List;
  EXPECT_EQ(a->Name, b->Name);
  EXPECT_NE(a->Namespace, b->Namespace);
}

// Kinds follow the service's published types rather than what a name suggests: Emitente of
// CTeSubstituicao is Double, Numero is Text in NotaFiscal but Int32 in NFe, and DataEmissao is
// DateTime in CCe but Text in the WebService CTe.
TEST(TiposCTe, KindsAndNamesStandAsTheServiceHasThem) {
  using soap::TKind;
  const std::tuple<const char*, const char*, const char*, TKind> casos[] = {
      {"CTeSubstituicao", EmbarcadorCTe, "Emitente", soap::TKind::Double},
      {"ModalFerroviarioFerrovia", EmbarcadorCTe, "Ferrovia", soap::TKind::Double},
      {"ModalAereo", EmbarcadorCTe, "NumeroMinuta", soap::TKind::Int64},
      {"ModalAereo", EmbarcadorCTe, "NumeroOperacionalConhecimentoAereo", soap::TKind::Int64},
      {"ModalRodoviario", EmbarcadorCTe, "DataEntrega", soap::TKind::Text},
      {"QuantidadeCarga", EmbarcadorCTe, "Unidade", soap::TKind::Enumeration},
      {"QuantidadeCarga", EmbarcadorCTe, "UnidadeMedida", soap::TKind::Object},
      {"NotaFiscal", EmbarcadorCTe, "Numero", soap::TKind::Text},
      {"NFe", EmbarcadorCTe, "Numero", soap::TKind::Int32},
      {"CTe", EmbarcadorCTe, "ChaveCTEReferenciado", soap::TKind::Text},
      {"CTe", EmbarcadorCTe, "ObservacoesGeral", soap::TKind::Object},
      {"DadosAverbacao", EmbarcadorCTe, "NummeroBooking", soap::TKind::Text},
      {"CTe", WebServiceCTe, "Protocolo", soap::TKind::Int32},
      {"CCe", WebServiceCTe, "Protocolo", soap::TKind::Text},
      {"CCe", WebServiceCTe, "DataEmissao", soap::TKind::DateTime},
      {"CTe", WebServiceCTe, "DataEmissao", soap::TKind::Text},
      {"CTe", WebServiceCTe, "InticativoRetencaoIss", soap::TKind::Boolean},
      {"CTe", WebServiceCTe, "FlagIsendoContribuicoes", soap::TKind::Boolean},
      {"CTe", WebServiceCTe, "NumeroCEFEEDER", soap::TKind::Text},
      {"DadosDoMercante", WebServiceCTe, "ChaveCte", soap::TKind::Text},
      {"RequestAnulacaoGerencial", WebServiceCTe, "ChaveCte", soap::TKind::Text},
      {"Faturas", WebServiceCTe, "SituacaoFatura", soap::TKind::Enumeration},
  };
  for (const auto& [tipo, ns, membro, kind] : casos)
    EXPECT_EQ(Membro(tipo, ns, membro).Kind, kind) << tipo << "." << membro;
  // The last member starts with a small letter and so sorts after every capitalised name in
  // ordinal order.
  EXPECT_EQ(Tipo("DadosAverbacao", EmbarcadorCTe).Members.back().Name, "tentativasIntegracao");
  // The enumeration lives in Dominio.Enumeradores, not in the CTe namespace of the type that holds
  // the member.
  EXPECT_EQ(Membro("QuantidadeCarga", EmbarcadorCTe, "Unidade").Enum->Namespace,
            talvo::services::transport::NamespaceDataContract("Dominio.Enumeradores"));
  // Compared by address, so only the Embarcador.CTe UnidadeMedida, not a same-named type
  // elsewhere, passes.
  EXPECT_EQ(Membro("QuantidadeCarga", EmbarcadorCTe, "UnidadeMedida").Type, &Tipo("UnidadeMedida", EmbarcadorCTe));
}

// The items of ListaCte are the document records; the CTe of a Titulo is the service record.
TEST(TiposCTe, TheTwoCTeTypesAreToldApartByNamespace) {
  // A list's item type and a member's record type each point at exactly one of the two CTe types;
  // pointing at the other namespace's CTe would fail here.
  EXPECT_EQ(Membro("DadosCTes", WebServiceCTe, "ListaCte").List->ItemType, &Tipo("CTe", EmbarcadorCTe));
  EXPECT_EQ(Membro("Titulo", WebServiceCTe, "CTe").Type, &Tipo("CTe", WebServiceCTe));
  EXPECT_EQ(Membro("CTeComplementar", WebServiceCTe, "CTe").Type, &Tipo("CTe", WebServiceCTe));
  EXPECT_EQ(Membro("DadosAverbacao", EmbarcadorCTe, "CTe").Type, &Tipo("CTe", EmbarcadorCTe));

  const auto& dados = Tipo("DadosCTes", WebServiceCTe);

  // Builds a WebService DadosCTes holding one Embarcador CTe in ListaCte, writes it and reads it
  // back as DadosCTes.
  soap::TMessage mensagem(Classe(dados));
  soap::TObjectList lista;
  lista.push_back(std::make_unique<soap::TMessage>(Classe(Tipo("CTe", EmbarcadorCTe))));
  mensagem.Set("ListaCte", std::move(lista));
  const auto lido = soap::FromXml(soap::ToXml(mensagem), dados);
  // std::get throws if the member read back is not an object list, which fails the test.
  const auto& itens = std::get<soap::TObjectList>(lido->Get("ListaCte"));
  ASSERT_EQ(itens.size(), 1u);
  // The item read must be of the Embarcador CTe type, so the reader takes the item type from the
  // list member and not from the element name CTe alone.
  EXPECT_EQ(&itens[0]->Type(), &Tipo("CTe", EmbarcadorCTe));
}

// For both CTe types, a new message writes no Numero, while storing 0 writes it: what is written
// follows whether Set stored the member, not whether its value is zero.
TEST(TiposCTe, OnlyStoredMembersAreWrittenWhateverTheirValue) {
  for (const char* ns : {EmbarcadorCTe, WebServiceCTe}) {
    soap::TMessage cte(Classe(Tipo("CTe", ns)));
    const QString vazio = QString::fromUtf8(soap::ToXml(cte));
    EXPECT_FALSE(vazio.contains("<Numero")) << vazio.toStdString();
    cte.Set("Numero", qint32(0));
    const QString xml = QString::fromUtf8(soap::ToXml(cte));
    // Two start tags in all, the root and Numero. The pattern needs a word character after <, so
    // end tags and an XML declaration do not count.
    EXPECT_EQ(xml.count(QRegularExpression("<\\w+:?\\w*[ >]")), 2) << xml.toStdString();
    // Either element name may carry a namespace prefix, and the start tag may carry attributes.
    EXPECT_TRUE(xml.contains(QRegularExpression("<(\\w+:)?Numero( [^>]*)?>0</(\\w+:)?Numero>"))) << xml.toStdString();
  }
}

// Both values lie outside the 32-bit range, so they check that Int64 members keep every bit
// through the writer and reader.
TEST(TiposCTe, LargeIntegersKeepTheirValue) {
  const auto& tipo = Tipo("ModalAereo", EmbarcadorCTe);
  soap::TMessage aereo(Classe(tipo));
  // (1 << 40) + 1 is 1,099,511,627,777.
  aereo.Set("NumeroMinuta", qint64((1LL << 40) + 1));
  // -(1 << 62) is -4,611,686,018,427,387,904, a large negative value to check the sign.
  aereo.Set("NumeroOperacionalConhecimentoAereo", qint64(-(1LL << 62)));
  const auto lido = soap::FromXml(soap::ToXml(aereo), tipo);
  EXPECT_EQ(std::get<qint64>(lido->Get("NumeroMinuta")), (1LL << 40) + 1);
  EXPECT_EQ(std::get<qint64>(lido->Get("NumeroOperacionalConhecimentoAereo")), -(1LL << 62));
}

TEST(TiposCTe, ANumberListIsWrittenAsIntItemsOfTheArraysNamespace) {
  const auto& tipo = Tipo("CTe", WebServiceCTe);
  soap::TMessage cte(Classe(tipo));
  // The numbers include -1 and 2147483647, the largest 32-bit value, to test the ends of the
  // range.
  cte.Set("ProtocolosDePedidos", QList<qint32>{7, -1, 2147483647});
  const QString xml = QString::fromUtf8(soap::ToXml(cte));
  // Three int elements, one per number, with or without a prefix.
  EXPECT_EQ(xml.count(QRegularExpression("<(\\w+:)?int[ >]")), 3) << xml.toStdString();
  // The int items belong to the arrays namespace, so that namespace must be declared somewhere in
  // the written XML.
  EXPECT_TRUE(xml.contains(talvo::services::transport::NamespaceArrays())) << xml.toStdString();
  const auto lido = soap::FromXml(xml.toUtf8(), tipo);
  // The list must read back with the same values in the same order.
  EXPECT_EQ(std::get<QList<qint32>>(lido->Get("ProtocolosDePedidos")), (QList<qint32>{7, -1, 2147483647}));
}

}  // namespace
