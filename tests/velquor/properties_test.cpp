// The numbers that a host gets, against measurements and against each other.
#include "velquor/checks.hpp"

namespace test::velquor {
namespace {

constexpr double atmosphere = 101325;  // Pa

TEST(Properties, NormalBoilingPointsAreTheMeasuredOnes) {
  for (const std::string_view name : fluids::pure_names()) {
    const auto measured = fluids::normal_boiling_point(name);
    // Fluids without a measured value are passed over.
    if (!measured) continue;
    use(name);
    EXPECT_NEAR(solve(pq, atmosphere, 0).T, *measured, 1) << name;
  }
}

TEST(Properties, AreNearTheMeasuredOnes) {
  use("water");
  // The heat of vaporization in J/mol, as the difference between saturated vapour and liquid.
  EXPECT_THAT(solve(tq, 373.15, 1).h - solve(tq, 373.15, 0).h, close_to(40'660, 0.03));
  for (const char* name : {"methane", "methane_einstein"}) {
    use(name);
    EXPECT_THAT(solve(tp, 300, 1e5).cp, close_to(35.8, 0.01));
    EXPECT_THAT(solve(tp, 600, 1e5).cp, close_to(52.5, 0.01));
  }
  use("methanol_water");  // 40 mol % of methanol boil at 75.3 degrees Celsius, into 73 mol %
  // At q = 0 the liquid still has the whole composition, and y is that of the first bubble.
  const State bubble = solve(pq, atmosphere, 0);
  EXPECT_NEAR(bubble.T, 348.5, 1);
  EXPECT_NEAR(bubble.y[0], 0.73, 0.02);
}

TEST(Properties, TheIdealGasIsTheReferenceWithoutAnEntropyOfMixing) {
  for (const char* name : {"propane", "methane_einstein", "co2_propane"}) {
    use(name);
    const State thin = solve(tp, 298.15, 1e-2);
    EXPECT_NEAR(thin.h, 0, 1e-4) << name;
    // At 0.01 Pa the gas is as good as ideal, so s is R ln(1e7), about 134 J/(mol K). The mixture
    // must give the same number, which leaves no room for a term of mixing.
    EXPECT_NEAR(thin.s, -gas_constant * std::log(thin.P / 1e5), 1e-6) << name;
  }
}

TEST(Properties, AnEinsteinModeOfThetaZeroIsWhollyExcited) {
  const fluids::Fluid methane = *fluids::find("methane_einstein");
  const auto with_theta = [&](double theta) {
    // A copy, so each call changes one theta and leaves the methane record as it was.
    fluids::Fluid records = methane;
    records.components[0].cp[0] = theta;  // a mode of three
    use(records);
    return std::array{solve(tp, 300, 1e5), solve(tp, 300, 1e-2), solve(tv, 600, 1e-3)};
  };
  const auto original = with_theta(methane.components[0].cp[0]);
  const auto classical = with_theta(0);
  // The Einstein function is 0/0 at theta 0, with limit 1. A theta of 1e-3 is the check on that
  // limit: at 300 K it gives x of about 3e-6, and the function falls short of 1 by only x * x /
  // 12.
  const auto nearly = with_theta(1e-3);
  const auto einstein = [](double x) { return x * x * std::exp(x) / std::pow(std::expm1(x), 2); };
  for (std::size_t k = 0; k < classical.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(classical[k].error, VELQUOR_OK);
    EXPECT_TRUE(classical[k].is_finite());
    for (const Property property : {&State::h, &State::s, &State::cv, &State::cp, &State::dcvdT})
      EXPECT_THAT(classical[k].*property, close_to(nearly[k].*property, 1e-9));
  }
  // The share of the three modes not yet excited at 300 K. It is compared in the thin state, where
  // cp is practically that of the ideal gas and the equation of state adds nothing noticeable.
  const double missing = 3 * (1 - einstein(methane.components[0].cp[0] / 300));
  EXPECT_THAT(classical[1].cp - original[1].cp, close_to(gas_constant * missing, 1e-6));
}

TEST(Properties, ANegativeEinsteinTemperatureIsNoFluid) {
  fluids::Fluid records = *fluids::find("methane_einstein");
  records.components[0].cp[2] = -1;
  EXPECT_EQ(fluids::set(records), VELQUOR_BAD_FLUID);
}

/// Those by temperature hold only where there is no excess Gibbs energy to be held constant.
void check_derivatives(const State& at, bool by_temperature) {
  const auto by_T = [&](Property property) {
    // The temperature is varied at constant volume, through the tv solver, because cv and dPdT are
    // defined that way; cp below goes through tp instead.
    return close_to(slope([&](double T) { return solve(tv, T, at.v).*property; }, at.T, 0.05),
                    1e-6);
  };
  const auto by_v = [&](Property property) {
    const auto f = [&](double v) { return solve(tv, at.T, v).*property; };
    // The step is a share of v, since the volumes range from liquid to thin vapour and no fixed
    // step would suit both.
    return close_to(slope(f, at.v, 2e-4 * at.v), 1e-6);
  };
  EXPECT_THAT(at.dPdv, by_v(&State::P));
  EXPECT_THAT(at.d2Pdv2, by_v(&State::dPdv));
  EXPECT_THAT(at.d2PdTdv, by_v(&State::dPdT));
  // A Maxwell relation: the slope of s in v at constant T equals dPdT. It ties the entropy to the
  // pressure without a difference in temperature, so it holds for every mixture.
  EXPECT_THAT(at.dPdT, by_v(&State::s));
  if (!by_temperature) return;
  EXPECT_THAT(at.cv, by_T(&State::u));
  EXPECT_THAT(at.cv / at.T, by_T(&State::s));
  EXPECT_THAT(at.dcvdT, by_T(&State::cv));
  EXPECT_THAT(at.dPdT, by_T(&State::P));
  EXPECT_THAT(at.d2PdT2, by_T(&State::dPdT));
  EXPECT_THAT(at.cp,
              close_to(slope([&](double T) { return solve(tp, T, at.P).h; }, at.T, 0.05), 1e-6));
}

TEST(Properties, DerivativesAgreeWithDifferences) {
  for (const auto& names : {fluids::pure_names(), fluids::mixture_names()}) {
    for (const std::string_view name : names) {
      use(name);
      SCOPED_TRACE(name);
      const bool ideal = fluids::find(name)->pair(0, 1).dg == 0;
      const Limits limits;
      const double T = std::lerp(limits.Tmin, limits.Tc, 0.4);
      // Liquid at the critical pressure, then vapour at 0.7 of the dew pressure, then fluid beyond
      // the critical point. The states are kept away from the phase boundary, because a difference
      // taken across it would mix two branches and be no derivative.
      check_derivatives(solve(tp, T, limits.Pc), ideal);
      check_derivatives(solve(tp, T, 0.7 * solve(tq, T, 1).P), ideal);
      check_derivatives(solve(tp, 1.2 * limits.Tc, 1.5 * limits.Pc), ideal);
    }
  }
}

TEST(Properties, SaturatedPhasesHaveOneGibbsEnergy) {
  for (const std::string_view name : fluids::pure_names()) {
    use(name);
    const Limits limits;
    // The shares crowd towards the critical temperature, where the two phases become alike and are
    // hardest to tell apart. A share of 1 is left out, since there the volumes coincide.
    for (const double share : {0.0, 0.3, 0.7, 0.9, 0.99, 0.9999}) {
      const double T = std::lerp(limits.Tmin, limits.Tc, share);
      const State liquid = solve(tq, T, 0), vapour = solve(tq, T, 1);
      // Without this the next check could pass for nothing: two copies of the same phase have
      // equal Gibbs energies too.
      EXPECT_GT(vapour.v, liquid.v);
      // Equal g = h - T s is the condition of equilibrium at one T and P; the tolerance is
      // absolute, in J/mol.
      EXPECT_NEAR(liquid.h - T * liquid.s, vapour.h - T * vapour.s, 1e-6) << name << " " << T;
    }
  }
}

}  // namespace
}  // namespace test::velquor
