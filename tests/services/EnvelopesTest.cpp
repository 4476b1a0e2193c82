/*
 * Checks the envelope types of the compiled catalogue in the ZEV.WebService namespace. RetornoOf
 * types hold CodigoMensagem, DataRetorno, Mensagem, Objeto and Status, and PaginacaoOf types hold
 * Itens and NumeroTotalDeRegistro. The tests cover which bindings declare each envelope and under
 * which class names, the order and flags of members, when Objeto is nillable, how lists register,
 * and which members reach the XML. They also cover the order in which a nested result is freed,
 * and how retorno and paginacao rows of a type file are read.
 */
#include "MensagensDeTeste.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"
#include "services/transport/Namespaces.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using mensagens::Anotada;
using mensagens::Classe;
using mensagens::Tipo;
using talvo::services::transport::Catalogo;
using talvo::services::transport::TCatalogo;

namespace {

// Namespaces in the short form that lookups take, without the data-contract prefix.
const char* const ZEV = "ZEV.WebService";
const char* const WebServiceCTe = "Dominio.ObjetosDeValor.WebService.CTe";

QStringList NomesDosMembros(const soap::TComplexType& t) {
  QStringList nomes;
  for (const soap::TMember& m : t.Members) nomes.append(m.Name);
  return nomes;
}

// The namespace is compared in full, prefix included. A RetornoOfPaginacaoOf type counts as a
// RetornoOf envelope, since its name starts with that prefix.
bool EhEnvelope(const soap::TComplexType& t) {
  return t.Namespace == talvo::services::transport::NamespaceDataContract(ZEV) &&
         (t.Name.startsWith(u"RetornoOf") || t.Name.startsWith(u"PaginacaoOf"));
}

// Every instance, under its XML name, in the bindings that declare it.
TEST(Envelopes, EachInstanceIsDeclaredByItsBindingsUnderItsXmlName) {
  // Bindings are listed in the order the loop scans them, because the comparison at 677 is between
  // ordered lists.
  const struct {
    const char* nome;
    QStringList modulos;
  } casos[] = {
      {"RetornoOfboolean", {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
      {"RetornoOfint", {"WSCargas", "WSNFe"}},
      {"RetornoOfstring", {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
      {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", {"WSCargas", "WSNFe"}},
      {"RetornoOfStatusMDFeCgwIm_SdB", {"WSMDFe"}},
      {"RetornoOfCanhotoNotaFiscal6G1AQy_Sx", {"WSNFe"}},
      {"RetornoOfCTe_S2VakUsz", {"WSCTe"}},
      {"RetornoOfCTepIzbOyUQ", {"WSCTe"}},
      {"RetornoOfDocumentosCTepIzbOyUQ", {"WSCTe"}},
      {"RetornoOfFaturasCTepIzbOyUQ", {"WSCTe"}},
      {"RetornoOfArrayOfDadosAverbacao_S2VakUsz", {"WSCTe"}},
      {"RetornoOfArrayOfSituacaoCTepIzbOyUQ", {"WSCTe"}},
      {"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", {"WSNFe"}},
      {"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", {"WSNFe"}},
      {"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", {"WSNFe"}},
      {"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", {"WSNFe"}},
      {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", {"WSCargas", "WSNFe"}},
      {"RetornoOfPaginacaoOfint51p1vPsU", {"WSCargas", "WSCTe"}},
      {"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", {"WSCTe"}},
      {"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", {"WSCTe"}},
      {"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", {"WSCTe"}},
      {"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", {"WSCTe"}},
      {"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", {"WSCTe"}},
      {"PaginacaoOfCanhoto6G1AQy_Sx", {"WSNFe"}},
      {"PaginacaoOfCanhotoAvulso6G1AQy_Sx", {"WSNFe"}},
      {"PaginacaoOfNotaFiscal6G1AQy_Sx", {"WSNFe"}},
      {"PaginacaoOfDadosNotaFiscalgj5B5PAD", {"WSNFe"}},
      {"PaginacaoOfProtocolosVQbIXuKl", {"WSCargas", "WSNFe"}},
      {"PaginacaoOfint", {"WSCargas", "WSCTe"}},
      {"PaginacaoOfCTepIzbOyUQ", {"WSCTe"}},
      {"PaginacaoOfCTeAverbacaopIzbOyUQ", {"WSCTe"}},
      {"PaginacaoOfCTeComplementarpIzbOyUQ", {"WSCTe"}},
      {"PaginacaoOfCTeFaturapIzbOyUQ", {"WSCTe"}},
      {"PaginacaoOfTitulopIzbOyUQ", {"WSCTe"}},
      {"RetornoOfArrayOfEDINotfisYCIsJlsP", {"WSCargas"}},
      {"RetornoOfArrayOfRateioFreteProdutoknUzgH84", {"WSCargas"}},
      {"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", {"WSCargas"}},
  };
  const auto& c = Catalogo();
  for (const auto& k : casos) {
    const soap::TComplexType& tipo = Tipo(k.nome, ZEV);
    QStringList declarantes;
    for (const char* modulo : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"})
      for (const talvo::services::transport::TClasses& classes : c.Binding(modulo).Classes)
        if (classes.Mensagem->Type == &tipo) {
          declarantes.append(QLatin1String(modulo));
          // The class carrying the message is the XML name plus "2", and the alias is the XML name
          // itself.
          EXPECT_EQ(classes.Mensagem->Name, QLatin1String(k.nome) + u'2');
          // ASSERT stops here because the next line dereferences Alias.
          ASSERT_NE(classes.Alias, nullptr) << k.nome;
          EXPECT_EQ(classes.Alias->Name, QLatin1String(k.nome));
        }
    EXPECT_EQ(declarantes, k.modulos) << k.nome;
  }
}

// Family members must appear in exactly this order, and every one is optional. The 37 lower bound
// is the number of envelopes named in the first test.
TEST(Envelopes, EachFamilyHasItsMembersInItsOrderAllOptional) {
  const QStringList retorno{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"};
  const QStringList paginacao{"Itens", "NumeroTotalDeRegistro"};
  int envelopes = 0;
  for (const soap::TComplexType& t : Catalogo().Tipos()) {
    if (!EhEnvelope(t)) continue;
    ++envelopes;
    EXPECT_EQ(NomesDosMembros(t), t.Name.startsWith(u"RetornoOf") ? retorno : paginacao) << t.Name.toStdString();
    for (const soap::TMember& m : t.Members)
      EXPECT_TRUE(m.IsOptional()) << t.Name.toStdString() << "." << m.Name.toStdString();
  }
  EXPECT_GE(envelopes, 37);
  // In RetornoOfint, CodigoMensagem is an int, DataRetorno is nillable text, and Status is a
  // boolean that is optional only.
  const auto& r = Tipo("RetornoOfint", ZEV).Members;
  EXPECT_EQ(r[0].Kind, soap::TKind::Int32);
  EXPECT_EQ(r[1].Kind, soap::TKind::Text);
  EXPECT_EQ(r[1].Flags, soap::ofOptional | soap::ofNillable);
  EXPECT_EQ(r[4].Kind, soap::TKind::Boolean);
  EXPECT_EQ(r[4].Flags, soap::ofOptional);
  const auto& p = Tipo("PaginacaoOfint", ZEV).Members;
  EXPECT_EQ(p[0].Flags, soap::ofOptional | soap::ofNillable);
  EXPECT_EQ(p[1].Kind, soap::TKind::Int32);
  EXPECT_EQ(p[1].Flags, soap::ofOptional);
}

// Objeto is member 3 in every RetornoOf envelope. The table pins one sample of each kind, and the
// loop checks the rule on every RetornoOf envelope: nillable when Objeto is text, a record or a
// list.
TEST(Envelopes, ObjetoIsNillableOnlyForTextRecordsAndLists) {
  using soap::TKind;
  const struct {
    const char* nome;
    TKind kind;
    bool nillable;
  } casos[] = {
      {"RetornoOfint", TKind::Int32, false},
      {"RetornoOfboolean", TKind::Boolean, false},
      {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", TKind::Enumeration, false},
      {"RetornoOfStatusMDFeCgwIm_SdB", TKind::Enumeration, false},
      {"RetornoOfstring", TKind::Text, true},
      {"RetornoOfCTepIzbOyUQ", TKind::Object, true},
      {"RetornoOfArrayOfSituacaoCTepIzbOyUQ", TKind::List, true},
      {"RetornoOfPaginacaoOfint51p1vPsU", TKind::Object, true},
  };
  for (const auto& c : casos) {
    const soap::TMember& objeto = Tipo(c.nome, ZEV).Members[3];
    EXPECT_EQ(objeto.Kind, c.kind) << c.nome;
    EXPECT_EQ(objeto.IsNillable(), c.nillable) << c.nome;
  }
  for (const soap::TComplexType& t : Catalogo().Tipos()) {
    if (!EhEnvelope(t) || !t.Name.startsWith(u"RetornoOf")) continue;
    const soap::TMember& objeto = t.Members[3];
    const bool nulo = objeto.Kind == TKind::Text || objeto.Kind == TKind::Object || objeto.Kind == TKind::List;
    EXPECT_EQ(objeto.IsNillable(), nulo) << t.Name.toStdString();
  }
  EXPECT_EQ(Tipo("RetornoOfStatusMDFeCgwIm_SdB", ZEV).Members[3].Enum->Name, "StatusMDFe");
  // The two CTe envelopes point at CTe types of two different namespaces, so their Objeto types
  // are distinct descriptors.
  EXPECT_EQ(Tipo("RetornoOfCTe_S2VakUsz", ZEV).Members[3].Type, &Tipo("CTe", "Dominio.ObjetosDeValor.Embarcador.CTe"));
  EXPECT_EQ(Tipo("RetornoOfCTepIzbOyUQ", ZEV).Members[3].Type, &Tipo("CTe", WebServiceCTe));
  EXPECT_EQ(Tipo("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", ZEV).Members[3].Type, &Tipo("PaginacaoOfCTepIzbOyUQ", ZEV));
}

TEST(Envelopes, ListsRegisterTheirItemNamesAndArrayTypes) {
  // ArrayItemName reads the registry that RegistraServicos fills, so it must run before the
  // lookups.
  talvo::services::RegistraServicos();
  const struct {
    const char* modulo;
    const char* classe;
    const char* membro;
    const char* lista;
    const char* item;
  } casos[] = {
      {"WSNFe", "PaginacaoOfCanhoto6G1AQy_Sx2", "Itens", "ArrayOfCanhoto", "Canhoto"},
      {"WSCTe", "PaginacaoOfint2", "Itens", "ArrayOfint", "int"},
      {"WSCargas", "PaginacaoOfint2", "Itens", "ArrayOfint", "int"},
      {"WSCTe", "PaginacaoOfCTepIzbOyUQ2", "Itens", "ArrayOfCTe", "CTe"},
      {"WSCTe", "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "Objeto", "ArrayOfDadosAverbacao", "DadosAverbacao"},
      {"WSCargas", "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "Objeto", "ArrayOfRateioFreteProduto",
       "RateioFreteProduto"},
  };
  for (const auto& k : casos) {
    const soap::TClassInfo* classe = Catalogo().Classe(k.modulo, k.classe);
    ASSERT_NE(classe, nullptr) << k.modulo << " " << k.classe;
    EXPECT_EQ(soap::RemotableTypeRegistry().ArrayItemName(*classe, k.membro), k.item) << k.classe;
    // The member's list descriptor carries the array type name, and the registry supplies the item
    // name checked above.
    EXPECT_EQ(classe->Type->Members[classe->Type->IndexOf(k.membro)].List->Name, k.lista) << k.classe;
  }
  // An int list takes the arrays namespace, while a list of records takes the data-contract
  // namespace of its item type's own namespace.
  const soap::TListType* inteiros = Tipo("PaginacaoOfint", ZEV).Members[0].List;
  EXPECT_EQ(inteiros->Namespace, talvo::services::transport::NamespaceArrays());
  const soap::TListType* ctes = Tipo("PaginacaoOfCTepIzbOyUQ", ZEV).Members[0].List;
  EXPECT_EQ(ctes->Namespace, talvo::services::transport::NamespaceDataContract(WebServiceCTe));
  EXPECT_EQ(ctes->ItemType, &Tipo("CTe", WebServiceCTe));
}

// Presence follows the flag, not the value; a never-set envelope writes none of its elements.
TEST(Envelopes, OnlyStoredMembersAreWritten) {
  soap::TMessage vazio(Classe(Tipo("RetornoOfint", ZEV)));
  const QString nada = QString::fromUtf8(soap::ToXml(vazio));
  // Counting start tags proves only the root is written. The pattern matches an element name with
  // or without a prefix.
  EXPECT_EQ(nada.count(QRegularExpression("<\\w+:?\\w*[ >/]")), 1) << nada.toStdString();
  const auto lidoVazio = soap::FromXml(nada.toUtf8(), vazio.Type());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(lidoVazio->IsStored(i));
  // Get still yields 0 for an unset Objeto, so only IsStored tells an absent value from a stored
  // zero.
  EXPECT_EQ(std::get<qint32>(lidoVazio->Get("Objeto")), 0);

  soap::TMessage zero(Classe(Tipo("RetornoOfint", ZEV)));
  zero.Set("Objeto", qint32(0));
  const QString xml = QString::fromUtf8(soap::ToXml(zero));
  // A stored zero is written as an element, with any prefix and attributes allowed, and comes back
  // stored while the unset Status stays unstored.
  EXPECT_TRUE(xml.contains(QRegularExpression("<(\\w+:)?Objeto( [^>]*)?>0</(\\w+:)?Objeto>"))) << xml.toStdString();
  const auto lido = soap::FromXml(xml.toUtf8(), zero.Type());
  EXPECT_TRUE(lido->IsStored("Objeto"));
  EXPECT_FALSE(lido->IsStored("Status"));

  soap::TMessage falso(Classe(Tipo("RetornoOfboolean", ZEV)));
  falso.Set("Objeto", false);
  falso.Set("Status", false);
  // The time stamp is text: kept character for character, whatever its format.
  falso.Set("DataRetorno", QStringLiteral("31/02/2024 25:61"));
  // False values round-trip as stored, and CodigoMensagem, never set, stays absent.
  const auto lidoFalso = soap::FromXml(soap::ToXml(falso), falso.Type());
  EXPECT_TRUE(lidoFalso->IsStored("Objeto"));
  EXPECT_FALSE(std::get<bool>(lidoFalso->Get("Objeto")));
  EXPECT_EQ(std::get<QString>(lidoFalso->Get("DataRetorno")), "31/02/2024 25:61");
  EXPECT_FALSE(lidoFalso->IsStored("CodigoMensagem"));
}

// Each object made by Anotada adds its tag to log when it is freed, so log records the order of
// freeing. The page holds two CTes, a null entry and a third CTe that owns a ValorFrete.
TEST(Envelopes, DestroyingAPagedResultFreesThePageAndEveryItemOnce) {
  std::vector<QString> log;
  auto retorno = Anotada(log, "Retorno", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", ZEV);
  auto pagina = Anotada(log, "Pagina", "PaginacaoOfCTepIzbOyUQ", ZEV);
  soap::TObjectList ctes;
  for (const char* tag : {"CTe 1", "CTe 2"}) ctes.push_back(Anotada(log, tag, "CTe", WebServiceCTe));
  ctes.push_back(nullptr);
  auto terceiro = Anotada(log, "CTe 3", "CTe", WebServiceCTe);
  terceiro->Set("ValorFrete", Anotada(log, "ValorFrete", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete"));
  ctes.push_back(std::move(terceiro));
  pagina->Set("Itens", std::move(ctes));
  pagina->Set("NumeroTotalDeRegistro", qint32(250));
  // Setting Objeto again hands back the page it held; the envelope frees only the one it holds.
  retorno->Set("Objeto", Anotada(log, "Outra pagina", "PaginacaoOfCTepIzbOyUQ", ZEV));
  // Set hands back the value it replaced, here "Outra pagina", which stays alive in devolvida.
  auto devolvida = retorno->Set("Objeto", std::move(pagina));
  retorno.reset();
  // An owner is logged before what it holds, and items go in list order after their page. The null
  // entry logs nothing, and ValorFrete follows its CTe.
  EXPECT_EQ(log, (std::vector<QString>{"Retorno", "Pagina", "CTe 1", "CTe 2", "CTe 3", "ValorFrete"}));
  log.clear();
  // Overwriting the handed-back value with monostate is what frees the replaced page.
  devolvida = std::monostate{};
  EXPECT_EQ(log, std::vector<QString>{"Outra pagina"});

  auto semNada = Anotada(log, "Vazio", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", ZEV);
  semNada->Set("Objeto", soap::TObjectList{});
  // log still holds "Outra pagina" at this point, so it is cleared before the envelope holding an
  // empty list is freed.
  log.clear();
  semNada.reset();
  EXPECT_EQ(log, std::vector<QString>{"Vazio"});
}

// Envelope rows of a type file, read by a catalogue of their own.
TEST(Envelopes, RowsStandForTypesOfTheirFamily) {
  // A retorno row gives name | Objeto type | bindings, plus list name | namespace | item name when
  // Objeto is a list. A paginacao row always takes those three list columns, and "-" records no
  // item name. Either row makes a type in ZEV.WebService, with a class named Name2 and an alias
  // Name in each listed binding.
  TCatalogo c;
  c.LeEnumeracoes("E | Dominio | 0 A, 1 B | WSCargas", "e.txt");
  c.LeTipos(
      "type T | N\nclasses | WSCargas T2/T\n1 | A | string | optional, nillable\n"
      "retorno RetornoOfT | T (N) | WSCargas, WSNFe\n"
      "retorno RetornoOfE | enumeration E | WSCargas\n"
      "paginacao PaginacaoOfT | T (N) | WSCTe | ArrayOfT | N | T\n"
      "retorno RetornoOfArrayOfT | list of T (N) | WSCTe | ArrayOfT | N | -\n",
      "t.txt");
  c.Resolve();
  const soap::TComplexType* retorno = c.Tipo("RetornoOfT", "ZEV.WebService");
  ASSERT_NE(retorno, nullptr);
  EXPECT_EQ(NomesDosMembros(*retorno), (QStringList{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
  EXPECT_EQ(retorno->Members[3].Type, c.Tipo("T", "N"));
  // A record as Objeto is optional and nillable, while an enumeration at 843 is optional only.
  EXPECT_EQ(retorno->Members[3].Flags, soap::ofOptional | soap::ofNillable);
  EXPECT_EQ(c.Classe("WSNFe", "RetornoOfT")->AliasOf, c.Classe("WSNFe", "RetornoOfT2"));
  EXPECT_EQ(c.Tipo("RetornoOfE", "ZEV.WebService")->Members[3].Flags, soap::ofOptional);
  const soap::TComplexType* pagina = c.Tipo("PaginacaoOfT", "ZEV.WebService");
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->Members[0].List->ItemType, c.Tipo("T", "N"));
  ASSERT_EQ(c.NomesDeItens(*pagina).size(), 1u);
  EXPECT_EQ(c.NomesDeItens(*pagina)[0].Item, "T");
  const soap::TComplexType* lista = c.Tipo("RetornoOfArrayOfT", "ZEV.WebService");
  // Both rows name ArrayOfT in N, so the list result and the page share one list descriptor, and
  // the result's "-" adds no item name.
  EXPECT_EQ(lista->Members[3].List, pagina->Members[0].List);
  EXPECT_TRUE(c.NomesDeItens(*lista).empty());

  const struct {
    const char* linha;
    const char* erro;
  } recusadas[] = {
      {"retorno ResultOfT | int | WSCargas", "does not begin with RetornoOf"},
      {"paginacao RetornoOfT | int | WSCargas | ArrayOfint | arrays | int", "does not begin with PaginacaoOf"},
      {"retorno RetornoOfT | int", "three columns"},
      {"retorno RetornoOfT | list of int | WSCargas", "six columns"},
      {"paginacao PaginacaoOfT | int | WSCargas", "six columns"},
      {"retorno RetornoOfT | int | WSOutro", "are not \"Module Class/Alias\""},
  };
  for (const auto& r : recusadas) {
    TCatalogo cat;
    try {
      cat.LeTipos(QString::fromLatin1(r.linha), "t.txt");
      cat.Resolve();
      ADD_FAILURE() << "accepted: " << r.linha;
    } catch (const soap::ESOAPError& e) {
      EXPECT_TRUE(e.Message().startsWith("t.txt:1: ")) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(r.erro))) << e.Message().toStdString();
    }
  }
}

}  // namespace
