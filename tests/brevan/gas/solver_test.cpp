// The state solver, its root finder and its inner solves.
#include "brevan/gas/round_trip.hpp"
#include "brevan/gas/steps.hpp"

namespace test::gas {
namespace {

using namespace brevan::bv_solver;
using namespace brevan::bv_thermodyn;
using testing::FieldsAre;

using Solver = WithSpecies;

// Sends the same first states of the sequence through every pair that can fix them, and adds all
// results up in one tally. A dry mixture leaves out Th and Tu, which makes 18 pairs, or 5400 round
// trips for 300 states.
Tally round_trips(const Mixture& mixture, int states) {
  Tally tally;
  for (const std::string_view inputspec : inputspecs) {
    if (!fixes_the_state(inputspec, mixture)) continue;
    for (int i = 0; i < states; ++i) round_trip(mixture, inputspec, sampled_state(i), tally);
  }
  return tally;
}

TEST_F(Solver, FindsEveryStateOfADryMixtureByEveryPair) {
  const Mixture mostly_soot{{"N2", 0.1}, {"C(S)", 0.9}};
  for (const Mixture& mixture : {dry_air, flue_gas, sooty_gas, mostly_soot}) {
    const Tally tally = round_trips(mixture, 300);
    // The percentage is of the states that the pair fixes, so a pair that leaves the pressure open
    // does not lower it.
    EXPECT_EQ(tally.percent(tally.same), 100) << mixture.names;
  }
}

TEST_F(Solver, FindsMostStatesWithWaterAndRefusesTheRest) {
  // The share is the least percentage of round trips that end in a state with both values. The
  // original state itself may come back one point less often, as some pairs of values belong to
  // two states.
  for (const auto& [mixture, share] : {std::pair{humid_air, 99}, {steam_rich, 98}, {water, 90}}) {
    const Tally tally = round_trips(mixture, 200);
    EXPECT_GE(tally.percent(tally.same + tally.other), share) << mixture.names;
    EXPECT_GE(tally.percent(tally.same), share - 1) << mixture.names;
    // There is no allowance here: a state that is not found must be reported by an error code and
    // not by a wrong answer.
    EXPECT_EQ(tally.wrong, 0) << mixture.names;
  }
}

// A trace of water counts for nothing, and at 0.2 bar the vapour of humid air stays below the
// lowest pressure at which IF97 is asked, so that nothing of its enthalpy depends on the pressure.
TEST_F(Solver, SaysWhereAnIsothermsEnthalpyLeavesThePressureOpen) {
  const Mixture nearly_dry{{"N2", 1 - 1e-11}, {"H2O(IF)", 1e-11}};
  for (const char* inputspec : {"Th", "Tu"}) {
    // Skips the T, which leaves "h" or "u" as the output to ask for.
    const double y = nearly_dry.at(1, 25, inputspec + 1);
    // The second value is 100 kJ/kg off and occurs nowhere on the isotherm. The answer is still
    // that the pressure is not fixed, and not that there is no state.
    for (const double given : {y, y + 100}) {
      EXPECT_THAT(nearly_dry.prop(inputspec, 25, given, "P"),
                  FieldsAre(0, BREVAN_PRESSURE_NOT_FIXED));
    }
  }
  for (const double T : {20, 60, 100}) {
    EXPECT_THAT(humid_air.prop("Th", T, humid_air.at(0.2, T, "h"), "P"),
                FieldsAre(0, BREVAN_PRESSURE_NOT_FIXED));
    // At these pressures the enthalpy of the vapour does change with the pressure, so the same
    // pair gives the pressure back closely.
    for (const double P : {0.5, 1.0, 2.0, 5.0}) {
      EXPECT_THAT(humid_air.prop("Th", T, humid_air.at(P, T, "h"), "P"),
                  FieldsAre(close_to(P, 1e-9), BREVAN_OK));
    }
  }
}

TEST_F(Solver, IsNotMisledByAnInnerSolveWithoutBracket) {
  const Mixture moist{{"N2", 0.98}, {"H2O(IF)", 0.02}};
  // The volume and entropy of a state at 20 degrees Celsius. The outer search on the way there
  // tries points at which the inner solve has no solution, and must still arrive.
  const auto [T, error] = moist.prop("vs", 0.0171964, 5.64366, "T");
  EXPECT_EQ(error, BREVAN_OK);
  EXPECT_NEAR(T, 20, 0.01);

  // No state has an entropy this high, so the inner solve stops at an end of its range: the
  // highest temperature, 6000 K, or on the next line the lowest pressure, 1 Pa.
  EXPECT_EQ(of(dry_air, h_ps, 1e5, 1e6), of(dry_air, h_pt, 1e5, 6000.0));
  EXPECT_EQ(of(dry_air, v_ts, 300.0, 1e6), of(dry_air, v_pt, 1.0, 300.0));
}

TEST_F(Solver, SearchesWithWaterOnlyAsFarAsIf97Goes) {
  const auto [P, error] = steam_rich.prop("vu", 0.00559299, -11465.1, "P");
  EXPECT_EQ(error, BREVAN_OK);
  EXPECT_NEAR(P, 50, 0.05);
}

TEST_F(Solver, TriesVuAgainOnANarrowerIntervalWithWater) {
  const double v = water.at(0.0101, -63, "v"), u = water.at(0.0101, -63, "u");
  // The same state given by its density is refused, since the second attempt belongs to the pair
  // vu alone.
  EXPECT_EQ(water.prop("du", 1 / v, u, "P").error, BREVAN_NO_STATE);
  const auto [P, error] = water.prop("vu", v, u, "P");
  EXPECT_EQ(error, BREVAN_OK);
  EXPECT_THAT(P, close_to(0.0101, 1e-3));
}

/// At a volume that is not positive the ends of the search are no pressures, and moving them in
/// never makes them meet: the request is refused at once.
TEST_F(Solver, RefusesVuWithWaterAtAVolumeThatIsNoState) {
  const Mixture damp{{"H2O(IF)", 48 / 254.0}};
  // The energy comes from a state that exists, so the volume is the one thing wrong with the
  // requests below.
  const double u = damp.prop("PT", 3.1622776601683795e-05, -115.60343825489002, "u").value;
  // A negative number next to zero, an ordinary one and zero itself: the check has to be for a
  // positive volume and not for a size.
  for (const double v : {-3.7206618509258786e-103, -1e-3, 0.0}) {
    EXPECT_NE(damp.prop("vu", v, u, "P").error, BREVAN_OK) << v;
  }
}

TEST_F(Solver, CountsCondensedSpeciesInItsClosedFormsButNotInTheIdealGasLaw) {
  // The requests for Tv and Pd solve in closed form with the volume of the soot, so the volume or
  // density given comes back.
  EXPECT_THAT(sooty_gas.prop("Tv", 25, 1, "v").value, close_to(1));
  EXPECT_THAT(sooty_gas.prop("Pd", 100, 120, "d").value, close_to(120));
  const double M = sooty_gas.info("M_mol").value;
  // Here the soot counts as if it were gas: all the moles in a kilogram, 1 / M, enter the ideal
  // gas law, and not just the 0.8 that are N2.
  EXPECT_THAT(of(sooty_gas, p_tv, 300.0, 2.0), close_to(R * 300 / (2 * M)));
  EXPECT_THAT(of(sooty_gas, t_pv, 1e5, 2.0), close_to(1e5 * 2 * M / R));
}

TEST_F(Solver, GivesPropertiesAtOtherPairs) {
  const double P = 8e5, T = 330;
  for (const Mixture& mixture : {sooty_gas, steam_rich}) {
    // The volume and entropy are first computed at P and T. Each function of another pair must
    // then find its way back to the same state and give the property there.
    const double v = of(mixture, v_pt, P, T), s = of(mixture, s_pt, P, T);
    const struct {
      // Left the function of the other pair, right the same property as a function of P and T.
      brevan::OfMixture *member, *property;
      double first, second;
    } family[] = {{h_pv, h_pt, P, v}, {s_pv, s_pt, P, v}, {u_pv, u_pt, P, v}, {h_tv, h_pt, T, v},
                  {s_tv, s_pt, T, v}, {u_tv, u_pt, T, v}, {h_ps, h_pt, P, s}, {u_ps, u_pt, P, s},
                  {v_ps, v_pt, P, s}, {h_ts, h_pt, T, s}, {u_ts, u_pt, T, s}, {v_ts, v_pt, T, s}};
    for (const auto& [member, property, first, second] : family) {
      EXPECT_THAT(of(mixture, member, first, second), close_to(of(mixture, property, P, T), 1e-7));
    }
  }
}

TEST_F(Solver, SetsTheErrorCodeOnlyOnFailure) {
  // A code that the library does not use here, so that a success which writes 0 would be noticed
  // as well.
  constexpr int32_t untouched = -7;
  const Mixture nothing{{"N2", 0}};
  const struct {
    StateSolver* solver;
    std::string_view inputspec;
    const Mixture& mixture;
    double value;
    int32_t error;
  } cases[] = {
      {get_p, "TP", dry_air, 99e5, untouched},
      {get_t, "TP", dry_air, 275.15, untouched},
      {get_p, "Pq", dry_air, 2e5, untouched},
      {get_t, "Pq", dry_air, 0, BREVAN_UNKNOWN_INPUTSPEC},
      {get_p, "hv", dry_air, 0, BREVAN_UNKNOWN_INPUTSPEC},
      {get_p, "Tu", dry_air, 0, BREVAN_PRESSURE_NOT_FIXED},
      {get_p, "Ts  ", dry_air, undefined, BREVAN_NO_STATE},
      {get_t, "Ps", dry_air, undefined, BREVAN_NO_STATE},
      {get_p, "Tv", nothing, undefined, BREVAN_NO_STATE},
  };
  // Every solver gets the values 2 and 99. For TP they are 2 degrees Celsius and 99 bar, which
  // gives 275.15 K and 99e5 Pa. For Pq, get_p returns the 2 bar given without looking at the
  // second letter, while get_t has to refuse it. A bad pair returns 0, and a state that does not
  // exist returns undefined.
  for (const auto& [solver, inputspec, mixture, value, expected_error] : cases) {
    int32_t error = untouched;
    store(mixture);
    EXPECT_EQ(solver(inputspec.data(), 2, 99, mixture.n, mixture.names.data(), mixture.x.data(),
                     error, inputspec.size(), Mixture::name_length),
              value);
    EXPECT_EQ(error, expected_error) << inputspec;
  }
}

class Brent : public FreshLibrary {
 protected:
  /// first^3 + second
  static double cubic(const double& first, const double& second, const int32_t&, const char*,
                      const double*, size_t) {
    ++evaluations;
    return first * first * first + second;
  }

