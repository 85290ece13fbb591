/*
 * Checks the saturation line and what is computed from it, with a toy host whose exact states
 * serve as expected values. The fixture samples the line from 300 K up to the critical 500 K into
 * the global table, and the routines then look up or interpolate its records. Tests that need
 * other limits, refusals by the host or damaged records change that global state and, where
 * needed, sample again. Failures show as the value undefined, index 0, phase -1 or an error text,
 * depending on the routine.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "common/allocations.hpp"
#include "gridova/error_text.hpp"
#include "gridova/modules/checkph.hpp"
#include "gridova/modules/tplib.hpp"
#include "gridova/saturation/toy_host.hpp"
#include "gridova/table.hpp"

namespace {

using namespace gridova;
using namespace gridova::checkph;
using namespace gridova::tplib;
using support::undefined;

const std::string prefix = "Gridova: error saturation data calculation, ";
const std::string not_found = "Error Gridova: index saturation point not found...";

double P_at(double T) { return toy::state(T, 0).P; }

// The letter must be one of the six, since any other would index past the array.
double value_of(char letter, const SaturatedState& n) {
  return std::array{n.P, n.T, n.v, n.h, n.s, n.u}[std::string_view("ptvhsu").find(letter)];
}

struct Saturation : testing::Test {
  // Refers to the line in the global table, so it shows each new sampling and each change that a
  // test makes.
  const SaturationLine& line = current_table().saturation;
  test::ErrorText errmsg;

  Saturation() {
    // The refusal rule is global and may be left over from an earlier test; it must be gone before
    // the line is sampled.
    toy::refuses = nullptr;
    current_table().constants = toy::fluid;
    current_table().is_twophase = {false, true, false};
    sample(300, 600);
  }

  // satline_new() takes its limits from the settings, so they have to be set first.
  static void sample(double y_min, double y_max) {
    current_settings().y_min = y_min;
    current_settings().y_max = y_max;
    satline_new();
  }

  static int32_t phase(const char* pair, Point values) {
    // 9 is no phase, so it would show that the routine wrote nothing.
    int32_t inout = 9;
    checkphase(pair, values, inout, 2);
    return inout;
  }

  /// The density is no output, and stays 0.
  static SaturatedState saturated(const char* pair, Point values) {
    // Starts from zeros, so a request that is not answered can be told by T = 0.
    SaturatedState o{};
    calcsatvalues(pair, values, o.T, o.P, o.v, o.u, o.h, o.s, o.c, o.cv, o.cp, o.alpha, o.beta,
                  o.chi, o.phi, o.ksi, o.psi, o.theta, o.kappa, o.zeta, o.gamma, o.eta, o.lambda,
                  2);
    return o;
  }

  static double quality(int32_t zone, double T, double s) {
    double q = 9;
    calcvaporqual(zone, T, s, q);
    return q;
  }

  /// The error text of a mixture's state, which is not written after a failure.
  std::string mixing(decltype(pq2vs) routine, double value) {
    // 7 marks outputs that were not written. The comparison demands both at once: values on
    // success, and untouched variables on failure.
    double v = 7, s = 7;
    routine(value, 0.5, v, s, errmsg.fresh(), errmsg.length);
    EXPECT_EQ(v == 7 && s == 7, !errmsg.ok());
    return errmsg.text();
  }

  double data(const char* in, const char* out, const char* state, double x) {
    return satdata(in, out, state, x, errmsg.fresh(), 1, 1, 1, errmsg.length);
  }
};

TEST_F(Saturation, TheLineIsFinerNearTheCriticalPoint) {
  // From 300 K the coarse part takes 200 steps of 0.975 K to 495 K, then 10 steps of 0.5 K reach
  // 500 K. The coarse part runs to 495 K even if the upper limit is 400, and a lower limit of 497
  // leaves just its last record.
  const struct {
    double y_min, y_max;
    int c1, c2;
    double first, second, last;
  } lines[] = {
      {300, 600, 201, 10, 300, 300.975, 500}, {490, 495.25, 12, 6, 490, 490 + 5.0 / 11, 495.25},
      {497, 600, 1, 10, 495, 495.5, 500},     {300, 400, 201, 0, 300, 300.975, 495},
      {100, 600, 201, 10, 200, 201.475, 500},  // from the fluid's lowest temperature
      {0, 0, 201, 10, 200, 201.475, 500},      // no range was given
      {NAN, NAN, 201, 10, 200, 201.475, 500},
  };
  for (const auto& expected : lines) {
    SCOPED_TRACE(&expected - lines);
    sample(expected.y_min, expected.y_max);
    EXPECT_EQ(line.c1, expected.c1);
    ASSERT_EQ(line.c2(), expected.c2);
    EXPECT_EQ(line.sat[0].liquid.T, expected.first);
    EXPECT_DOUBLE_EQ(line.sat[1].vapour.T, expected.second);
    EXPECT_EQ(line.sat[line.c1 - 1].vapour.T, 495);
    EXPECT_EQ(line.sat.back().vapour.T, expected.last);
  }
}

TEST_F(Saturation, TheLineEndsExactlyAtTheCriticalTemperature) {
  // Tries many critical temperatures, because a last record computed from start and step could
  // miss some of them by a rounding error.
  for (double tcr = 250; tcr < 500; tcr *= 1.003) {
    const SampledLine sampled = sample_line({.tcr = tcr, .tlowfluid = 200}, tcr - 3, 600);
    ASSERT_EQ(sampled.line.sat.back().liquid.T, tcr);
  }
}

TEST_F(Saturation, TheFixedGridAsksForAllLiquidsFirst) {
  // The fixture has already sampled once, and its requests must not be counted.
  toy::qualities.clear();
  satline();
  ASSERT_EQ(line.nps(), 106);
  EXPECT_EQ(line.c1, 27);
  // The first record lies one reduced step above the lowest temperature, at about 210.9 K and not
  // at 200 K.
  EXPECT_DOUBLE_EQ(line.sat[0].vapour.T, 200 + 294.99 * 25 / 26 / 26);
  EXPECT_DOUBLE_EQ(line.sat[26].vapour.T, 494.99);
  EXPECT_DOUBLE_EQ(line.sat[52].liquid.T, 499.99);
  // Quality 0 is liquid and 1 is vapour, so a sorted record of requests means that no liquid was
  // asked for after a vapour.
  EXPECT_TRUE(std::is_sorted(toy::qualities.begin(), toy::qualities.end()));
}

TEST_F(Saturation, EveryPairFindsTheDomeAndItsSides) {
  // The toy fluid's v, s, h and u rise in step, so that only P and T open its dome.
  for (const char* pair : {"ps", "ts", "pv", "tv", "ph", "pu"}) {
    SCOPED_TRACE(pair);
    const double x = value_of(pair[0], toy::state(400, 0));
    const double liquid = value_of(pair[1], toy::state(400, 0));
    const double vapour = value_of(pair[1], toy::state(400, 1));
    // Steps just inside and just outside both ends of the dome at 400 K: 1 is inside, -1 outside.
    for (const double q : {-0.01, 0.01, 0.99, 1.01}) {
      EXPECT_EQ(phase(pair, {x, liquid + q * (vapour - liquid)}), q > 0 && q < 1 ? 1 : -1) << q;
    }
  }
  // Covers the first ten pairs and leaves out pt, in whose plane both phases fall on one line.
  for (std::size_t k = 0; k < 10; ++k) {
    const char* const pair = pair_definitions[k].name.data();
    orvalis_array x, y;
    selectsatline(pair, x, y, 2);
    // The 201 + 10 records give a liquid and a vapour point each. The outline starts with the
    // liquid at 300 K and ends with the vapour at 300 K.
    ASSERT_EQ(x.extent, 422);
    const support::ArrayView<double> xs(x), ys(y);
    EXPECT_EQ(xs[0], value_of(pair[0], toy::state(300, 0))) << pair;
    EXPECT_EQ(ys[421], value_of(pair[1], toy::state(300, 1))) << pair;
    EXPECT_FALSE(is_vaporphase(pair, {xs[0], ys[0]}, 2)) << pair;
    EXPECT_TRUE(is_vaporphase(pair, {xs[421], ys[421]}, 2)) << pair;
  }
  EXPECT_TRUE(is_vaporphase("vh", {1e9, -1e9}, 2)) << "the volume decides";
  EXPECT_EQ(phase("xy", {400, 6000}), -1);
  EXPECT_EQ(test::allocations_during([] { phase("ts", {400, 6000}); }), 0u);
}

TEST_F(Saturation, PressureAndTemperatureMeetOnlyTheLine) {
  // 495.25 K lies between the records at 495 and 495.5, so the line is met between its records as
  // well.
  EXPECT_EQ(phase("pt", {P_at(495.25), 495.25}), 0);
  EXPECT_EQ(phase("pt", {P_at(400), 399}), -1);
  EXPECT_TRUE(is_vaporphase("pt", {P_at(400) - 1, 400}, 2));
  EXPECT_FALSE(is_vaporphase("pt", {P_at(400) + 1, 400}, 2));
  EXPECT_TRUE(is_vaporphase("pt", {4e6, 500}, 2));
  // Outside the temperatures of the line there is no saturation pressure to compare with, and even
  // a pressure of 1 is not called vapour.
  EXPECT_FALSE(is_vaporphase("pt", {1, 501}, 2));
  EXPECT_FALSE(is_vaporphase("pt", {1, 299}, 2));
  // The quality alone decides: the P and T given here lie far below the line. Between 0 and 1 is
  // inside, 1 is on the edge and 1.2 is outside.
  EXPECT_THAT((std::array{phase("pq", {1, 0.5}), phase("tq", {1, 1}), phase("pq", {1, 1.2})}),
              testing::ElementsAre(1, 0, -1));
}

TEST(Polygon, NeedNotBeConvexForTheCrossingTest) {
  // A square with a notch cut from the top down to (2, 1). The point (2, 2) lies in the notch, and
  // (3, 2.5) lies exactly on the edge from (4, 4) to (2, 1).
  const double x[] = {0, 4, 4, 2, 0}, y[] = {0, 0, 4, 1, 4};
  const auto locate = [&](double px, double py) {
    int32_t inout = 9;
    pnpoly(px, py, x, y, 5, inout);
    return inout;
  };
  EXPECT_EQ(locate(0.5, 2), 1);
  EXPECT_EQ(locate(2, 0.5), 1);
  EXPECT_EQ(locate(2, 2), -1);
  EXPECT_EQ(locate(3, 2.5), 0);
  // Only the first three corners count here, which leaves the triangle below the diagonal.
  EXPECT_TRUE(inpolygon(x, y, 3, 3, 1));
  EXPECT_FALSE(inpolygon(x, y, 3, 1, 3));
}

TEST_F(Saturation, StatesAreInterpolatedFromEndToEnd) {
  for (const double T : {300.0, 345.6, 495.0, 499.9, 500.0}) {
    for (const double q : {0, 1}) {
      SaturatedState expected = toy::state(T, q);
      // The density is not among the outputs of calcsatvalues().
      expected.d = 0;
      for (const SaturatedState& o : {saturated("tq", {T, q}), saturated("pq", {P_at(T), q})}) {
        for (const auto field : saturated_fields) EXPECT_NEAR(o.*field, expected.*field, 1e-7) << T;
      }
    }
    for (const auto& [routine, value] : {std::pair{&tq2vs, T}, {&pq2vs, P_at(T)}}) {
      double v = 0, s = 0;
      routine(value, 0.75, v, s, errmsg.fresh(), errmsg.length);
      // In the toy fluid three parts of vapour to one of liquid have the critical volume and
      // entropy at each of these temperatures, so one pair of numbers serves them all.
      EXPECT_NEAR(v, toy::state(500, 0).v, 1e-9);
      EXPECT_NEAR(s, toy::state(500, 0).s, 1e-9);
    }
  }
  // calcsatvalues() answers only for the phases themselves; a quality of 0.3, or another pair,
  // leaves the outputs as they were.
  EXPECT_EQ(saturated("tq", {400, 0.3}).T, 0);
  EXPECT_EQ(saturated("pt", {P_at(400), 1}).T, 0);
  // Indices count from 1 and name the record at the upper end of the segment. 495 K is record 201
  // itself, and 495.1 K lies below record 202.
  EXPECT_EQ(index_tsat(495), 201);
  EXPECT_EQ(index_psat(P_at(495.1)), 202);
}

TEST_F(Saturation, AValueOutsideTheLineIsAnError) {
  sample(300, 400);  // ends at 495 K
  EXPECT_EQ(mixing(tq2vs, 299), prefix + "T out of range, T < Tmin...");
  EXPECT_EQ(mixing(pq2vs, P_at(299)), prefix + "P out of range, P < Pmin...");
  // 497 K is below the critical temperature but beyond the end of this line, and gets the same
  // text as 501 K.
  for (const double T : {497, 501}) {
    EXPECT_EQ(mixing(tq2vs, T), prefix + "T > Tcr while saturation conditions requested...");
    EXPECT_EQ(mixing(pq2vs, P_at(T)), prefix + "P > Pcr while saturation conditions requested...");
  }
  // NaN fails both limit comparisons, so it has to be caught as well.
  for (const double T : {299.0, 497.0, double{NAN}}) {
    EXPECT_NE(mixing(tq2vs, T), "No errors");
    EXPECT_EQ(index_tsat(T), 0);
    EXPECT_EQ(index_psat(P_at(T)), 0);
    EXPECT_EQ(saturated("tq", {T, 0}).h, undefined);
    EXPECT_EQ(sat_p(T, errmsg.fresh(), errmsg.length), undefined);
    EXPECT_FALSE(errmsg.ok());
  }
}

TEST_F(Saturation, ALineWithoutASegmentAnswersNothing) {
  // The sizes must fall: growing from 0 to 1 would add an empty record instead of keeping a
  // sampled one.
  for (const std::size_t size : {1, 0}) {
    current_table().saturation.sat.resize(size);
    EXPECT_EQ(mixing(tq2vs, 300), not_found);
    EXPECT_EQ(quality(2, 300, 6000), undefined);
    EXPECT_EQ(data("t", "h", "V", 300), undefined);
    EXPECT_EQ(phase("ts", {300, 6000}), -1);
    EXPECT_FALSE(is_vaporphase("pt", {1, 300}, 2));
  }
}

TEST_F(Saturation, RecordsThatTheHostRefusedAreNeverUsed) {
  // Leaves a gap at the start, in the middle and at the critical point. The line must be sampled
  // again for the rule to take effect.
  toy::refuses = [](double T) { return T < 310 || (T > 380 && T < 420) || T == 500; };
  EXPECT_EQ(sample_line(toy::fluid, 300, 600).first_failure.value().text(), "refused");
  sample(300, 600);
  // These have a refused record on at least one side: 379.99 lies between 379.95, which is good,
  // and 380.925, which was refused.
  for (const double T : {305.0, 310.0, 379.99, 400.0, 420.1, 499.9}) {
    EXPECT_EQ(mixing(tq2vs, T), not_found) << T;
    EXPECT_EQ(mixing(pq2vs, P_at(T)), not_found) << T;
    EXPECT_EQ(quality(1, T, 0), undefined) << T;
  }
  // Here both neighbours are good, even close to the gaps: 421 lies between 420.9 and 421.875.
  for (const double T : {311, 379, 421, 499}) {
    EXPECT_NEAR(saturated("pq", {P_at(T), 1}).T, T, 1e-9);
    EXPECT_NEAR(saturated("tq", {T, 0}).P, P_at(T), 1e-6);
  }
  EXPECT_EQ(data("t", "h", "L", 500), undefined);
}

TEST_F(Saturation, AnUndefinedPropertyIsNotBlendedIntoANumber) {
  current_table().saturation.sat.back().vapour.cp = undefined;
  // 499.9 K lies between the last two records and would blend the marker with a real number. 499.5
  // K is a record itself, so its neighbour must not spoil it.
  EXPECT_EQ(saturated("tq", {499.9, 1}).cp, undefined);
  EXPECT_EQ(saturated("tq", {499.5, 1}).cp, toy::state(499.5, 1).cp);
}

TEST_F(Saturation, QualityIsTheLeverRuleOrTheNearerPhase) {
  double liquid = 0, vapour = 0;
  calc_ssat_t(250, liquid, vapour);  // below the line
  EXPECT_NEAR(liquid, toy::state(250, 0).s, 1e-8);
  EXPECT_NEAR(vapour, toy::state(250, 1).s, 1e-8);

  calc_ssat_t(400, liquid, vapour);
  // Zone 2 uses the lever rule and does not limit the result to the range from 0 to 1.
  EXPECT_NEAR(quality(2, 400, liquid + 1.25 * (vapour - liquid)), 1.25, 1e-12);
  // Zone 1 takes the phase whose entropy is nearer, giving 0 or 1, and zone 3 answers 1 even for
  // an entropy below that of the liquid.
  EXPECT_EQ(quality(1, 400, liquid - 1), 0);
  EXPECT_EQ(quality(3, 500, liquid - 1), 1);
  EXPECT_EQ(quality(2, 500, liquid), undefined) << "the phases are one";
  EXPECT_EQ(quality(4, 400, liquid), undefined);

  // As in a fluid of large molecules, the critical entropy lies above that of the vapour.
  current_table().saturation.sat.back().vapour.s = vapour + 100;
  // Compared with the raised critical entropy this state would pass for liquid; the phases at 400
  // K have to decide.
  EXPECT_EQ(quality(1, 400, vapour + 1), 1);
}

TEST_F(Saturation, PressureAndTemperatureGiveEachOther) {
  for (const double T : {300.0, 345.6, 500.0}) {
    EXPECT_NEAR(sat_p(T, errmsg.fresh(), errmsg.length), P_at(T), 1e-6);
    EXPECT_NEAR(sat_t(P_at(T), errmsg.fresh(), errmsg.length), T, 1e-9);
    EXPECT_TRUE(errmsg.ok());
  }
  sat_p(299, errmsg.fresh(), errmsg.length);
  EXPECT_EQ(errmsg.text(), "Gridova: error Psat calculation, T out of range, T < Tmin...");
  sat_t(5e6, errmsg.fresh(), errmsg.length);
  EXPECT_EQ(
      errmsg.text(),
      "Gridova: error Tsat calculation, P > Pcr while saturation conditions are requested...");

  // The records are at 300, 300.975 and 301.95 K, so 301 K is below the third.
  EXPECT_EQ(idxsatpoint("t", 301, errmsg.fresh(), 1, errmsg.length), 3);
  // The specification x is read as a pressure.
  EXPECT_EQ(idxsatpoint("x", P_at(301), errmsg.fresh(), 1, errmsg.length), 3);
  // The first record has no segment below it, so its own temperature is not found.
  EXPECT_EQ(idxsatpoint("t", 300, errmsg.fresh(), 1, errmsg.length), 0);
  EXPECT_EQ(errmsg.text(), not_found);
}

TEST_F(Saturation, OnePropertyIsGivenByName) {
  for (const char* out : {"p", "v", "h", "s", "u"}) {
    EXPECT_NEAR(data("t", out, "L", 400), value_of(*out, toy::state(400, 0)), 1e-6);
    // A temperature slightly above the critical one still counts as critical: 500.04 is accepted,
    // while 500.06 fails below.
    EXPECT_EQ(data("t", out, "V", 500.04), value_of(*out, toy::state(500, 1)));
  }
  EXPECT_NEAR(data("p", "t", "V", P_at(400)), 400, 1e-9);
  EXPECT_NEAR(data("p", "h", "V", P_at(400)), toy::state(400, 1).h, 1e-9);

  // Names are case-sensitive, and the input property is not available as output.
  const struct {
    const char *in, *out, *state;
    double x;
    std::string text;
  } failures[] = {
      {"T", "h", "L", 400, "input spec \"T\" not supported..."},
      {"t", "h", "l", 400, "sat state \"l\" not supported..."},
      {"t", "t", "L", 400, "output spec \"t\" not supported..."},
      {"p", "c", "L", 4e6, "output spec \"c\" not supported..."},
      {"p", "h", "V", 1, "P out of range, P < Pmin..."},
      {"t", "h", "V", 500.06, "T > Tcr while saturation conditions requested..."},
  };
  for (const auto& failure : failures) {
    EXPECT_EQ(data(failure.in, failure.out, failure.state, failure.x), undefined);
    EXPECT_EQ(errmsg.text(), prefix + failure.text);
  }
}

}  // namespace
