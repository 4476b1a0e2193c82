#pragma once
// The two engines as the parameter of a test suite: one test body, the same expectations on each.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/db/dialect/Engine.h"

using Engine = db::dialect::Engine;

namespace db::dialect {
inline std::ostream& operator<<(std::ostream& os, Engine e) {
  return os << (e == Engine::Sqlite ? "Sqlite" : "Postgres");
}
}  // namespace db::dialect

inline std::string EngineName(Engine e) { return e == Engine::Sqlite ? "Sqlite" : "Postgres"; }

// Both engines, as a parameterised suite's instances: Engines/Suite.Test/Sqlite and .../Postgres.
#define TALVO_ON_BOTH_ENGINES(suite)                                                            \
  INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::Sqlite, Engine::Postgres), \
                           [](const ::testing::TestParamInfo<Engine>& info) { return EngineName(info.param); })
