/*
 * Tests soap::TMessage, the generic record built on a TClassInfo from SoapFixture. It checks which
 * members count as stored, what Set accepts or refuses, and which owned objects are freed, and in
 * what order, when a message is destroyed. The order of destruction is seen through Logged
 * objects, which append their tag to a shared vector from their destructors. Each test builds a
 * fresh Registro message through the fixture, and the fixture outlives every message.
 */
#include "SoapFixture.h"

#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

using namespace soap;

namespace {

class MessageTest : public ::testing::Test, public SoapFixture {};

TEST_F(MessageTest, NewMessageStoresNothingOptionalAndHoldsZerosAndNoValues) {
  auto r = NewRegistro();
  // A new message marks as stored exactly the members without ofOptional. Optional text and object
  // members read as monostate, while Numero and TipoConta already hold 0 and ordinal 0.
  for (const TMember& m : Registro.Members) EXPECT_EQ(r->IsStored(m.Name), !m.IsOptional()) << m.Name.toStdString();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r->Get("Nome")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r->Get("Principal")));
  EXPECT_EQ(std::get<qint32>(r->Get("Numero")), 0);
  EXPECT_EQ(std::get<TEnumValue>(r->Get("TipoConta")).Ordinal, 0);
}

// Any Set marks a member stored, even with an empty string or zero; members never set stay
// unstored.
TEST_F(MessageTest, SettingEmptyTextOrZeroMarksTheMemberStored) {
  auto r = NewRegistro();
  r->Set("Nome", QString(""));
  r->Set("Numero", qint32(0));
  EXPECT_TRUE(r->IsStored("Nome"));
  EXPECT_TRUE(r->IsStored("Numero"));
  EXPECT_FALSE(r->IsStored("Taxa"));
}

TEST_F(MessageTest, RefusesValuesThatDoNotFitTheMember) {
  auto r = NewRegistro();
  EXPECT_THROW(r->Set("Numero", QString("1")), ESOAPError);      // another kind
  EXPECT_THROW(r->Set("Numero", std::monostate{}), ESOAPError);  // plain kinds always hold a value
  // Principal takes Item objects, so a Registro message is refused; the same holds for the
  // Registro elements in the list below.
  EXPECT_THROW(r->Set("Principal", NewRegistro()), ESOAPError);  // object of another type
  TObjectList list;
  list.push_back(NewRegistro());
  EXPECT_THROW(r->Set("Itens", std::move(list)), ESOAPError);
  EXPECT_THROW(r->Set("Inexistente", qint32(1)), ESOAPError);
  // The refused Sets leave the members unstored.
  EXPECT_FALSE(r->IsStored("Numero"));
  EXPECT_FALSE(r->IsStored("Principal"));
}

// ItemAlias shares Item's complex type, so it is accepted where an Item object is expected.
TEST_F(MessageTest, AliasObjectFitsAMemberOfItsType) {
  auto r = NewRegistro();
  r->Set("Principal", std::make_unique<TMessage>(ItemAlias));
  EXPECT_TRUE(r->IsStored("Principal"));
}

// Set returns the value it displaced, handing ownership of the first object back to the caller.
// Destroying the message then frees only the second, and the first dies only when previous is
// cleared.
TEST_F(MessageTest, ReplacingAnObjectHandsThePreviousOneBack) {
  std::vector<QString> log;
  auto r = NewRegistro();
  auto* first = new Logged<TMessage>(log, "primeiro", ItemClass);
  r->Set("Principal", std::unique_ptr<TMessage>(first));
  TValue previous = r->Set("Principal", std::make_unique<Logged<TMessage>>(log, "segundo", ItemClass));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TMessage>>(previous));
  EXPECT_EQ(std::get<std::unique_ptr<TMessage>>(previous).get(), first);
  r.reset();
  EXPECT_EQ(log, std::vector<QString>{"segundo"});
  previous = {};
  EXPECT_EQ(log, (std::vector<QString>{"segundo", "primeiro"}));
}

// A null unique_ptr still counts as a Set: the member becomes stored but reads as monostate.
TEST_F(MessageTest, SettingANullObjectStoresNoValue) {
  auto r = NewRegistro();
  r->Set("Principal", std::unique_ptr<TMessage>());
  EXPECT_TRUE(r->IsStored("Principal"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r->Get("Principal")));
}

// Lists are freed first, element by element in list order with the null slot skipped. Object
// members follow in the order Registro declares them (Data, Principal, Secundario, Valor), not in
// the order they were set.
TEST_F(MessageTest, DestroysListsElementByElementThenObjectMembersInMemberOrder) {
  std::vector<QString> log;
  auto r = NewRegistro();
  TObjectList itens;
  for (const char* tag : {"item 1", "item 2", "item 3"})
    itens.push_back(std::make_unique<Logged<TMessage>>(log, tag, ItemClass));
  itens.insert(itens.begin() + 1, nullptr);  // an empty slot is skipped
  r->Set("Itens", std::move(itens));
  r->Set("Valor", std::make_unique<Logged<TXSDecimal>>(log, "Valor", QString("1.5")));
  r->Set("Secundario", std::make_unique<Logged<TMessage>>(log, "Secundario", ItemClass));
  r->Set("Data", std::make_unique<Logged<TXSDateTime>>(log, "Data"));
  r->Set("Principal", std::make_unique<Logged<TMessage>>(log, "Principal", ItemClass));
  r.reset();
  EXPECT_EQ(log, (std::vector<QString>{"item 1", "item 2", "item 3", "Data", "Principal", "Secundario", "Valor"}));
}

// An owner's destructor logs before the objects it holds are freed, so Principal comes before its
// own Data.
TEST_F(MessageTest, NestedObjectsAreFreedWithTheirOwner) {
  std::vector<QString> log;
  auto r = NewRegistro();
  auto item = std::make_unique<Logged<TMessage>>(log, "Principal", ItemClass);
  item->Set("Data", std::make_unique<Logged<TXSDateTime>>(log, "Principal.Data"));
  r->Set("Principal", std::move(item));
  r.reset();
  EXPECT_EQ(log, (std::vector<QString>{"Principal", "Principal.Data"}));
}

// A text list and an empty object list hold nothing that logs, so only the message itself is
// recorded.
TEST_F(MessageTest, AMessageWithoutObjectsDestroysOnlyItself) {
  std::vector<QString> log;
  {
    Logged<TMessage> r(log, "Registro", RegistroClass);
    r.Set("Codigos", QStringList{"a", "b"});
    r.Set("Itens", TObjectList());
  }
  EXPECT_EQ(log, std::vector<QString>{"Registro"});
}

}  // namespace
