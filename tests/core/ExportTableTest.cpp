/*
 * Checks the library's export table against a reference map of names to ordinals. A few
 * host-protocol entries are looked up by name with fixed ordinals. Every row must match the map
 * and resolve back to itself through FindExport, and no name or ordinal may repeat.
 */
#include "tests/core/ExportOrdinals.h"

#include "core/ExportTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ExportTable, HoldsTheHostProtocolWithItsOrdinals) {
  struct {
    const char* name;
    int ordinal;
  } rows[] = {{"DBSync", 116}, {"LibExit", 117}, {"Ex_F_ManutencaoEspecieCobrancaPedidos", 4}};
  for (const auto& r : rows) {
    const talvo::ExportRow* row = talvo::FindExport(r.name);
    ASSERT_NE(row, nullptr) << r.name;
    EXPECT_EQ(row->ordinal, r.ordinal) << r.name;
    EXPECT_NE(row->entry, nullptr) << r.name;
  }
  // Lookup is case-sensitive, so the lowercase spelling of an existing export finds nothing.
  EXPECT_EQ(talvo::FindExport("dbsync"), nullptr);
}

TEST(ExportTable, EveryRowIsAnExportOfTheLibraryUnderItsOwnOrdinal) {
  ASSERT_EQ(ExportOrdinals().size(), 114u);
  for (const talvo::ExportRow* row : talvo::ExportTable()) {
    const auto known = ExportOrdinals().find(row->name);
    ASSERT_NE(known, ExportOrdinals().end()) << row->name;
    EXPECT_EQ(row->ordinal, known->second) << row->name;
    EXPECT_NE(row->entry, nullptr) << row->name;
    // Pointers are compared, so FindExport must return the very row held in the table, not an
    // equal one.
    EXPECT_EQ(talvo::FindExport(row->name), row) << row->name;
  }
}

TEST(ExportTable, NamesAndOrdinalsAreUnique) {
  std::set<std::string> names;
  std::set<int> ordinals;
  for (const talvo::ExportRow* row : talvo::ExportTable()) {
    EXPECT_TRUE(names.insert(row->name).second) << row->name;
    EXPECT_TRUE(ordinals.insert(row->ordinal).second) << row->name;
  }
}

}  // namespace
