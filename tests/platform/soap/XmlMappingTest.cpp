/*
 * Drives the mapping between TMessage and XML through the fixture's Registro type. ToXml writes a
 * message by its registered class, and FromXml or ReadMessage read it back under TReadLimits. Each
 * test compares written text, round-trips a message, or feeds hand-made XML that must raise
 * ESOAPError. Together they keep a member that is absent apart from one stored as empty or nil.
 * They also check namespaces, enumeration names, the characters XML allows, and the depth, size
 * and attribute limits.
 */
#include "SoapFixture.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlDocument.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"

#include <gtest/gtest.h>

using namespace soap;

namespace {

class XmlMappingTest : public ::testing::Test, public SoapFixture {
 protected:
  QByteArray Write(const TMessage& m) { return ToXml(m, Registry); }
  std::unique_ptr<TMessage> Read(const QByteArray& xml, const TReadLimits& limits = {}) {
    return FromXml(xml, Registro, limits, Registry);
  }
  std::unique_ptr<TMessage> RoundTrip(const TMessage& m) { return Read(Write(m)); }
  // Wraps a body in a Registro root that sets the fixture namespace as default and binds the
  // prefix i to XML Schema instance. Hand-written members therefore inherit the type's namespace,
  // and i:nil can be used.
  QByteArray Doc(const QByteArray& body) {
    return "<Registro xmlns=\"" + Ns.toUtf8() + "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + body +
           "</Registro>";
  }
};

TEST_F(XmlMappingTest, NewMessageWritesOnlyItsRequiredMember) {
  const QString xml = QString::fromUtf8(Write(*NewRegistro()));
  // Obrigatorio counts as stored from construction, so it is written with its zero value; optional
  // members that were never set are left out.
  EXPECT_TRUE(xml.contains("<n1:Obrigatorio>0</n1:Obrigatorio>")) << xml.toStdString();
  EXPECT_FALSE(xml.contains("Nome")) << xml.toStdString();
  EXPECT_FALSE(xml.contains("Numero"));
  EXPECT_FALSE(xml.contains("TipoConta"));  // ordinal 0 is a value, yet never set: not written
}

// A set empty string, a null object, an empty list and a monostate must each read back as stored,
// while members never set read back as not stored. The empty string writes a self-closing element
// with no nil marker; the null object writes i:nil.
TEST_F(XmlMappingTest, AbsentNilAndEmptyStayApart) {
  auto r = NewRegistro();
  r->Set("Nome", QString(""));
  r->Set("Principal", std::unique_ptr<TMessage>());
  r->Set("Itens", TObjectList());
  r->Set("Codigos", std::monostate{});
  const QString xml = QString::fromUtf8(Write(*r));
  EXPECT_TRUE(xml.contains("<n1:Nome/>")) << xml.toStdString();  // empty, not nil
  EXPECT_TRUE(xml.contains("<n1:Principal i:nil=\"true\"/>")) << xml.toStdString();

  auto back = Read(xml.toUtf8());
  EXPECT_TRUE(back->IsStored("Nome"));
  EXPECT_EQ(std::get<QString>(back->Get("Nome")), "");
  EXPECT_TRUE(back->IsStored("Principal"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back->Get("Principal")));
  EXPECT_TRUE(std::get<TObjectList>(back->Get("Itens")).empty());
  EXPECT_TRUE(back->IsStored("Codigos"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back->Get("Codigos")));
  EXPECT_FALSE(back->IsStored("Secundario"));
  EXPECT_FALSE(back->IsStored("Valor"));
}

// Every member kind is set, then the stored flags must match member by member and every value must
// survive. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the 64-bit integer has to
// travel as an integer. A null string in a list stays null, apart from the empty one, and a null
// entry in an object list stays null.
TEST_F(XmlMappingTest, EveryKindRoundTripsWithItsFlags) {
  auto r = NewRegistro();
  r->Set("Ativo", false);
  r->Set("Obrigatorio", qint64(9007199254740993));
  r->Set("Numero", qint32(-7));
  r->Set("Taxa", 0.1);
  r->Set("TipoConta", TEnumValue{2});
  r->Set("Data", std::make_unique<TXSDateTime>(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 120), Qt::UTC)));
  r->Set("Valor", std::make_unique<TXSDecimal>(QString("12345678901234567890.0001")));
  r->Set("Codigos", QStringList{"a", "", QString()});
  QList<TEnumValue> contas{{3}, {0}};
  r->Set("Contas", contas);
  r->Set("Valores", QVariantList{QVariant(QString("x")), QVariant(qint32(5)), QVariant(true), QVariant()});
  r->Set("Variante", QVariant(qint64(-1)));
  auto item = NewItem();
  item->Set("Codigo", QString("Poupança"));
  TObjectList itens;
  itens.push_back(std::move(item));
  itens.push_back(nullptr);
  r->Set("Itens", std::move(itens));

  auto back = RoundTrip(*r);
  for (const TMember& m : Registro.Members)
    EXPECT_EQ(back->IsStored(m.Name), r->IsStored(m.Name)) << m.Name.toStdString();
  EXPECT_FALSE(std::get<bool>(back->Get("Ativo")));
  EXPECT_EQ(std::get<qint64>(back->Get("Obrigatorio")), 9007199254740993);
  EXPECT_EQ(std::get<qint32>(back->Get("Numero")), -7);
  // Exact equality on 0.1 requires the double to be written with enough digits to read back the
  // same bits.
  EXPECT_EQ(std::get<double>(back->Get("Taxa")), 0.1);
  EXPECT_EQ(std::get<TEnumValue>(back->Get("TipoConta")).Ordinal, 2);
  EXPECT_EQ(std::get<std::unique_ptr<TXSDateTime>>(back->Get("Data"))->AsDateTime(),
            std::get<std::unique_ptr<TXSDateTime>>(r->Get("Data"))->AsDateTime());
  EXPECT_EQ(std::get<std::unique_ptr<TXSDecimal>>(back->Get("Valor"))->DecimalString(), "12345678901234567890.0001");
  const QStringList codigos = std::get<QStringList>(back->Get("Codigos"));
  ASSERT_EQ(codigos.size(), 3);
  EXPECT_FALSE(codigos[1].isNull());
  EXPECT_TRUE(codigos[2].isNull());
  EXPECT_EQ(std::get<QList<TEnumValue>>(back->Get("Contas")), contas);
  EXPECT_EQ(std::get<QVariantList>(back->Get("Valores")),
            (QVariantList{QVariant(QString("x")), QVariant(qint32(5)), QVariant(true), QVariant()}));
  EXPECT_EQ(std::get<QVariant>(back->Get("Variante")), QVariant(qint64(-1)));
  const auto& backItens = std::get<TObjectList>(back->Get("Itens"));
  ASSERT_EQ(backItens.size(), 2u);
  EXPECT_EQ(std::get<QString>(backItens[0]->Get("Codigo")), "Poupança");
  EXPECT_FALSE(backItens[0]->IsStored("Data"));
  EXPECT_EQ(backItens[1], nullptr);
}

