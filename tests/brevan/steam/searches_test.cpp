#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "brevan/steam/calls.hpp"

namespace steam_test {
namespace {

using Searches = Steam;

using testing::ElementsAre;

std::vector<double> trials;

double traced_square(double x) {
  trials.push_back(x);
  return x * x;
}

double of_first(const double* x, const double* c) { return *c * traced_square(*x); }
double of_second(const double* c, const double* x) { return of_first(x, c); }
double with_tolerance(const double* x, const double* c, const double*) { return of_first(x, c); }

/// Solves x^2 = y.
struct Search {
  double y, a, b, eps;
  const double c = 1;

  double i1() { return trials.clear(), pws_i1_(of_second, &c, &y, &a, &b, &eps); }
  double i2() { return trials.clear(), pws_i2_(of_first, &c, &y, &a, &b, &eps); }
  double i3() { return trials.clear(), pws_i3_(with_tolerance, &c, &y, &a, &b, &eps); }
};

std::string warning(const std::string& code) {
  return " *** VUDEZE-WARNING: Maximum number of iterations exceeded (code: " + code + ") ***\n";
}

TEST_F(Searches, AlternateSecantPointAndBisectionAndLeaveTheirBracket) {
  for (const auto run : {&Search::i1, &Search::i2, &Search::i3}) {
    Search search = {.y = 4, .a = 0, .b = 4, .eps = 1e-10};
    EXPECT_NEAR((search.*run)(), 2, 1e-9);
    trials.resize(5);
    EXPECT_THAT(trials, ElementsAre(0, 4, 1, 2.5, testing::DoubleEq(13.0 / 7)));
    EXPECT_NEAR(search.a, 2, 0.01);
    EXPECT_NEAR(search.b, 2, 0.1);
  }
}

TEST_F(Searches, OnlyI2AcceptsAStartValueAtItsTolerance) {
  const Search at_tolerance = {.y = 8, .a = 3, .b = 0, .eps = 0.125};
  EXPECT_EQ(Search(at_tolerance).i2(), 3);
  EXPECT_NE(Search(at_tolerance).i1(), 3);
  EXPECT_NE(Search(at_tolerance).i3(), 3);
}

TEST_F(Searches, I2TakesPlainSecantStepsWithoutAChangeOfSign) {
  EXPECT_NEAR((Search{.y = 4, .a = 3, .b = 5, .eps = 1e-10}.i2()), 2, 1e-9);
  trials.resize(6);
  EXPECT_THAT(trials, ElementsAre(3, 5, 3, 2.375, 2.375, testing::DoubleEq(89.0 / 43)));
}

TEST_F(Searches, EndAfterFortyPasses) {
  const Search rootless = {.y = -1, .a = 1, .b = 3, .eps = 0};
  EXPECT_EQ(lines_of([&] { EXPECT_EQ(Search(rootless).i1(), 0); }), warning("PWS_I1"));
  EXPECT_EQ(trials.size(), 82);
  EXPECT_EQ(lines_of([&] {
              const double x = Search(rootless).i3();
              EXPECT_EQ(x, trials.at(80));
            }),
            "");
  Search exacting = {.y = 2, .a = 0, .b = 1e30, .eps = 0};
  const double x = exacting.i2();
  EXPECT_EQ(x, (exacting.a + exacting.b) / 2);
  EXPECT_EQ(pwserr_.nerr, 0);
}

TEST_F(Searches, IdFindsVolumeAndTemperature) {
  const double P = call(pws_a3_, 0.005, 400), h = call(pws_d3_, 0.005, 400);
  for (const double eps : {1e-8, 0.0}) {
    double Va = 0.002, Vb = 0.008, Ta = 410, Tb = 390;
    EXPECT_EQ(lines_of([&] { pws_id_(pws_d3_, &h, pws_a3_, &P, &Va, &Vb, &Ta, &Tb, &eps); }),
              eps > 0 ? "" : warning("PWS_ID"));
    if (eps > 0) {
      EXPECT_THAT(Va, Within(1e-7, 0.005));
      EXPECT_THAT(Ta, Within(1e-7, 400));
      EXPECT_EQ(Va, Vb);
      EXPECT_EQ(Ta, Tb);
    }
  }
}

/// What a search leaves: its result, the blocks of region 2 and of the state prepared last, and
/// its reports.
struct Outcome {
  double P;
  std::vector<std::uint64_t> blocks;  ///< bit for bit, NaN included
  std::string lines;

