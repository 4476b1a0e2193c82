#pragma once
// The reference host's tests on the demo of either engine, the engine a parameter of the suite: a database
// of the test's own in a folder, or on the test run's server.
#include <string>
#include <tuple>

#include "tests/Engines.h"
#include "tests/TestServer.h"
#include "tests/print/common/DemoHost.h"

// A suite whose only parameter is the engine.
class EngineHost : public DemoHost, public ::testing::WithParamInterface<Engine> {
 protected:
  EngineHost() : DemoHost(GetParam(), TestServerConninfoFile()) {}
};

// A suite of cases, each run on both engines: the parameter is the case and the engine.
template <typename Caso>
class CaseOnEngines : public DemoHost, public ::testing::WithParamInterface<std::tuple<Caso, Engine>> {
 protected:
  CaseOnEngines() : DemoHost(std::get<1>(this->GetParam()), TestServerConninfoFile()) {}
  const Caso& Case() const { return std::get<0>(this->GetParam()); }
};

// The cases on both engines, as the values of an instantiation of a CaseOnEngines suite.
template <typename Valores>
auto OnBothEngines(Valores casos) {
  return ::testing::Combine(casos, ::testing::Values(Engine::Sqlite, Engine::Postgres));
}

// The name of a case on an engine: the case's name, then the engine's.
template <typename Caso, typename Nomeia>
auto NamedOnEngine(Nomeia nome) {
  return [nome](const ::testing::TestParamInfo<std::tuple<Caso, Engine>>& info) {
    return std::string(nome(::testing::TestParamInfo<Caso>(std::get<0>(info.param), info.index))) + "_" +
           EngineName(std::get<1>(info.param));
  };
}