// Object lists are wrapped in the member element, with each item named by its registered name.
// String lists are wrapped, with items in the arrays namespace under a fresh prefix. Enumeration
// lists repeat the member element once per value, written by name: ordinals 2 and 1 become
// Poupança and Corrente.
TEST_F(XmlMappingTest, ListsAreWrappedOrInlineAndItemsCarryTheRegisteredName) {
  auto r = NewRegistro();
  TObjectList itens;
  itens.push_back(NewItem());
  r->Set("Itens", std::move(itens));
  r->Set("Codigos", QStringList{"a"});
  r->Set("Contas", QList<TEnumValue>{{2}, {1}});
  const QString xml = QString::fromUtf8(Write(*r));
  EXPECT_TRUE(xml.contains("<n1:Itens><n1:Item/></n1:Itens>")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<n1:Codigos><n2:string xmlns:n2=\"urn:test:arrays\">a</n2:string></n1:Codigos>"))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains("<n1:Contas>Poupança</n1:Contas><n1:Contas>Corrente</n1:Contas>")) << xml.toStdString();
}

// The unqualified member is written without prefix or namespace. Hand-written XML where it
// inherits the type's default namespace is refused, while resetting the default with an empty
// xmlns is accepted.
TEST_F(XmlMappingTest, AnUnqualifiedMemberTravelsWithoutNamespace) {
  auto r = NewRegistro();
  r->Set("Sequencia", qint32(4));
  const QByteArray xml = Write(*r);
  EXPECT_TRUE(xml.contains("<Sequencia>4</Sequencia>")) << xml.toStdString();
  EXPECT_EQ(std::get<qint32>(Read(xml)->Get("Sequencia")), 4);
  EXPECT_THROW(Read(Doc("<Sequencia>4</Sequencia>")), ESOAPError);  // in the type's namespace
  EXPECT_NO_THROW(Read(Doc("<Sequencia xmlns=\"\">4</Sequencia>")));
}

