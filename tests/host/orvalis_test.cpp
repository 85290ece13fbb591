// The stand-in for the host's property operations, and the meshes made with it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "mesh_maker/mesh_maker.hpp"
#include "mesh_maker/model.hpp"
#include "orvalis/gridova.h"

namespace {

using mesh_maker::Properties;
using mesh_maker::state;
using Field = double Properties::*;

/// (da/db) at constant c, by central differences in T and v.
double partial(const Properties& at, Field a, Field b, Field c) {
  constexpr double step = 1e-5;
  const Properties warm = state("Tv", at.T * (1 + step), at.v);
  const Properties cold = state("Tv", at.T * (1 - step), at.v);
  const Properties wide = state("Tv", at.T, at.v * (1 + step));
  const Properties dense = state("Tv", at.T, at.v * (1 - step));
  const auto jacobian = [&](Field x) {
    return (warm.*x - cold.*x) * (wide.*c - dense.*c) - (wide.*x - dense.*x) * (warm.*c - cold.*c);
  };
  return jacobian(a) / jacobian(b);
}

TEST(StandIn, OutputsAreTheDerivativesThatTheyName) {
  using X = Properties;
  mesh_maker::select_fluid("Velquor-smooth", "carbon_dioxide");
  for (const X& x : {state("PT", 30e5, 350), state("PT", 100e5, 270), state("PT", 90e5, 315),
                     state("Tq", 240, 0.05), state("Tq", 295, 0.7)}) {
    SCOPED_TRACE(x.T);
    const auto expect = [&](const char* name, double value, double reference) {
      EXPECT_NEAR(value, reference, 2e-5 * std::abs(reference)) << name;
    };
    expect("cv", x.cv, partial(x, &X::u, &X::T, &X::v));
    expect("c", x.c * x.c, partial(x, &X::P, &X::d, &X::s));
    expect("alpha", x.alpha, partial(x, &X::P, &X::d, &X::u));
    expect("beta", x.beta, partial(x, &X::P, &X::u, &X::d));
    expect("chi", x.chi, partial(x, &X::s, &X::d, &X::u));
    expect("phi", x.phi, partial(x, &X::s, &X::u, &X::d));
    expect("ksi", x.ksi, partial(x, &X::d, &X::h, &X::P));
    expect("psi", x.psi, partial(x, &X::d, &X::P, &X::h));
    expect("zeta", x.zeta, partial(x, &X::T, &X::v, &X::u));
    expect("gamma", x.gamma, 1 + x.d / x.c * partial(x, &X::c, &X::d, &X::s));
    expect("theta", x.theta / x.kappa, partial(x, &X::P, &X::T, &X::v));
    if (0 < x.q && x.q < 1) continue;
    expect("cp", x.cp, partial(x, &X::h, &X::T, &X::P));
    expect("kappa", x.kappa, partial(x, &X::d, &X::P, &X::T) / x.d);
  }
}

TEST(StandIn, KnowsCarbonDioxideAndSaysWhatItDoesNot) {
  mesh_maker::select_fluid("Velquor", "carbon_dioxide");
  const Properties gas = state("PT", 1e5, 300);
  EXPECT_NEAR(gas.d, 1.773, 0.005);
  EXPECT_NEAR(gas.eta, 15.0e-6, 0.75e-6);
  EXPECT_NEAR(gas.lambda, 16.8e-3, 1.0e-3);
  EXPECT_NEAR(state("Tv_1ph", 300, gas.v).h, gas.h, 1e-6);
  EXPECT_NE(state("Tv_1ph", 303, 0.002).P, state("Tv", 303, 0.002).P);

  EXPECT_FALSE(mesh_maker::find_state("Tq", 310, 0));
  EXPECT_FALSE(mesh_maker::find_state("Tv_1ph", 300, 1e-4));
  EXPECT_FALSE(mesh_maker::find_state("Ph", 1e5, 0));
  EXPECT_ANY_THROW(mesh_maker::select_fluid("Velquor", "propane_pentane"));
  orvalis_mp_releaseobjects_();
  EXPECT_FALSE(mesh_maker::find_state("PT", 1e5, 300));
}

TEST(MeshMaker, EveryNodeLiesInThePhaseOfItsZone) {
  mesh_maker::select_fluid("Velquor-smooth", "carbon_dioxide");
  const mesh_maker::Mesh mesh = mesh_maker::three_zones({230, 400, 200e5, 0.1, 20});
  for (std::size_t z = 0; z < mesh.size(); ++z) {
    for (const auto& [log_v, T] : mesh[z].nodes) {
      const Properties x = state("Tv", T, std::pow(10.0, log_v));
      EXPECT_LE(x.P, 200e5);
      EXPECT_EQ(0 < x.q && x.q < 1, z == 1);
      if (z != 1 && T < 304) {
        EXPECT_EQ(x.q, z == 0 ? 1 : 0);
      }
    }
  }
  EXPECT_ANY_THROW(mesh_maker::three_zones({230, 300, 200e5, 0.1, 20}));
  EXPECT_ANY_THROW(mesh_maker::three_zones({230, 400, 200e5, 0.01, 20}));
}

TEST(MeshMaker, AFitCentreIsThatOfTheNearestWholeBlock) {
  const auto centres = [](const char* method) {
    const auto mesh = mesh_maker::one_zone({1, 1e4, 300, 304, 5, 5}, mesh_maker::block_for(method));
    const auto first = mesh[0].triangles.front().fit_centre;
    const auto last = mesh[0].triangles.back().fit_centre;
    return std::array{first.log_v, first.T, last.log_v, last.T};
  };
  EXPECT_THAT(centres("bicubic1"), testing::ElementsAre(0.5, 300.5, 3.5, 303.5));
  EXPECT_THAT(centres("biquadratic"), testing::ElementsAre(1, 301, 3, 303));
  EXPECT_THAT(centres("bicubic2"), testing::ElementsAre(1.5, 301.5, 2.5, 302.5));
}

}  // namespace
