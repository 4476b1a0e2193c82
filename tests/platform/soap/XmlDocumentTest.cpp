// An XML-document member: a counted reference to a document written as the element it refers to.
#include "platform/soap/Message.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"

#include <gtest/gtest.h>

using namespace soap;

namespace {

const QString Ns = QStringLiteral("urn:test:Conjunto");
// The root is an xs:schema element in the XML Schema namespace, so its local name matches the
// member named schema. The comment inside it lets the tests check that the content is written
// unchanged.
const QByteArray Schema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\">"
    "<xs:element name=\"Table1\"><!-- linha --></xs:element></xs:schema>";

// The type has an Int32 member and a reference-flagged XmlDocument member. IndexMembers runs after
// Members is filled and before the class is registered in the test namespace, so reading can
// resolve the root back to this class.
struct Conjunto : ::testing::Test {
  TComplexType Tipo;
  TClassInfo Classe{QStringLiteral("Teste"), QStringLiteral("Conjunto"), &Tipo, nullptr};
  TRemotableTypeRegistry Registry;

  Conjunto() {
    Tipo.Name = QStringLiteral("Conjunto");
    Tipo.Namespace = Ns;
    Tipo.Members = {{QStringLiteral("Codigo"), TKind::Int32, 0},
                    {QStringLiteral("schema"), TKind::XmlDocument, ofReference}};
    Tipo.IndexMembers();
    Registry.RegisterXSClass(Classe, Ns, Classe.Name);
  }
  std::unique_ptr<TMessage> Read(const QByteArray& xml, const TReadLimits& limits = {}) {
    return FromXml(xml, Tipo, limits, Registry);
  }
};

TEST_F(Conjunto, TheDocumentOutlivesTheMessageWhileAnotherHolderKeepsIt) {
  auto documento = std::make_shared<TXMLDocument>(Schema);
  std::weak_ptr<TXMLDocument> observador = documento;
  {
    TMessage m(Classe);
    EXPECT_TRUE(m.IsStored("schema"));  // required: present without a write
    m.Set("schema", documento);
    // The message now holds a second share, so the count is two while it lives and drops back to
    // one once it is destroyed.
    EXPECT_EQ(documento.use_count(), 2);
  }
  EXPECT_EQ(documento.use_count(), 1);
  {
    TMessage m(Classe);
    m.Set("schema", std::move(documento));
  }
  // After the move the message held the last reference, so destroying it freed the document and
  // the weak observer sees it expired.
  EXPECT_TRUE(observador.expired());
}

TEST_F(Conjunto, TheDocumentIsWrittenAsTheElementItRefersToAndReadBack) {
  TMessage m(Classe);
  m.Set("Codigo", qint32(7));
  m.Set("schema", std::make_shared<TXMLDocument>(Schema));
  // The document's root takes the place of the member element, so its id attribute and its comment
  // appear in the output. Writing the read message again must give the same bytes.
  const QByteArray xml = ToXml(m, Registry);
  EXPECT_TRUE(xml.contains("id=\"NewDataSet\"")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<!-- linha -->")) << xml.toStdString();

  const auto lido = Read(xml);
  EXPECT_EQ(std::get<qint32>(lido->Get("Codigo")), 7);
  const IXMLDocument& documento = std::get<IXMLDocument>(lido->Get("schema"));
  ASSERT_TRUE(documento);
  EXPECT_EQ(documento->RootName(), "schema");
  EXPECT_EQ(documento->RootNamespace(), "http://www.w3.org/2001/XMLSchema");
  EXPECT_EQ(ToXml(*lido, Registry).toStdString(), xml.toStdString());
}

TEST_F(Conjunto, WithoutADocumentNothingIsReferredTo) {
  TMessage m(Classe);
  const QByteArray xml = ToXml(m, Registry);
  // An empty reference writes no element at all, and reading such XML leaves the member as
  // monostate.
  EXPECT_FALSE(xml.contains("schema")) << xml.toStdString();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Read(xml)->Get("schema")));
}

TEST_F(Conjunto, ADocumentNamedOtherwiseThanTheMemberIsRefused) {
  TMessage m(Classe);
  m.Set("schema", std::make_shared<TXMLDocument>("<outro/>"));
  // The root's local name must equal the member name; outro is not schema, so writing throws.
  EXPECT_THROW(ToXml(m, Registry), ESOAPError);
}

TEST(XmlDocument, TextsThatAreNoSingleDocumentAreRefused) {
  // Empty text, an unclosed tag, two roots, bare text and a DTD declaring an entity are each
  // refused at construction.
  for (const QByteArray& xml : {QByteArray(""), QByteArray("<a>"), QByteArray("<a/><b/>"), QByteArray("texto"),
                                QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")})
    EXPECT_THROW(TXMLDocument{xml}, ESOAPError) << xml.toStdString();
}

TEST_F(Conjunto, ReadingADocumentKeepsToTheLimits) {
  const QByteArray fundo = "<Conjunto xmlns=\"" + Ns.toUtf8() +
                           "\"><Codigo>1</Codigo><schema><a><b/></a></schema>"
                           "</Conjunto>";
  // The path Conjunto, schema, a, b is four levels deep, so elements inside the document count
  // toward the depth: a limit of four passes and three fails.
  EXPECT_NO_THROW(Read(fundo, {4, 1 << 20}));
  EXPECT_THROW(Read(fundo, {3, 1 << 20}), ESOAPError);
}

}  // namespace