// Principal holds a message of the alias class. Reading resolves the element by type to ItemClass,
// the first class registered for it, not to the alias.
TEST_F(XmlMappingTest, ReadsIntoTheFirstRegisteredClass) {
  auto r = NewRegistro();
  r->Set("Principal", std::make_unique<TMessage>(ItemAlias));
  auto back = RoundTrip(*r);
  EXPECT_EQ(&back->Class(), &RegistroClass);
  EXPECT_EQ(&std::get<std::unique_ptr<TMessage>>(back->Get("Principal"))->Class(), &ItemClass);
}

// Names must match exactly: a missing accent, other case, a leading blank or the ordinal digit are
// each refused.
TEST_F(XmlMappingTest, EnumerationValuesAreNamesTakenExactly) {
  auto r = Read(Doc("<TipoConta>Poupança</TipoConta>"));
  EXPECT_EQ(std::get<TEnumValue>(r->Get("TipoConta")).Ordinal, 2);
  for (const char* bad : {"Poupanca", "poupança", " Poupança", "2"})
    EXPECT_THROW(Read(Doc(QByteArray("<TipoConta>") + bad + "</TipoConta>")), ESOAPError) << bad;
}

// CR, CRLF, a tab, markup characters and a character outside the basic plane must round-trip
// unchanged, also inside a string list. XML end-of-line handling turns a bare CR into LF unless it
// is escaped.
TEST_F(XmlMappingTest, TextsKeepEveryCharacterOrAreRefused) {
  auto r = NewRegistro();
  const QString linhas = QString::fromUtf8("linha 1\r\nlinha 2\rfim\t< & > \"'\U0001F600");
  r->Set("Nome", linhas);
  r->Set("Codigos", QStringList{"a\rb"});
  auto back = RoundTrip(*r);
  EXPECT_EQ(std::get<QString>(back->Get("Nome")), linhas);
  EXPECT_EQ(std::get<QStringList>(back->Get("Codigos")), QStringList{"a\rb"});

  // Control character 1, a lone surrogate and U+FFFF are not allowed in XML text, so writing any
  // of them throws instead of producing an unreadable document.
  for (const QString& bad : {QString("a\x01b"), QString(QChar(0xD800)), QString(QChar(0xFFFF))}) {
    r->Set("Nome", bad);
    EXPECT_THROW(Write(*r), ESOAPError);
  }
}

TEST_F(XmlMappingTest, WritingAnOrdinalOutsideTheEnumerationFails) {
  auto r = NewRegistro();
  // Ordinal 4 has no name in the enumeration, so there is no text to write.
  r->Set("TipoConta", TEnumValue{4});
  EXPECT_THROW(Write(*r), ESOAPError);
}

TEST_F(XmlMappingTest, NilOfAPlainValueLeavesTheMemberAbsent) {
  // A nil boolean reads as not stored, not as false.
  auto r = Read(Doc("<Ativo i:nil=\"true\"/>"));
  EXPECT_FALSE(r->IsStored("Ativo"));
}