  bool operator==(const Outcome&) const = default;
};

template <class Search>
Outcome outcome_of(Search search) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  comt2_(&none, &none);
  comt3_(&none, &none);
  Outcome outcome;
  outcome.lines = lines_of([&] { outcome.P = search(); });
  const auto keep = [&](const auto& block) {
    for (const double value : block) outcome.blocks.push_back(std::bit_cast<std::uint64_t>(value));
  };
  keep(pws_s2_), keep(pws_s3_), keep(pws_cu_);
  return outcome;
}

// (T, s) works out the points of each pass of its search in region 2 side by side. Each answer,
// each block it leaves and each report must be those of the same search by pws_i2 on pws_e2.
TEST_F(Searches, OfTheEntropyOnAnIsothermOfRegion2TakeTheStepsOfI2) {
  struct Case {
    double T, P;  ///< °C, bar: the state whose entropy is given
  };
  const Case cases[] = {{400, 100}, {450, 1},   {500, 0.01}, {589, 300},   {600, 150},
                        {650, 0.5}, {700, 999}, {850, 10},   {1000, 0.007}};
  for (const Case& c : cases) {
    double s = 0;
    lines_of([&] { s = call(pws_e2_, c.P, c.T); });  // reported above 800 °C
    const double eps = 1e-8;
    const Outcome by_ts = outcome_of([&] {
      double first = c.T, second = s;
      EXPECT_EQ(pwsrts_(&first, &second, &eps), PWS_VAPOUR);
      return first;
    });
    const Outcome by_i2 = outcome_of([&] {
      // Above 590 °C the search starts from the highest pressure, else from the boundary to region
      // 3, whose entropy decides the region first.
      double a = c.T > 590 ? pws_lc_[13] : boundary_pressure(c.T), b = pws_lc_[12];
      if (c.T <= 590) call(pws_e2_, a, c.T);
      const double P = pws_i2_(pws_e2_, &c.T, &s, &a, &b, &eps);
      call(pws_e2_, P, c.T);  // (T, s) checks its result
      return P;
    });
    EXPECT_EQ(by_ts, by_i2) << c.T << " °C, " << c.P << " bar";
    EXPECT_THAT(by_ts.P, Within(1e-6, c.P)) << c.T << " °C";
  }
}

// (T, v) finds the saturated volumes of region 3 by searches that work out their points side by
// side too. The quality and each block and report must be those of the same searches by pws_i2 on
// pws_a3.
TEST_F(Searches, OfThePressureOnAnIsothermOfRegion3TakeTheStepsOfI2) {
  for (const double T : {350.5, 360.0, 370.0, 374.0}) {
    const double eps = 1e-8, Ps = call(pws_pt_, T), v = pws_lc_[3];  // the critical volume
    const Outcome by_tv = outcome_of([&] {
      double first = T, second = v;
      EXPECT_EQ(pwsrtv_(&first, &second, &eps), PWS_DENSE_WET);
      return first;
    });
    const Outcome by_i2 = outcome_of([&] {
      call(pws_pt_, T);
      double a = std::min(6e-5 * T - 0.01899, 0.00317), b = 0.00174;
      const double liquid = pws_i2_(pws_a3_, &T, &Ps, &a, &b, &eps);
      a = std::max(0.08611 - 0.000222 * T, 0.00317 + 0.0005 * std::sqrt(374.15 - T));
      b = pws_lc_[17];
      const double vapour = pws_i2_(pws_a3_, &T, &Ps, &a, &b, &eps);
      return (v - liquid) / (vapour - liquid);
    });
    EXPECT_EQ(by_tv, by_i2) << T << " °C";
  }
}

}  // namespace
}  // namespace steam_test
