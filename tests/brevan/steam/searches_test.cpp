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

}  // namespace
}  // namespace steam_test