TEST_F(XmlMappingTest, RefusesXmlThatDoesNotFitTheType) {
  // In order: an unknown member, a fraction for an int32, a number past the int32 range, a
  // non-boolean word, month 13, a comma decimal, an element inside text, stray text, a wrong item
  // element, a member in another namespace and an unclosed tag. The lines after them add a wrong
  // root and empty input.
  const QByteArray cases[] = {
      "<Inexistente>1</Inexistente>",
      "<Numero>1.5</Numero>",
      "<Numero>99999999999</Numero>",
      "<Ativo>sim</Ativo>",
      "<Data>2024-13-01T00:00:00</Data>",
      "<Valor>1,5</Valor>",
      "<Nome><b/></Nome>",
      "texto solto",
      "<Itens><Outro/></Itens>",
      "<Numero xmlns=\"urn:outro\">1</Numero>",
      "<Numero>1</Numero",
  };
  for (const QByteArray& body : cases) EXPECT_THROW(Read(Doc(body)), ESOAPError) << body.toStdString();
  EXPECT_THROW(Read("<Outro xmlns=\"" + Ns.toUtf8() + "\"/>"), ESOAPError);
  EXPECT_THROW(Read(""), ESOAPError);
}

TEST_F(XmlMappingTest, RefusesADocumentTypeDeclaration) {
  // The internal entity would expand inside Nome; the reader refuses any DOCTYPE instead.
  const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE Registro [<!ENTITY a \"aaaa\">]>" + Doc("<Nome>&a;</Nome>");
  EXPECT_THROW(Read(xml), ESOAPError);
}

TEST_F(XmlMappingTest, EnforcesDepthAndSizeLimits) {
  auto r = NewRegistro();
  TObjectList itens;
  itens.push_back(NewItem());
  r->Set("Itens", std::move(itens));
  const QByteArray xml = Write(*r);  // Registro > Itens > Item: three levels
  // Depth 3 fits exactly and 2 fails. The second field is the byte limit: the document's full
  // length passes, one byte fewer fails.
  EXPECT_NO_THROW(Read(xml, {3, 1 << 20}));
  EXPECT_THROW(Read(xml, {2, 1 << 20}), ESOAPError);
  EXPECT_NO_THROW(Read(xml, {64, xml.size()}));
  EXPECT_THROW(Read(xml, {64, xml.size() - 1}), ESOAPError);

  // Through a stream reader the limit counts the characters read so far.
  QXmlStreamReader stream(xml);
  // The stream is moved onto the root before ReadMessage, which reads from there. Half the
  // document's size as the limit makes the read stop partway with an error that mentions exceeds.
  stream.readNextStartElement();
  try {
    ReadMessage(stream, Registro, {64, xml.size() / 2}, Registry);
    ADD_FAILURE() << "read past the limit";
  } catch (const ESOAPError& e) {
    EXPECT_TRUE(e.Message().contains("exceeds")) << e.Message().toStdString();
  }
}

// A start tag with `count` attributes, the first `length` bytes long.
QByteArray Tag(int count, int length, const char* quote = "\"") {
  // Tag(3, 5) gives <Nome a0="xxxxx" a1="v" a2="v">texto</Nome>, so only the first value's length
  // is varied.
  QByteArray tag = "<Nome";
  for (int i = 0; i < count; ++i)
    tag += " a" + QByteArray::number(i) + "=" + quote + (i == 0 ? QByteArray(length, 'x') : "v") + quote;
  return tag + ">texto</Nome>";
}

// A document whose root carries `count` attributes besides its two namespace declarations.
QByteArray RootWith(const QByteArray& doc, int count) {
  QByteArray attributes;
  for (int i = 0; i < count; ++i) attributes += "b" + QByteArray::number(i) + "=\"1\" ";
  // The new attributes go right after the root's name, ahead of the two xmlns declarations that
  // Doc writes.
  return QByteArray(doc).replace("<Registro ", "<Registro " + attributes);
}

TEST_F(XmlMappingTest, BoundsAttributesPerTagAndTheirLengthBeforeParsing) {
  const TReadLimits limits;
  // With default limits, MaxAttributes attributes and a value of MaxAttributeLength bytes pass
  // with either quote. On the root, 254 extra attributes plus the two namespace declarations make
  // 256, which passes.
  EXPECT_NO_THROW(Read(Doc(Tag(limits.MaxAttributes, 10))));
  EXPECT_NO_THROW(Read(Doc(Tag(limits.MaxAttributes, 10, "'"))));
  EXPECT_NO_THROW(Read(Doc(Tag(1, limits.MaxAttributeLength))));
  // The root already declares two namespaces.
  EXPECT_NO_THROW(Read(RootWith(Doc("<Nome/>"), 254)));

  struct Refused {
    QByteArray xml;
    const char* message;
  };
  const Refused cases[] = {
      {Doc(Tag(limits.MaxAttributes + 1, 10)), "more than 256 attributes"},
      {Doc(Tag(80000, 1)), "more than 256 attributes"},
      {Doc(Tag(1, limits.MaxAttributeLength + 1)), "exceeds 65536 bytes"},
      {Doc(Tag(1, limits.MaxAttributeLength + 1, "'")), "exceeds 65536 bytes"},
      {RootWith(Doc("<Nome/>"), 255), "more than 256 attributes"},
      // Comments, CDATA and instructions are no tags, but what follows them is read again.
      {"<?xml version=\"1.0\"?><!-- <a> -->" + Doc("<![CDATA[<x>]]>" + Tag(300, 1)), "more than 256 attributes"},
  };
  for (const Refused& c : cases) {
    try {
      Read(c.xml);
      ADD_FAILURE() << "accepted " << c.xml.left(200).toStdString();
    } catch (const ESOAPError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().startsWith(QLatin1String("XML line 1: "))) << e.Message().toStdString();
    }
  }
  // Inside a comment or a CDATA section the same text is no start tag.
  EXPECT_NO_THROW(Read(Doc("<!--" + Tag(300, 1) + "--><Nome><![CDATA[" + Tag(300, 1) + "]]></Nome>")));
  // In UTF-16 too.
  const QString hostile = QString::fromUtf8(Doc(Tag(1, limits.MaxAttributeLength + 1)));
  // The same oversized attribute is refused too when the document is given as UTF-16 after the FF
  // FE byte order mark.
  EXPECT_THROW(
      Read(QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(hostile.utf16()), hostile.size() * 2)),
      ESOAPError);
  // An XML document member is bounded as the message is.
  EXPECT_THROW(TXMLDocument(Tag(limits.MaxAttributes + 1, 1)), ESOAPError);
  // TXMLDocument applies the same attribute count: MaxAttributes attributes pass, one more throws.
  EXPECT_NO_THROW(TXMLDocument(Tag(limits.MaxAttributes, 1)));
}

