#include <algorithm>
#include <string>

#include "brevan/steam/calls.hpp"
#include "brevan/steam/round_trip.hpp"

namespace steam_test {
namespace {

using InputPairs = Steam;

const Pair& pair_named(std::string_view name) {
  return *std::find_if(std::begin(pairs), std::end(pairs),
                       [&](const Pair& p) { return p.name == name; });
}

struct Result {
  int32_t region;
  double first, second;
  std::string lines;
};

Result solve(pws_input_pair* routine, double first, double second) {
  silence_reports();
  const double eps = 1e-8;
  Result result = {0, first, second, ""};
  result.lines = lines_of([&] { result.region = routine(&result.first, &result.second, &eps); });
  return result;
}

TEST_F(InputPairs, PlaceStatesOnAndNearTheBoundaries) {
  const double Ts = call(pws_it_, 1), Ps = call(pws_pt_, 300), PL = boundary_pressure(425);
  const double h350 = call(pws_d1_, 300, 350), s350 = call(pws_e1_, 300, 350);
  const double v350 = call(pws_c1_, 300, 350), vL = call(pws_c2_, PL, 425);
  const double hL = call(pws_d2_, PL, 425), sL = call(pws_e2_, PL, 425),
               uL = call(pws_f2_, PL, 425);
  struct Case {
    pws_input_pair* routine;
    double first, second;
    int32_t region;
  };
  const Case cases[] = {{pwsrpt_, 1, 20, PWS_LIQUID},
                        {pwsrpt_, 1, 200, PWS_VAPOUR},
                        {pwsrpt_, 200, 350, PWS_LIQUID},
                        {pwsrpt_, 200, 360, PWS_DENSE_LIQUID},
                        {pwsrpt_, 180, 360, PWS_DENSE_VAPOUR},
                        {pwsrpt_, 170, 360, PWS_VAPOUR},
                        {pwsrpt_, 250, 374.15, PWS_DENSE_LIQUID},
                        {pwsrpt_, 250, 400, PWS_DENSE_VAPOUR},
                        {pwsrpt_, 240, 400, PWS_VAPOUR},
                        {pwsrpt_, 500, 700, PWS_VAPOUR},
                        {pwsrpt_, Ps, 300, PWS_WET},
                        {pwsrpt_, call(pws_pt_, 360), 360, PWS_DENSE_WET},

                        {pwsrph_, 1, call(pws_d1_, 1, Ts), PWS_LIQUID},
                        {pwsrph_, 1, call(pws_d2_, 1, Ts), PWS_VAPOUR},
                        {pwsrpu_, 1, call(pws_f2_, 1, Ts), PWS_WET},
                        {pwsrps_, 1, call(pws_e1_, 1, Ts) + 9e-9, PWS_LIQUID},
                        {pwsrph_, 165.3512406, 2000, PWS_WET},
                        {pwsrph_, 165.3512407, 2000, PWS_DENSE_WET},
                        {pwsrph_, 300, h350 + 0.19, PWS_LIQUID},
                        {pwsrph_, 300, h350 + 0.21, PWS_DENSE_LIQUID},
                        {pwsrps_, 300, s350 + 0.00019, PWS_LIQUID},
                        {pwsrps_, 300, s350 + 0.00021, PWS_DENSE_LIQUID},
                        {pwsrpv_, 300, v350 * 1.00049, PWS_LIQUID},
                        {pwsrpv_, 300, v350 * 1.00051, PWS_DENSE_LIQUID},
                        {pwsrph_, PL, hL - 0.19, PWS_VAPOUR},
                        {pwsrph_, PL, hL - 0.21, PWS_DENSE_VAPOUR},
                        {pwsrpu_, PL, uL + 0.21, PWS_VAPOUR},
                        {pwsrpu_, PL, uL + 0.19, PWS_DENSE_VAPOUR},
                        {pwsrps_, PL, sL + 0.00021, PWS_VAPOUR},
                        {pwsrps_, PL, sL + 0.00019, PWS_DENSE_VAPOUR},
                        {pwsrpv_, PL, vL * 0.99951, PWS_VAPOUR},
                        {pwsrpv_, PL, vL * 0.99949, PWS_DENSE_VAPOUR},
                        {pwsrpx_, 165.3512406, 0.5, PWS_WET},
                        {pwsrpx_, 221.2, 0.5, PWS_DENSE_WET},

                        {pwsrtv_, 300, call(pws_c1_, Ps, 300), PWS_WET},
                        {pwsrtu_, 300, call(pws_f1_, Ps, 300), PWS_LIQUID},
                        {pwsrts_, 300, call(pws_e2_, Ps, 300), PWS_VAPOUR},
                        {pwsrth_, 300, call(pws_d2_, Ps, 300), PWS_WET},
                        {pwsrtv_, 350, 0.005, PWS_WET},
                        {pwsrtv_, 350.001, 0.005, PWS_DENSE_WET},
                        {pwsrth_, 374.15, 1800, PWS_DENSE_LIQUID},
                        {pwsrtu_, 374.15, 1800, PWS_DENSE_VAPOUR},
                        {pwsrth_, 425, hL + 0.21, PWS_VAPOUR},
                        {pwsrth_, 425, hL + 0.19, PWS_DENSE_VAPOUR},
                        {pwsrts_, 425, sL + 0.00021, PWS_VAPOUR},
                        {pwsrts_, 425, sL + 0.00019, PWS_DENSE_VAPOUR},
                        {pwsrtv_, 425, vL * 0.99951, PWS_VAPOUR},
                        {pwsrtv_, 425, vL * 0.99949, PWS_DENSE_VAPOUR},
                        {pwsrtv_, 591, 0.0027, PWS_VAPOUR},
                        {pwsrtx_, 350, 0.5, PWS_WET},
                        {pwsrtx_, 374.15, 0.5, PWS_DENSE_WET}};
  for (const Case& c : cases) {
    EXPECT_EQ(solve(c.routine, c.first, c.second).region, c.region) << "case " << &c - cases;
  }
}

TEST_F(InputPairs, LeaveThePairOfTheirRegion) {
  struct Case {
    pws_input_pair* routine;
    double x1, x2;
    const char *first, *T;
  };
  const Case cases[] = {{pwsrpt_, 1, 20, "1.000000000", "20.000000000"},
                        {pwsrpt_, 207.21192, 360, "0.00180000", "360.000000000"},
                        {pwsrpt_, call(pws_pt_, 50), 50, "1.000000000", "50.000000000"},
                        {pwsrpx_, 1, 0.5, "0.500000000", "99.63"},
                        {pwsrpx_, 200, 0.5, "0.500000000", "365.70"},
                        {pwsrtx_, 360, 0.2, "0.200000000", "360.000000000"},
                        {pwsrph_, 100, 3374.598243, "100.000000000", "500.0000"},
                        {pwsrpv_, 263.79936, 0.005, "0.005000000000000", "400.0000"},
                        {pwsrts_, 400, 4.9848482, "0.00500000", "400.000000000"},
                        {pwsrsx_, 1.306871, 0, "0.000000000", "100.000"},
                        {pwsrhs_, 1547.537, 4.331125, "0.5000", "100.00"},
                        {pwsrvu_, 2.172328254, 2658.124474, "1.000000", "200.0000"}};
  for (const Case& c : cases) {
    const Result result = solve(c.routine, c.x1, c.x2);
    EXPECT_THAT(result.first, RoundsTo(c.first)) << "case " << &c - cases;
    EXPECT_THAT(result.second, RoundsTo(c.T)) << "case " << &c - cases;
  }
}

TEST_F(InputPairs, RefuseWithALineAndKeepTheValues) {
  const std::string cannot = " SUB-REGION CANNOT BE CALCULATED IN THIS STATE";
  const std::string not_wet = " POINT IS NOT IN WET-REGION ";
  struct Case {
    pws_input_pair* routine;
    double first, second;
    std::string lines;
  };
  const Case cases[] = {
      {pwsrpx_, 250, 0.5, ""},
      {pwsrtx_, 380, 0.5, ""},
      {pwsrth_, 100, 1400,
       "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T= 1.000000000D+02 H= 1.400000000D+03\n"},
      {pwsrtu_, -0.5, 250, " " + cannot + " T=-5.000000000D-01 U= 2.500000000D+02\n"},
      {pwsrus_, 249, 0.8, cannot + " U= 0.249000000D+03 S= 0.800000000D+00\n"},
      {pwsrsx_, 4.44286488, 0.3, " POINT IS BELOW CRITICAL POINT  S= 0.444286488D+01\n"},
      {pwsrsx_, 1, 0.9, not_wet + " S= 0.100000000D+01 X= 0.900000000D+00\n"},
      // Searches that end without a root.
      {pwsrsx_, 1.68, 0.39, not_wet + " S= 0.168000000D+01 X= 0.390000000D+00\n"},
      {pwsrhs_, 4250, 11.8, cannot + " H= 0.425000000D+04 S= 0.118000000D+02\n"},
      {pwsrhs_, 100, 0, cannot + " H= 0.100000000D+03 S= 0.000000000D+00\n"},
      // Searches whose trials leave the equations' domain, as on the liquid side of region 3.
      {pwsrth_, 360, 100,
       "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T= 3.600000000D+02 H= 1.000000000D+02\n"},
      {pwsrtu_, 360, 100, " " + cannot + " T= 3.600000000D+02 U= 1.000000000D+02\n"},
      {pwsrts_, 360, 1, " " + cannot + " T= 3.600000000D+02 S= 1.000000000D+00\n"},
      {pwsrts_, 200, 0, " " + cannot + " T= 2.000000000D+02 S= 0.000000000D+00\n"},
      {pwsrts_, 100, -3, " " + cannot + " T= 1.000000000D+02 S=-3.000000000D+00\n"}};
  for (const Case& c : cases) {
    const Result result = solve(c.routine, c.first, c.second);
    EXPECT_EQ(result.region, PWS_NO_REGION) << c.lines;
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.first, c.first);
    EXPECT_EQ(result.second, c.second);
  }
  EXPECT_EQ(solve(pwsrus_, 250, 0.83).region, PWS_WET);
}

// Each of these leads a search astray unless it starts in the right place.
TEST_F(InputPairs, SolveAwkwardStates) {
  struct Case {
    std::string_view pair;
    double x1, x2;
    char letter;
    const char* value;
  };
  const Case cases[] = {{"pt", 950, 420, 'v', "0.0015"}, {"pt", 218.23, 372.9876, 'v', "0.0025"},
                        {"ts", 450, 7.5, 'p', "13."},    {"tv", 460.2545, 0.01035916, 'p', "238."},
                        {"sx", 9, 1, 't', "6."},         {"hs", 1338, 3.15, 't', "303."},
                        {"us", 1278, 3.15, 't', "314."}, {"pv", 196.186828, 0.0068, 't', "366.5"}};
  silence_reports();
  for (const Case& c : cases) {
    const Answer answer = ask(pair_named(c.pair), c.x1, c.x2);
    EXPECT_EQ(answer.outcome, solved) << c.pair;
    EXPECT_THAT(answer.state[c.letter], RoundsTo(c.value)) << c.pair;
  }
}

TEST_F(InputPairs, SolveIsobarsThroughTheCriticalPoint) {
  for (const double T : {374.12, 374.149, 374.14999, 374.15, 374.15001, 374.151, 374.18}) {
    for (double v = 0.0029; v < 0.0035; v += 0.00001) {
      const State state = state_of(pwsrtv_, T, v);
      for (const std::string_view name : {"ph", "ps", "pu"}) {
        EXPECT_THAT(state_of(pair_named(name).routine, state.P, state[name[1]]).v, Within(1e-4, v))
            << name << ' ' << T;
      }
    }
  }
  EXPECT_EQ(pwserr_.nerr, 0);
}

TEST_F(InputPairs, AValueOutOfReachGetsAMessage) {
  silence_reports();
  EXPECT_GT(reports_of([] { state_of(pwsrtv_, 379.544798221445, -0.0227216065668387); }), 0);
  // These searches close their bracket, although it holds no root.
  EXPECT_EQ(ask(pair_named("ps"), 8.6458844581804488, -2.8580813433966163).outcome, warned);
  EXPECT_EQ(ask(pair_named("pv"), 61.509476717736355, 0.00062436064485702403).outcome, warned);
  // No trial of these searches leaves its region, and the isotherm's least u lies above the given
  // one, the second time by 0.15 kJ/kg, far from any seam.
  for (const double u : {1995.1053050346673, 1995.10530632484}) {
    EXPECT_EQ(solve(pwsrtu_, 559.2919804924168, u).lines,
              " *** VUDEZE-WARNING: Maximum number of iterations exceeded (code: PWS_I2) ***\n");
  }
  // The search meets this enthalpy, but at another volume.
  EXPECT_THAT(solve(pwsrvh_, 0.00100004409952, 13.0137031219).lines,
              testing::EndsWith(" IN THIS STATE V= 0.100004410D-02 H= 0.130137031D+02\n"));
}

TEST_F(InputPairs, TheTrialFunctionsGiveTheirPropertyInEveryRegion) {
  silence_reports();
  Sampler sampler;
  for (const Zone& zone : zones) {
    const State state = sampler.next(zone);
    EXPECT_NEAR(call(pws_ht_, state.T, state.s, 1e-10), state.h, 1e-3) << zone.name;
    EXPECT_NEAR(call(pws_ut_, state.T, state.s, 1e-10), state.u, 1e-3) << zone.name;
    EXPECT_NEAR(call(pws_hp_, state.P, state.v, 1e-10), state.h, 1e-3) << zone.name;
    EXPECT_NEAR(call(pws_up_, state.P, state.v, 1e-10), state.u, 1e-3) << zone.name;
    EXPECT_NEAR(call(pws_sp_, state.P, state.v, 1e-10), state.s, 1e-6) << zone.name;
  }
}

TEST_F(InputPairs, FindTheirShareOfAllStatesAndMissNoneSilently) {
  // Near the critical point and in cold liquid a pair may fix the values more closely than the
  // state: another state that gives back both values is no failure, but it is not counted here.
  const auto least_share = [](std::string_view name) {
    if (name == "th") return 0.74;
    if (name == "sx") return 0.90;
    if (name == "tu" || name == "us") return 0.91;
    return name[0] == 'v' ? 0.98 : 0.99;
  };
  silence_reports();
  for (const Pair& pair : pairs) {
    Tally tally;
    for (const Zone& zone : zones) tally += round_trips(pair, zone, 1000);
    EXPECT_GE(tally.share(solved), least_share(pair.name)) << pair.name;
    EXPECT_EQ(tally.counts[silently_wrong], 0) << pair.name;
  }
}

const Pair nested_pairs[] = {pair_named("hs"), pair_named("us"), pair_named("vh"), pair_named("vs"),
                             pair_named("vu")};

/// What a request adds to the count of reports, with the limits as a host finds them.
struct Counted {
  Outcome outcome;
  int reports;
};

Counted round_trip_counted(const Pair& pair, const State& state) {
  const int32_t before = pwserr_.nerr;
  const Outcome outcome = round_trip(pair, state);
  return {outcome, pwserr_.nerr - before};
}

constexpr int most_reports_in_range = 10;

// Water near its density maximum, where an isentrope hardly changes its temperature and an isochore
// has two of them, and by the triple point, where the isentropes of the liquid cross the saturation
// line: each answer is the state, another that gives back both values, or a refusal. From 1 bar
// up, (h, s) finds the state.
TEST_F(InputPairs, NestedPairsAnswerColdLiquidRightOrRefuse) {
  for (const double T : {0.01, 0.012, 0.015, 0.02, 0.03, 0.05, 0.08, 0.5,  1.0,  2.0,
                         3.0,  4.0,   4.5,   5.0,  6.0,  8.0,  10.0, 12.0, 16.0, 20.0}) {
    for (double P = 0.01; P < 1001; P *= std::sqrt(10.0)) {
      const State state = state_of(pwsrpt_, P, T);
      for (const Pair& pair : nested_pairs) {
        const auto [outcome, reports] = round_trip_counted(pair, state);
        const bool answered = pair.name == "hs" && P > 0.99;
        if (answered) {
          EXPECT_THAT(outcome, testing::AnyOf(solved, twin))
              << pair.name << " at " << P << " bar, " << T << " °C";
        } else {
          EXPECT_THAT(outcome, testing::AnyOf(solved, twin, refused))
              << pair.name << " at " << P << " bar, " << T << " °C";
        }
        EXPECT_LE(reports, most_reports_in_range) << pair.name << " at " << P << " bar, " << T;
      }
    }
  }
}

TEST_F(InputPairs, NestedPairsGiveTheStateOrARefusal) {
  struct Case {
    std::string_view pair;
    double x1, x2;
    double P, T;    ///< bar, °C
    bool answered;  ///< whether the state must be found
  };
  const Case cases[] = {{"hs", 19.62392731, 0.07081900564, 1.15478, 4.64375, true},
                        {"vu", 0.001000147273, 35.88525796, 0.0487, 8.544, true},
                        {"vh", 0.00100003002, 21.0068, 0.01, 5, false},
                        // A search that ends at a negative pressure, and two that end where the
                        // isochore comes nearest to the enthalpy, 0.17 kJ/kg from it.
                        {"vu", 0.00099976989378692399, 0.07975729385555852, 9.0286, 0.024, false},
                        {"vh", 0.0010000498695204362, 26.895567089056055, 0.08323, 6.400, true},
                        // Both start values are the highest temperature.
                        {"us", 3663.0802552748719, 11.90559323872764, 0.0062767, 799.788, true},
                        {"hs", 3990, 11.654, 0.0076153, 726.874, true}};
  for (const Case& c : cases) {
    const int32_t before = pwserr_.nerr;
    const Answer answer = ask(pair_named(c.pair), c.x1, c.x2);
    EXPECT_LE(pwserr_.nerr - before, most_reports_in_range) << c.pair;
    if (!c.answered && answer.outcome == refused) continue;
    EXPECT_THAT(answer.state.P, Within(1e-3, c.P)) << c.pair;
    EXPECT_NEAR(answer.state.T, c.T, 0.01) << c.pair;
  }
  // States whose isentrope crosses the saturation line by the triple point, and a cold isochore.
  struct Given {
    std::string_view pair;
    double P, T;  ///< bar, °C
  };
  for (const Given& g : {Given{"hs", 3.028365633, 0.02989675401},
                         Given{"vh", 642.27146905023505, 0.28429134227941999}}) {
    EXPECT_THAT(round_trip(pair_named(g.pair), state_of(pwsrpt_, g.P, g.T)),
                testing::AnyOf(solved, twin, refused))
        << g.pair << " at " << g.P << " bar, " << g.T << " °C";
  }
}

// The bracket of this search closes between two liquid states 0.1 % apart in pressure, and the one
// of them gives back the enthalpy.
TEST_F(InputPairs, NestedPairsKeepAnAnswerThatGivesBackBothValues) {
  const Answer answer = ask(pair_named("hs"), 20.176537001769923, 0.073030676087615723);
  EXPECT_EQ(answer.outcome, solved);
  EXPECT_THAT(answer.state.P, Within(1e-3, 0.53537));
  EXPECT_NEAR(answer.state.T, 4.78996, 0.01);
}

// Cold liquid whose isochore hardly changes the given energy or entropy over a range of pressure:
// the search along it ends a little off the state, which has both values all the same. The states
// below 0.06 bar came back up to 1.3 % off in pressure.
TEST_F(InputPairs, NestedPairsFindColdLiquidThatTheirSearchCannotResolve) {
  struct Given {
    std::string_view pair;
    double P, T;  ///< bar, °C
  };
  const Given cases[] = {{"vh", 8.1293720385281887, 4.6070372412824145},
                         {"vh", 13.195581616481475, 8.6913973845709105},
                         {"vs", 122.60947731180454, 4.8684662247275572},
                         {"vs", 0.52329523093299568, 9.602447413217682},
                         {"vu", 79.949086087619776, 6.5996727302295151},
                         {"vu", 7.3300617907358836, 5.1208089793110325},
                         {"vh", 0.04875003024168223, 8.4983661338540646},
                         {"vh", 0.019335739005267066, 16.975451391724651},
                         {"vs", 0.029099352130326016, 11.004832415825623},
                         {"vs", 0.05650410516406882, 12.552188221365741},
                         {"vu", 0.019335739005267066, 16.975451391724651},
                         {"vu", 0.034635207800591733, 9.9125614948134899}};
  for (const Given& g : cases) {
    EXPECT_EQ(round_trip(pair_named(g.pair), state_of(pwsrpt_, g.P, g.T)), solved)
        << g.pair << " at " << g.P << " bar, " << g.T << " °C";
  }
}

// The range of region 2 ends at 800 °C, and so do the start values of (h, s) and (u, s) for the
// thinnest vapour, where the search cannot move: the state is found all the same.
TEST_F(InputPairs, NestedPairsAnswerTheHottestVapourRightOrRefuse) {
  silence_reports();
  for (const double T : {799.0, 799.5, 799.788, 799.9, 799.99, 800.0}) {
    for (double P = 0.0062; P < 1001; P *= 1.25) {
      const State state = state_of(pwsrpt_, P, T);
      for (const std::string_view name : {"hs", "us"}) {
        EXPECT_EQ(round_trip(pair_named(name), state), solved)
            << name << " at " << P << " bar, " << T << " °C";
      }
    }
  }
}

// A search's trial points may leave the range; a state inside it costs few reports whatever the
// answer, and never the host's process.
TEST_F(InputPairs, NestedPairsAddFewReportsForAStateInRange) {
  for (const Pair& pair : nested_pairs) {
    for (const Zone& zone : zones) {
      if (!zone.suits(pair)) continue;
      Sampler sampler;
      for (int i = 0; i < 300; ++i) {
        const State state = sampler.next(zone);
        EXPECT_LE(round_trip_counted(pair, state).reports, most_reports_in_range)
            << pair.name << " in " << zone.name << ", state " << i;
      }
    }
  }
}

/// What one request for a state adds to the count, and the lines it writes with reports silenced:
/// its warnings and refusals.
struct Written {
  int reports, lines;
};

Written written_by(const Pair& pair, const State& state) {
  const int32_t before = pwserr_.nerr;
  const std::string lines =
      lines_of([&] { state_of(pair.routine, state[pair.name[0]], state[pair.name[1]]); });
  return {pwserr_.nerr - before, static_cast<int>(std::count(lines.begin(), lines.end(), '\n'))};
}

/// A refusal is two lines: the input pair's and the property function's.
constexpr int most_lines_in_range = 2;

// Every pair, over as many states of each region as the survey counts the reports of.
TEST_F(InputPairs, ARequestInRangeCountsAndWritesOnlyWhatItsAnswerReports) {
  silence_reports();
  for (const Pair& pair : pairs) {
    Written most = {0, 0};
    for (const Zone& zone : zones) {
      if (!zone.suits(pair)) continue;
      Sampler sampler;
      for (int i = 0; i < 2000; ++i) {
        const Written w = written_by(pair, sampler.next(zone));
        most = {std::max(most.reports, w.reports), std::max(most.lines, w.lines)};
      }
    }
    EXPECT_LE(most.reports, most_reports_in_range) << pair.name;
    EXPECT_LE(most.lines, most_lines_in_range) << pair.name;
  }
}

// States whose requests counted or wrote by the hundred, such as water at its density maximum and
// an (s, x) state whose iteration swings about its root.
TEST_F(InputPairs, TheTrialsOfASearchAreNotCountedOrWritten) {
  silence_reports();
  struct Case {
    std::string_view pair;
    State state;
  };
  const State cold_water = state_of(pwsrpt_, 1.01325, 4);
  const Case cases[] = {{"vs", cold_water},
                        {"vh", cold_water},
                        {"vu", cold_water},
                        {"pv", state_of(pwsrpt_, 2.028930766, 6.308878908)},
                        {"ps", state_of(pwsrpt_, 1000, 350.01)},
                        {"vs", state_of(pwsrpt_, 998.75, 350.1)},
                        {"sx", state_of(pwsrtx_, 40.6546, 0.50461438)}};
  for (const Case& c : cases) {
    const Written w = written_by(pair_named(c.pair), c.state);
    EXPECT_LE(w.reports, most_reports_in_range) << c.pair << " at " << c.state.P << " bar";
    EXPECT_LE(w.lines, most_lines_in_range) << c.pair << " at " << c.state.P << " bar";
  }
}

// By its lowest temperature the iteration of (s, x) comes to rest where there need be no state.
TEST_F(InputPairs, EntropyAndQualityMeetTheEntropyAtTheirLowestTemperature) {
  const Result far = solve(pwsrsx_, 3.97318297, 0.4339225783);
  if (far.region != PWS_NO_REGION) {
    EXPECT_NEAR(far.second, 129.53, 0.01);
  } else {
    EXPECT_THAT(far.lines, testing::StartsWith(" POINT IS NOT IN WET-REGION "));
  }
  for (const double T : {0.01, 0.02, 0.1, 0.5, 2.0}) {
    for (const double x : {0.01, 0.2, 0.4339225783, 0.7, 0.99}) {
      const State state = state_of(pwsrtx_, T, x);
      EXPECT_THAT(round_trip(pair_named("sx"), state), testing::AnyOf(solved, twin, refused))
          << T << " °C, x = " << x;
    }
  }
}

}  // namespace
}  // namespace steam_test
