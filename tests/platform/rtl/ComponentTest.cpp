/*
 * Tests the ownership tree of rtl::TComponent and the rtl::Exception types. Tracked is a component
 * that appends its name to a shared log from its destructor, so the order of the log shows the
 * order in which an owner deletes what it owns. The tests cover that deletion order, and a
 * component deleted before its owner leaving the owner's list. They also cover case-insensitive
 * lookup by name, refusal of duplicate names, errors for an index out of range, and Abort throwing
 * an EAbort that a handler for Exception catches.
 */
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Tracked : rtl::TComponent {
  Tracked(rtl::TComponent* owner, const char* name, std::vector<QString>& log) : rtl::TComponent(owner), log_(log) {
    SetName(QString::fromUtf8(name));
  }
  // This runs before the base destructor, so an owner's name is logged before those of the
  // components it owns.
  ~Tracked() override { log_.push_back(Name()); }
  // A reference, so the log must outlive every Tracked that writes to it.
  std::vector<QString>& log_;
};

// Each logs its name when its own destructor starts, before its base deletes what it owns.
TEST(Component, OwnerDeletesWhatItOwnsLastFirst) {
  std::vector<QString> log;
  {
    auto* owner = new Tracked(nullptr, "form", log);
    new Tracked(owner, "a", log);
    auto* b = new Tracked(owner, "b", log);
    new Tracked(b, "b1", log);
    new Tracked(owner, "c", log);
    // b1 belongs to b, not to the form, so the form counts only a, b and c.
    EXPECT_EQ(owner->ComponentCount(), 3);
    delete owner;
  }
  // c, b, a is the reverse of the order they were added, and b1 follows b because b is its owner.
  EXPECT_EQ(log, (std::vector<QString>{"form", "c", "b", "b1", "a"}));
}

TEST(Component, AComponentDeletedFirstLeavesItsOwner) {
  std::vector<QString> log;
  // The owner lives on the stack, and q is deleted before it, so the owner's destructor finds
  // nothing left to delete.
  Tracked owner(nullptr, "form", log);
  auto* q = new Tracked(&owner, "Query1", log);
  EXPECT_EQ(q->Owner(), &owner);
  delete q;
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(owner.FindComponent(QStringLiteral("Query1")), nullptr);
}

TEST(Component, FindsByNameWithoutCaseAndRefusesDuplicates) {
  std::vector<QString> log;
  Tracked owner(nullptr, "form", log);
  auto* q = new Tracked(&owner, "Q_Nota", log);
  new Tracked(&owner, "", log);
  new Tracked(&owner, "", log);  // unnamed ones may repeat
  EXPECT_EQ(owner.FindComponent(QStringLiteral("q_nota")), q);
  EXPECT_EQ(owner.FindComponent(QStringLiteral("other")), nullptr);
  EXPECT_EQ(owner.FindComponent(QString()), nullptr);
  EXPECT_EQ(owner.Components(0), q);
  // Only three components are owned (Q_Nota and the two unnamed ones), so index 3 is one past the
  // end.
  EXPECT_THROW(owner.Components(3), rtl::Exception);
  auto* other = new Tracked(&owner, "Other", log);
  // The clash is found without regard to case, and the rename is refused before the name changes.
  EXPECT_THROW(other->SetName(QStringLiteral("Q_NOTA")), rtl::Exception);
  EXPECT_EQ(other->Name(), QStringLiteral("Other"));
  other->SetName(QStringLiteral("Other"));  // its own name again is fine
}

TEST(Exception, MessageAndWhatAgree) {
  const rtl::Exception e(QStringLiteral("Tipo de dado inválido!"));
  EXPECT_EQ(e.Message(), QStringLiteral("Tipo de dado inválido!"));
  EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
  try {
    rtl::Abort();
  } catch (const rtl::Exception& caught) {
    EXPECT_NE(dynamic_cast<const rtl::EAbort*>(&caught), nullptr);
  }
  EXPECT_THROW(rtl::Abort(), rtl::EAbort);
}

}  // namespace