TEST_F(XmlMappingTest, AStreamReaderRefusesATagWithTooManyAttributes) {
  const QByteArray xml = Doc(Tag(TReadLimits().MaxAttributes + 1, 1));
  QXmlStreamReader stream(xml);
  stream.readNextStartElement();
  // The attribute bound also holds when the caller hands over its own QXmlStreamReader instead of
  // going through FromXml.
  EXPECT_THROW(ReadMessage(stream, Registro, {}, Registry), ESOAPError);
}

// Two messages are written side by side in one envelope. After each ReadMessage the reader rests
// at that message's end, so readNextStartElement finds the next sibling and the loop reads exactly
// two.
TEST_F(XmlMappingTest, AReaderLeftAtTheEndOfTheObjectCanGoOn) {
  auto r = NewRegistro();
  r->Set("Numero", qint32(3));
  QByteArray xml;
  {
    QXmlStreamWriter w(&xml);
    w.writeStartElement("envelope");
    WriteMessage(w, *r, Ns, "Registro", Registry);
    WriteMessage(w, *r, Ns, "Registro", Registry);
    w.writeEndElement();
  }
  QXmlStreamReader reader(xml);
  // Steps onto envelope, so the loop's first readNextStartElement lands on the first Registro.
  reader.readNextStartElement();
  int read = 0;
  while (reader.readNextStartElement()) {
    auto m = ReadMessage(reader, Registro, {}, Registry);
    EXPECT_EQ(std::get<qint32>(m->Get("Numero")), 3);
    ++read;
  }
  EXPECT_EQ(read, 2);
}

}  // namespace