  // Jumps from -1 to 1 at first = 1 and is never near zero, so the search can end only by closing
  // the interval or by running out of steps.
  static double step(const double& first, const double&, const int32_t&, const char*, const double*,
                     size_t) {
    ++evaluations;
    return first < 1 ? -1 : 1;
  }

  /// first - 5, with no number below 1 and around the root.
  static double with_holes(const double& first, const double&, const int32_t&, const char*,
                           const double*, size_t) {
    ++evaluations;
    return first < 1 || std::abs(first - 5) < 0.1 ? NAN : first - 5;
  }

  // Mode 1 solves for the first argument with the second fixed, mode 2 the other way round. The
  // ends are the members a and b, which brent may overwrite, so a test sets them again before a
  // new search.
  double solve(brevan::OfMixture* f, int32_t mode, double fixed, double target) {
    evaluations = 0;
    return brent(f, mode, fixed, target, a, b, 1e-6, 0, "", nullptr, error, 0);
  }

  // Static because brent takes plain function pointers, which cannot reach the fixture. solve()
  // sets it to 0 each time.
  static inline int evaluations;
  double a = 0, b = 10;
  int32_t error = BREVAN_OK;
};

TEST_F(Brent, SolvesForEitherValueInFewerStepsThanBisection) {
  EXPECT_NEAR(solve(cubic, 1, 2, 29), 3, 1e-6);
  // Bisection would need 24 halvings to bring an interval of 10 below 1e-6.
  EXPECT_LT(evaluations, 16);
  a = 0, b = 100;
  // With the first argument fixed at 2 the equation is 8 + y = 29, hence 21.
  EXPECT_NEAR(solve(cubic, 2, 2, 29), 21, 1e-6);
  EXPECT_EQ(error, BREVAN_OK);
}

TEST_F(Brent, LeavesTheEndsAloneWhereItDoesNotIterate) {
  // The residual at a is -5e-7, within the tolerance of 1e-6. The end is returned as it is, and b
  // is not even evaluated.
  EXPECT_EQ(solve(cubic, 1, 0, 5e-7), 0);
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(solve(cubic, 1, 0, 1000 + 5e-7), 10);
  // The cubic gives 0 and 1000 at the ends, both below 2000. Without a change of sign there is no
  // search.
  EXPECT_EQ(solve(cubic, 1, 0, 2000), undefined);
  EXPECT_EQ(error, BREVAN_NO_STATE);
  EXPECT_EQ(std::pair(a, b), std::pair(0.0, 10.0));
}

TEST_F(Brent, TakesAResidualThatIsNoNumberForAFailure) {
  EXPECT_EQ(solve(with_holes, 1, 0, 0), undefined);
  EXPECT_EQ(error, BREVAN_NO_STATE);
  // Both ends are evaluated, and the NaN at the first stops the search before it begins.
  EXPECT_EQ(evaluations, 2);

  error = BREVAN_OK;
  // From 3 to 10 the residuals at the ends are -2 and 5, a proper bracket. The hole around the
  // root is met while iterating, and that must count as a failure too.
  a = 3;
  EXPECT_EQ(solve(with_holes, 1, 0, 0), undefined);
  EXPECT_EQ(error, BREVAN_NO_STATE);
}

TEST_F(Brent, GivesUpAfterAHundredStepsWithItsLastPoints) {
  // The interval is so wide that a hundred halvings still leave 1e100 / 2^100 = 7.9e69, far above
  // the jump at 1.
  b = 1e100;
  EXPECT_EQ(solve(step, 1, 0, 0), 0);
  EXPECT_EQ(error, BREVAN_NO_CONVERGENCE);
  // The two ends and one evaluation for each of the hundred steps.
  EXPECT_EQ(evaluations, 102);
  // After giving up, a and b hold the last two points tried. Both lie above the jump here, so they
  // are no bracket from which to go on.
  EXPECT_THAT(a, close_to(1e100 / std::pow(2, 99)));
  EXPECT_THAT(b, close_to(1e100 / std::pow(2, 100)));
}

}  // namespace
}  // namespace test::gas
