// The company dispatch: the deciding company picks a plant, the hand-over ends with the silent abort,
// a plant's own failure reaches the caller unchanged, and an edition without plants asks nothing.
#include "print/common/CompanyDispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo;

namespace {

TEST(CompanyDispatch, TheDecidingCompanyPicksThePlant) {
  struct Caso {
    double empresa;
    int planta;  // 0: the call stays with the edition
  };
  for (const Caso caso : {Caso{4, 4}, Caso{5, 5}, Caso{1, 0}, Caso{0, 0}, Caso{4.5, 0}}) {
    SCOPED_TRACE(caso.empresa);
    int entregue = 0;
    int argumento = 0;
    TDespachoEmpresa<int&> despacho{
        [&](int&) { return caso.empresa; },
        {{4, [&](int& a) { entregue = 4, a = 40; }}, {5, [&](int& a) { entregue = 5, a = 50; }}}};
    if (caso.planta == 0) {
      DespachaPorEmpresa(despacho, argumento);
      EXPECT_EQ(argumento, 0);
    } else {
      EXPECT_THROW(DespachaPorEmpresa(despacho, argumento), rtl::EAbort);
      EXPECT_EQ(argumento, caso.planta * 10);  // the plant had the caller's own argument
    }
    EXPECT_EQ(entregue, caso.planta);
  }
}

TEST(CompanyDispatch, APlantsFailurePassesUnchangedAndNoPlantsAsksNoCompany) {
  TDespachoEmpresa<> falha{[] { return 4.0; }, {{4, [] { throw std::runtime_error("planta"); }}}};
  EXPECT_THROW(DespachaPorEmpresa(falha), std::runtime_error);

  bool perguntou = false;
  TDespachoEmpresa<> semPlantas{[&] { return perguntou = true, 4.0; }, {}};
  DespachaPorEmpresa(semPlantas);
  EXPECT_FALSE(perguntou);
}

}  // namespace
