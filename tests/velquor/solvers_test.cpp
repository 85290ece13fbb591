/*
 * Puts states to the solvers of the input pairs and checks that the same state, the right phase or
 * the right code comes back. Known states come from a direct solver such as tq or tp and are then
 * asked for again by other pairs, either one by one or counted in a `Tally`. Everything runs on
 * the one current fluid, so `use` must come before limits are read or states are drawn. Fixed
 * numbers in the tests belong to the fluid named just above them.
 */
#include <numeric>

#include "velquor/checks.hpp"
#include "velquor/round_trips.hpp"

namespace test::velquor {
namespace {

/// The least share of states that a pair must bring back.
struct Reach {
  Pair pair;
  // Shares run from 0 to 1, for pure fluids and for mixtures.
  double pure, mixture;
};

// A refusal, or another state with the same two values, lowers the share without being wrong. For
// hs on mixtures, 0.25 lets three of four states end that way, whereas a false success fails the
// test at any share.
constexpr Reach reaches[] = {{tp, 0.99, 0.99}, {tv, 0.99, 0.99}, {ts, 0.99, 0.85}, {vp, 0.95, 0.7},
                             {vu, 0.95, 0.6},  {vh, 0.95, 0.6},  {vs, 0.95, 0.6},  {pu, 0.99, 0.7},
                             {ph, 0.99, 0.7},  {ps, 0.99, 0.7},  {pq, 0.99, 0.7},  {tq, 0.99, 0.99},
                             {hs, 0.83, 0.25}, {vq, 0.9, 0.35}};

double share_returned(const Pair& pair, bool pure, int states_of_each) {
  // One tally runs over all the fluids, so the share is that of all states together. An unsound
  // answer is reported for the fluid where it occurs and again for each one after it; the first
  // name is the one to look at.
  Tally tally;
  for (const std::string_view name : pure ? fluids::pure_names() : fluids::mixture_names()) {
    use(name);
    add_round_trips(pair, draw_states(states_of_each), pure, tally);
    EXPECT_EQ(tally.unsound, 0) << name;
  }
  return tally.share();
}

class RoundTrips : public testing::TestWithParam<Reach> {};

TEST_P(RoundTrips, OfPureFluids) {
  // States are drawn four at a time, so 600 means 150 draws for each pure fluid, and the 40 for a
  // mixture mean 10.
  EXPECT_GE(share_returned(GetParam().pair, true, 600), GetParam().pure);
}

TEST_P(RoundTrips, OfMixtures) {
  EXPECT_GE(share_returned(GetParam().pair, false, 40), GetParam().mixture);
}

// The pair's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, RoundTrips, testing::ValuesIn(reaches),
                         [](const auto& test) { return std::string(test.param.pair.name); });

/// The saturated liquid and the saturated vapour at temperatures evenly between TMIN and TC.
std::vector<State> saturated_states(int temperatures) {
  const Limits limits;
  std::vector<State> states;
  for (int k = 0; k < temperatures; ++k) {
    // The half step keeps clear of both ends: ten temperatures lie at 5%, 15% and so on up to 95%
    // of the range.
    const double T = limits.Tmin + (limits.Tc - limits.Tmin) * (k + 0.5) / temperatures;
    for (const double q : {0.0, 1.0}) states.push_back(solve(tq, T, q));
  }
  return states;
}

// A state next to a saturated one is that phase alone, with q = 0 or 1 and no code 28.
TEST(Solvers, BringBackSaturatedStates) {
  for (const bool pure : {true, false}) {
    for (const std::string_view name : pure ? fluids::pure_names() : fluids::mixture_names()) {
      use(name);
      const std::vector<State> states = saturated_states(pure ? 100 : 10);
      for (const Pair& pair : all_pairs) {
        Tally tally;
        // Pairs with a quality skip states that are not two-phase, so a tally may end with nothing
        // asked. For that reason the count of unsound answers is checked and not the share, which
        // would divide by zero.
        add_round_trips(pair, states, pure, tally);
        EXPECT_EQ(tally.unsound, 0) << name << " " << pair.name;
      }
      if (!pure) continue;
      // One ulp towards the other phase, where the lever rule's q rounds to the saturated one's.
      for (const State& saturated : states) {
        // The liquid's volume moves up and the vapour's down, each into the two-phase range by the
        // smallest step a double can make.
        const double v = std::nextafter(saturated.v, saturated.q == 0 ? 1.0 : 0.0);
        for (const State& state : {solve(tv, saturated.T, v), solve(vp, v, saturated.P)}) {
          // A refusal is accepted here. What must not happen is a success whose code says two
          // phases while q is exactly 0 or 1, or the reverse.
          EXPECT_TRUE(!state.solved() || has_fitting_quality(state))
              << name << " " << saturated.T << " " << state.error << " " << state.q;
        }
      }
    }
  }
  use("methanol");
  const State vapour = solve(tq, 428.53672498947947, 1);
  for (const State& state : {solve(ts, vapour), solve(tv, vapour.T, std::nextafter(vapour.v, 0))}) {
    EXPECT_EQ(std::tuple(state.error, state.q), std::tuple(VELQUOR_OK, 1.0));
    // Two-phase answers of ts and tv carry a cv of 0, so a match with the vapour's cv shows that
    // the one-phase value was worked out.
    EXPECT_THAT(state.cv, close_to(vapour.cv, 1e-6));
  }
}

TEST(Solvers, NameTheLimitThatAStateLiesBeyond) {
  use("propane");
  // The two values stand in the order of the pair's name. One limit may have several codes: 169 K
  // is 159 for tp and ts but 103 for tq, and 370 K is refused with 163 for tq because it is above
  // the critical temperature.
  const struct {
    Pair pair;
    double first, second;
    std::int32_t code;
  } cases[] = {
      {tp, 601, 1e5, 158},   {tp, 169, 1e5, 159},   {tp, 300, 0, 155},    {tv, 601, 1, 158},
      {tv, 300, 6e-5, 161},  {ts, 169, 0, 159},     {ts, 300, 100, 168},  {ts, 300, -200, 169},
      {vp, 1e-3, 1, 165},    {vp, 1e-3, 1e9, 166},  {vp, 5e-5, 1e5, 170}, {vp, 1, 1e5, 171},
      {pq, 1e5, -0.1, 120},  {pq, 5e6, 0.5, 162},   {pq, 1, 0.5, 165},    {tq, 300, 1.1, 200},
      {tq, 370, 0.5, 163},   {tq, 169, 0.5, 103},   {vq, 1e-3, 1.1, 201}, {vq, 10, 0.5, 172},
      {vq, 5e-5, 0.5, 173},  {vq, 1e-4, 0.5, 174},  {ph, 1e9, 0, 166},    {ph, 1e5, -1e5, 179},
      {ph, 1e5, 1e5, 180},   {pu, 1e5, -1e5, 181},  {pu, 1e5, 1e5, 182},  {ps, 1e5, -1e3, 198},
      {ps, 1e5, 1e3, 199},   {vu, 10, 0, 183},      {vu, 5e-5, 0, 184},   {vu, 1e-2, -1e5, 185},
      {vu, 1e-2, 1e5, 186},  {vu, 8e-5, 1e5, 187},  {vh, 10, 0, 188},     {vh, 5e-5, 0, 189},
      {vh, 1e-2, -1e5, 190}, {vh, 1e-2, 1e5, 191},  {vh, 8e-5, 1e5, 192}, {vs, 10, 0, 193},
      {vs, 5e-5, 0, 194},    {vs, 1e-2, -1e3, 195}, {vs, 1e-2, 1e3, 196}, {vs, 8e-5, 1e3, 197},
      {hs, 1e5, 0, 175},     {hs, -1e5, 0, 176},    {hs, 0, 1e3, 177},    {hs, 0, -1e3, 178}};
  for (const auto& [pair, first, second, code] : cases) {
    EXPECT_EQ(solve(pair, first, second).error, code) << pair.name << " " << first << " " << second;
  }
  use("propane_pentane");
  // Half the dew volume at 225 K lies between the two phases, but the pressure there is below
  // Pmin, which is the bubble pressure at Tmin. The volume is therefore too high for the range.
  EXPECT_EQ(solve(tv, 225, solve(tq, 225, 1).v / 2).error, VELQUOR_TV_V_TOO_HIGH);
}

TEST(Solvers, MarkTwoPhaseHeatCapacitiesInTwoWays) {
  use("propane");
  const State wet = solve(tq, 300, 0.4);
  // tp is in neither list, because T and P do not fix a two-phase state of a pure fluid.
  for (const Pair& pair : {tq, pq, vq, pu, ph, ps, hs}) {
    EXPECT_EQ(solve(pair, wet).cp, ORVALIS_UNDEFINED) << pair.name;
  }
  for (const Pair& pair : {tv, ts, vp, vu, vh, vs}) {
    const State state = solve(pair, wet);
    EXPECT_EQ(std::tuple(state.error, state.cv, state.cp), std::tuple(VELQUOR_TWO_PHASE, 0, 0));
  }
  // The 7 goes in with the request and must come out again: tv leaves dPdT alone in two phases.
  EXPECT_EQ(request(VELQUOR_TV, {.T = wet.T, .v = wet.v, .dPdT = 7}).dPdT, 7);
  EXPECT_EQ(solve(vp, wet).dPdT, solve(pq, wet.P, 0).dPdT);

  use("propane_pentane");
  const State split = request(VELQUOR_TP, {.T = 300, .P = 3e5, .cp = 7, .dPdT = 7});
  EXPECT_EQ(std::tuple(split.error, split.cp, split.dPdT), std::tuple(VELQUOR_TWO_PHASE, 0, 7));
  // The same pair, pq, marks a pure fluid's cp as undefined but gives 0 for a mixture.
  EXPECT_EQ(solve(pq, split).cp, 0);
}

TEST(Solvers, DecideThePhaseOnItsBorders) {
  const auto phase = [](const State& state) { return std::pair(state.error, state.q); };
  const std::pair liquid{VELQUOR_OK, 0.0}, vapour{VELQUOR_OK, 1.0};
  const auto is = [](auto expected) { return testing::Pair(expected.first, expected.second); };
  for (const char* name : {"propane_pentane", "propane"}) {
    use(name);
    const Limits limits;
    // A temperature of exactly Tc already counts as vapour, even at the highest pressure.
    EXPECT_THAT(phase(solve(tp, limits.Tc, limits.Pmax)), is(vapour));
    EXPECT_THAT(phase(solve(tp, solve(tq, 300, 0))), is(liquid));
    const State bubble = solve(pq, 5e5, 0), dew = solve(pq, 5e5, 1);
    // An enthalpy 5e-9 inside the two-phase range still counts as the saturated phase, so rounding
    // in h does not turn a saturated state into a split one.
    EXPECT_THAT(phase(solve(ph, bubble.P, bubble.h + 5e-9)), is(liquid));
    EXPECT_THAT(phase(solve(ph, dew.P, dew.h - 5e-9)), is(vapour));
  }
  // The saturated liquid's volume is that liquid.
  EXPECT_THAT(phase(solve(tv, solve(tq, 300, 0))), is(liquid));
  EXPECT_THAT(phase(solve(tv, solve(tq, 300, 1))), is(vapour));

  // This holds for a mixture alone. A pure fluid has one saturation pressure for both phases, and
  // tp gives the liquid there, as checked above.
  use("propane_pentane");
  EXPECT_THAT(phase(solve(tp, solve(tq, 300, 1))), is(vapour));
  // So near 1 the dew point stands for the two phases.
  const State nearly_dew = solve(pq, 5e5, 1 - 1e-14);
  EXPECT_EQ(nearly_dew.error, VELQUOR_TWO_PHASE);
  EXPECT_EQ(nearly_dew.v, solve(pq, 5e5, 1).v);
  EXPECT_EQ(nearly_dew.cv, 0);
}

TEST(Solvers, GiveOnePhaseWhereTheFlashReachesZeroOrOne) {
  // A share of 0 is the dew pressure and 1 the bubble pressure, so 1e-9 and 1 - 1e-9 lie just
  // inside the two-phase range, where the flash's q can reach its end.
  const auto between = [](double T, double share) {
    const double Pb = solve(tq, T, 0).P, Pd = solve(tq, T, 1).P;
    return solve(tp, T, Pd + share * (Pb - Pd));
  };
  use("co2_propane");
  const State vapour = between(217.16363636363636, 1e-9);
  EXPECT_EQ(vapour.error, VELQUOR_OK);
  EXPECT_EQ(vapour.q, 1);
  EXPECT_GT(vapour.cv, 0);
  EXPECT_GT(vapour.cp, vapour.cv);
  EXPECT_THAT(vapour.v, close_to(solve(tq, vapour.T, 1).v, 1e-6));
  const fluids::Fluid co2_propane = *fluids::find("co2_propane");
  for (std::size_t i = 0; i < co2_propane.components.size(); ++i)
    EXPECT_EQ(vapour.y[i], co2_propane.components[i].x);  // the whole fluid is the vapour

  use("propane_pentane");
  const State liquid = between(406.6377, 1 - 1e-9);
  EXPECT_EQ(liquid.error, VELQUOR_OK);
  EXPECT_EQ(liquid.q, 0);
  EXPECT_GT(liquid.cp, liquid.cv);
  EXPECT_THAT(liquid.v, close_to(solve(tq, liquid.T, 0).v, 1e-6));

  use("methanol_water");
  const State state = solve(vp, 0.14776392591200596, 18061.5889198439);
  EXPECT_TRUE(state.solved());
  EXPECT_TRUE(has_fitting_quality(state)) << state.error << " " << state.q;
}

TEST(Solvers, TpAgreesWithTheSaturationPressureNearAndFar) {
  for (const std::string_view name : fluids::pure_names()) {
    use(name);
    const Limits limits;
    for (const double share : {0.0, 0.3, 0.7, 0.9, 0.97, 0.9999}) {
      const State boiling = solve(tq, std::lerp(limits.Tmin, limits.Tc, share), 0);
      // The first factor is some 45 units in the last place above 1, and the last goes far beyond
      // the usual pressures. Multiplied, the pressure must give liquid; divided, vapour. The code
      // is not compared, just q.
      for (const double factor : {1 + 1e-14, 1.0001, 1.002, 1.05, 2.0, 1e3, 1e8}) {
        EXPECT_EQ(solve(tp, boiling.T, boiling.P * factor).q, 0) << name << " " << share;
        EXPECT_EQ(solve(tp, boiling.T, boiling.P / factor).q, 1) << name << " " << share;
      }
    }
  }
}

TEST(Solvers, GiveEveryPairThePhasesOfTheFlash) {
  use("propane_pentane");
  const State flash = solve(tp, 300, 3e5);
  for (const Pair& pair : all_pairs) {
    const State state = solve(pair, flash);
    // hs is allowed to refuse this state. Another pair that refused it would be held to the phases
    // all the same.
    if (pair.code == VELQUOR_HS && !state.solved()) continue;
    EXPECT_NEAR(state.x[0], flash.x[0], 1e-7) << pair.name << " " << state.error;
    EXPECT_NEAR(state.y[0], flash.y[0], 1e-7) << pair.name;
  }
}

TEST(Solvers, TvGivesAMixtureTheSameStateAsTp) {
  use("methanol_water");
  const State vapour = solve(tv, 450, 0.005);
  EXPECT_NEAR(vapour.h, 5658.6, 0.05);
  // tp is given the T and P that tv found, so both must arrive at the same one-phase state.
  EXPECT_THAT(vapour.cv, close_to(solve(tp, vapour).cv, 1e-12));

  const State at_pmin = solve(tp, 278, Limits().Pmin);
  ASSERT_EQ(at_pmin.error, VELQUOR_TWO_PHASE);
  const State again = solve(tv, at_pmin);
  // At the lowest pressure the match is exact, so the search in tv must end on Pmin itself and not
  // merely near it.
  EXPECT_EQ(std::tuple(again.error, again.q, again.h),
            std::tuple(at_pmin.error, at_pmin.q, at_pmin.h));
}

TEST(Solvers, VpReachesALiquidJustBelowTheHighestPressure) {
  use("water");
  const State liquid = solve(tp, 350, Limits().Pmax - 100);
  EXPECT_NEAR(solve(vp, liquid).T, 350, 1e-8);
}

TEST(Solvers, DoNotTakeAStepForARoot) {
  use("methanol");  // its kappa1 makes u, h and s step up at the critical temperature
  const Limits limits;
  const State below = solve(tp, limits.Tc - 1e-9, 2 * limits.Pc);
  const State above = solve(tp, limits.Tc, 2 * limits.Pc);
  for (const Pair& pair : {pu, ph, ps, vu, vh, vs}) {
    // The value halfway up the step belongs to no state at this pressure or volume. A search sees
    // the sign change across Tc and can close in on it without end, so it must check the value it
    // reaches and report that it has not converged.
    const double inside = std::midpoint(below.*pair.second, above.*pair.second);
    EXPECT_EQ(solve(pair, above.*pair.first, inside).error, VELQUOR_NOT_CONVERGED) << pair.name;
  }
}

TEST(Solvers, HsDoesNotMeetTheEntropyOnAStepOfTheEnthalpy) {
  use("methanol");
  const Limits limits;
  for (const double P : {0.3 * limits.Pc, 0.4 * limits.Pc, 0.5 * limits.Pc}) {
    const State below = solve(tp, limits.Tc - 1e-9, P), above = solve(tp, limits.Tc, P);
    // Beside the step hs is not refused, nor does it give another state.
    for (const State& side : {solve(tp, limits.Tc - 0.5, P), solve(tp, limits.Tc + 0.5, P)}) {
      const State state = solve(hs, side.h, side.s);
      EXPECT_TRUE(state.solved() && is_sound(hs, state)) << P << " " << state.error;
      EXPECT_TRUE(agree(&State::T, side, state, 1e-5) && agree(&State::P, side, state, 1e-5))
          << P << " " << state.T << " " << state.P;
    }
    for (const double h_share : {0.1, 0.5, 0.9}) {
      for (const double s_share : {0.0, 0.1, 0.9, 1.0}) {
        // The shares place h inside the step and s inside it or at its ends. With 0.5 and 0.0, for
        // example, h is halfway up while s is still that below Tc, so the two need not belong to
        // one state on this isobar. A refusal is accepted, and so is a state elsewhere that truly
        // has both values.
        const State state =
            solve(hs, std::lerp(below.h, above.h, h_share), std::lerp(below.s, above.s, s_share));
        EXPECT_TRUE(state.error == VELQUOR_NOT_CONVERGED || (state.solved() && is_sound(hs, state)))
            << P << " " << h_share << " " << s_share << " " << state.error;
      }
    }
  }
}

TEST(Solvers, DoNotTakeAnOverflowForAState) {
  use("propane");
  // At so low a pressure the ideal-gas volume, about 189 * 400 / 1e-310, exceeds the largest
  // double, near 1.8e308, and becomes infinite. Such a result must come back with a failure code.
  EXPECT_FALSE(solve(tp, 400, 1e-310).solved());
  EXPECT_FALSE(solve(tp, 400, 1e300).solved());
  EXPECT_FALSE(solve(tv, 400, 1e308).solved());
}

}  // namespace
}  // namespace test::velquor
