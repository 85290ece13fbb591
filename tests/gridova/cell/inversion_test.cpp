/*
 * Checks the properties that calctmdprops derives from a cell's polynomial u(v, s) against a gas
 * whose properties have closed formulas. Cell samples the gas around a centre, fits the polynomial
 * and keeps the outputs of its latest ask. For pairs other than vs, the routine must first find v
 * or s or both by iteration from a start value, which a failure leaves changed. The last tests
 * replace the coefficients by hand, to force failures whose outcome can be worked out on paper.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/allocations.hpp"
#include "common/output.hpp"
#include "gridova/cell/fit.hpp"
#include "gridova/cell/method.hpp"
#include "gridova/error_text.hpp"
#include "gridova/modules/tplib.hpp"
#include "gridova/settings.hpp"

namespace {

using namespace gridova;
using namespace gridova::tplib;

/// A van der Waals gas with a constant cv, much like carbon dioxide.
struct Gas {
  static constexpr double R = 189, cv = 700, a = 188, b = 1e-3;
  double v, s;

  // Follows from constant cv, with T = 350 at s = 0 and v - b = 0.01. It makes u(v, s) consistent:
  // du/ds at constant v is T, and du/dv at constant s is -P.
  double T() const { return 350 * std::exp(s / cv) * std::pow((v - b) / 0.01, -R / cv); }
  double P() const { return R * T() / (v - b) - a / (v * v); }
  double u() const { return cv * T() - a / v; }
  double h() const { return u() + P() * v; }
  double dP_dT() const { return R / (v - b); }
  double dP_dv() const { return -R * T() / ((v - b) * (v - b)) + 2 * a / (v * v * v); }
  double cp() const { return cv - T() * dP_dT() * dP_dT() / dP_dv(); }
  // dP_dv is taken at constant T and must be negative, as in a stable gas; otherwise the root has
  // no real value.
  double c() const { return v * std::sqrt(-cp() / cv * dP_dv()); }
  double dT_dv_at_u() const { return -a / (cv * v * v); }

  double value(char letter) const {
    // The letters and the array must keep the same order: 'h' is found at index 3, where h()
    // stands. A letter that is not in the string would index far outside the array.
    return std::array{P(), T(), v, h(), s, u()}[std::string_view("ptvhsu").find(letter)];
  }
};

constexpr const char* pairs[] = {"vs", "ps", "ts", "hs", "vh", "vu", "pv", "tv", "ph", "pu", "pt"};

/// A cell 2 % wide in v and 10 J/(kg K) in s.
struct Cell {
  Coefficients a;
  Point centre;
  test::ErrorText errmsg;
  // Each ask overwrites these, so a test that needs earlier results must copy them or the whole
  // cell first.
  double T, P, v, u, h, s, c, cv, cp, xd_e[3], xe_d[3], d2e_vs[4];

  Cell(const char* method_name, Point centre) : centre(centre) {
    // The method is a shared setting, not part of the cell: after a second Cell is made, the first
    // is also evaluated by the second's method.
    current_settings().intpol_method = method_name;
    const Method method = parse_method(method_name).value();
    // bicubic1 needs only the four corners, as it also uses their slopes. The other methods fit
    // values alone, on m by m nodes.
    const int m = method == Method::bicubic1 ? 2 : order(energy_basis(method));
    std::vector<Sample> values;
    std::vector<HermiteSample> slopes;
    for (int k = 0; k < m * m; ++k) {
      const std::div_t place = std::div(k, m);
      // The nodes run from 0.99 to 1.01 times the centre's v and from 5 below to 5 above its s.
      // For m = 3 the middle node is the centre itself.
      const Gas gas{centre.x * (0.99 + 0.02 * place.rem / (m - 1)),
                    centre.y - 5 + 10.0 * place.quot / (m - 1)};
      values.push_back({{gas.v, gas.s}, gas.u()});
      // The slopes of u are -P along v and T along s; the cross derivative is that of T along v at
      // constant s.
      slopes.push_back(
          {{gas.v, gas.s}, gas.u(), -gas.P(), gas.T(), -gas.T() * gas.dP_dT() / gas.cv});
    }
    a = (method == Method::bicubic1 ? fit_hermite(std::span(slopes).first<4>())
                                    : fit_values(energy_basis(method), values))
            .value();
  }

  orvalis_array coefficients() { return {a.data(), 16, 1}; }

  /// Returns the start values as the call leaves them.
  Point ask(const char* pair, Point values) {
    // A copy goes in, because the search moves its start values. `centre` stays, so each request
    // starts from the same point.
    Point start = centre;
    calctmdprops(pair, values, start, coefficients(), T, P, v, u, h, s, c, cv, cp, xd_e, xe_d,
                 d2e_vs, errmsg.fresh(), 2, errmsg.length);
    return start;
  }

  Point ask(const char* pair, Gas gas) {
    return ask(pair, Point{gas.value(pair[0]), gas.value(pair[1])});
  }
};

// The tolerance is relative, so the expected value must not be 0. Entropy can be 0 and is
// therefore compared by difference.
MATCHER_P2(IsWithin, tolerance, expected, "") { return std::abs(arg / expected - 1) <= tolerance; }

TEST(Cell, GivesTheGasBackByEveryPair) {
  // The tolerances of the first and of the second derivatives of u.
  const struct {
    const char* method;
    double first, second;
  } methods[] = {{"bicubic1", 2e-6, 2e-4}, {"bicubic2", 2e-6, 2e-4}, {"biquadratic", 3e-4, 3e-2}};
  for (const auto& [method, first, second] : methods) {
    for (const Gas gas : {Gas{0.01004, 103}, Gas{0.00996, 0}, Gas{0.2, 700}, Gas{0.004, -200}}) {
      // The centre is set off from the state, so that the search has to move before it finds the
      // answer.
      Cell cell(method, {gas.v * 1.004, gas.s - 2});
      for (const char* pair : pairs) {
        SCOPED_TRACE(testing::Message() << method << " " << pair << " s = " << gas.s);
        EXPECT_EQ(test::allocations_during([&] { cell.ask(pair, gas); }), 0u);
        ASSERT_EQ(cell.errmsg.text(), "No errors");
        EXPECT_THAT(cell.T, IsWithin(first, gas.T()));
        EXPECT_THAT(cell.P, IsWithin(first, gas.P()));
        EXPECT_THAT(cell.v, IsWithin(first, gas.v));
        EXPECT_THAT(cell.u, IsWithin(first, gas.u()));
        EXPECT_THAT(cell.h, IsWithin(first, gas.h()));
        EXPECT_NEAR(cell.s, gas.s, first * gas.cv);
        EXPECT_THAT(cell.c, IsWithin(second, gas.c()));
        EXPECT_THAT(cell.cv, IsWithin(second, gas.cv));
        EXPECT_THAT(cell.cp, IsWithin(second, gas.cp()));
      }
    }
  }
}

TEST(Cell, GivesTheDerivativesAtConstantEnergyAndVolume) {
  const Gas gas{0.01, 100};
  Cell cell("bicubic1", {gas.v, gas.s});
  cell.ask("vs", gas);
  // Density is 1 / v, so a derivative by v becomes one by density through the factor -v^2.
  const double dv_drho = -gas.v * gas.v;
  const auto near = [](double expected) { return IsWithin(1e-3, expected); };
  // At constant u, in order: P by density, s by density and T by volume. The next array holds P, s
  // and T by u at constant volume.
  EXPECT_THAT(cell.xd_e,
              testing::ElementsAre(near((gas.dP_dv() + gas.dP_dT() * gas.dT_dv_at_u()) * dv_drho),
                                   near(gas.P() / gas.T() * dv_drho), near(gas.dT_dv_at_u())));
  EXPECT_THAT(cell.xe_d, testing::ElementsAre(near(gas.dP_dT() / gas.cv), near(1 / gas.T()),
                                              near(1 / gas.cv)));

  const double step = 1e-5;
  const auto P_at = [&](double dv) { return Gas{gas.v + dv, gas.s}.P(); };
  // The second derivatives of u by s, by v and by both, then the third by v. As P is -du/dv, the
  // last is minus the second derivative of P, taken here as a central difference at constant s.
  EXPECT_THAT(cell.d2e_vs,
              testing::ElementsAre(near(gas.T() / gas.cv), near(std::pow(gas.c() / gas.v, 2)),
                                   near(-gas.T() * gas.dP_dT() / gas.cv),
                                   near((2 * P_at(0) - P_at(step) - P_at(-step)) / (step * step))));

  std::array<double, 13> o;
  calctmdprops_new("vs", {gas.v, gas.s}, cell.centre, cell.coefficients(), o[0], o[1], o[2], o[3],
                   o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12], cell.errmsg.fresh(), 2,
                   cell.errmsg.length);
  // The newer routine returns cv, cp, c where the other has c, cv, cp, and swaps the first two
  // second derivatives. The values themselves must be identical.
  EXPECT_EQ(o, (std::array{cell.T, cell.P, cell.v, cell.u, cell.h, cell.s, cell.cv, cell.cp, cell.c,
                           cell.d2e_vs[1], cell.d2e_vs[0], cell.d2e_vs[2], cell.d2e_vs[3]}));
}

TEST(Cell, EachInversionIsARoutineOfItsOwn) {
  const Gas gas{0.01004, 103};
  Cell cell("bicubic1", {0.01, 100});
  const std::pair<const char*, OneUnknown*> one[] = {{"ps", ps2vs}, {"ts", ts2vs}, {"hs", hs2vs},
                                                     {"vh", vh2vs}, {"vu", vu2vs}, {"pv", pv2vs},
                                                     {"tv", tv2vs}};
  for (const auto& [pair, inversion] : one) {
    cell.ask(pair, gas);
    // If s is given, v is sought, and otherwise s: "ts" finds v, "tv" finds s. The start must
    // equal the cell's centre, from which ask begins too, or the results would not agree to the
    // last bit.
    const bool finds_v = pair[1] == 's';
    double start = finds_v ? 0.01 : 100, found = 0;
    inversion(3, cell.coefficients(), start, gas.value(pair[0]), gas.value(pair[1]), found,
              cell.errmsg.fresh(), cell.errmsg.length);
    EXPECT_EQ(found, finds_v ? cell.v : cell.s) << pair;
  }
  const std::pair<const char*, TwoUnknowns*> two[] = {{"ph", ph2vs}, {"pu", pu2vs}, {"pt", pt2vs}};
  for (const auto& [pair, inversion] : two) {
    cell.ask(pair, gas);
    Point found;
    inversion(3, cell.coefficients(), cell.centre, gas.P(), gas.value(pair[1]), found.x, found.y,
              cell.errmsg.fresh(), cell.errmsg.length);
    EXPECT_EQ(found.x, cell.v) << pair;
    EXPECT_EQ(found.y, cell.s) << pair;
  }
}

TEST(Cell, ConvergesWhereTheEntropyIsZero) {
  Cell cell("bicubic1", {0.01, 2});
  for (int i = 0; i < 50; ++i) {
    const double v = 0.00995 + 2e-6 * i;
    cell.ask("vs", Point{v, 0});
    // The requests below overwrite the properties in `cell`, so the targets are read from a copy.
    const Cell exact = cell;
    for (const auto& [pair, values] : {std::pair{"tv", Point{exact.T, v}},
                                       {"vh", {v, exact.h}},
                                       {"ph", {exact.P, exact.h}},
                                       {"pt", {exact.P, exact.T}}}) {
      cell.ask(pair, values);
      ASSERT_EQ(cell.errmsg.text(), "No errors");
      // With s = 0 as the solution, a step measured relative to s alone would have nothing to be
      // compared with.
      EXPECT_NEAR(cell.s, 0, 1e-6);
    }
  }
}

TEST(Cell, ABilinearOneHasNoCurvatureForFourOfThePairs) {
  const Gas gas{0.01004, 103};
  Cell cell("bilinear", {0.01, 100});
  std::string failing;
  for (const char* pair : pairs) {
    cell.ask(pair, gas);
    if (!cell.errmsg.ok()) failing += pair + std::string(" ");
  }
  // Both pure second derivatives of a bilinear u are 0. Then P does not change with v nor T with
  // s, which stops ps and tv; h at constant s is also independent of v, and P and h both depend on
  // s alone. For pt the mixed derivative is enough.
  EXPECT_EQ(failing, "ps hs tv ph ");
  EXPECT_EQ(cell.cv, INFINITY);
  EXPECT_EQ(cell.c, 0);
}

TEST(Cell, FailsAfterTwoAttemptsWithTheLastStep) {
  // No P is negative where u = -v^3 / 3 + s^2 / 2, and Newton's steps wander for ever.
  Cell cell("bicubic1", {0.3, 2});
  cell.a = {0, 0, 0, -1.0 / 3, 0, 0, 0, 0, 0.5};
  const auto failure = [&](TwoUnknowns* inversion) {
    Point start{0.3, 2}, found;
    inversion(3, cell.coefficients(), start, -1, 5, found.x, found.y, cell.errmsg.fresh(),
              cell.errmsg.length);
    // Each of the two failed attempts shrinks the start by 5 %: 0.3 becomes 0.285, then 0.27075.
    EXPECT_DOUBLE_EQ(start.x, 0.3 * 0.95 * 0.95);
    EXPECT_DOUBLE_EQ(start.y, 2 * 0.95 * 0.95);
    return cell.errmsg.text();
  };
  // Here T is s itself, so the search meets T = 5 at once and the second error is 0, while the
  // first never settles.
  EXPECT_THAT(failure(pt2vs), testing::MatchesRegex("Gridova: converg. failure in -PT- calc., "
                                                    "err1 = .{12} err2 =  [ -]0.00000000"));
  double start = 0.3, v = 0;
  ps2vs(3, cell.coefficients(), start, -1, 2, v, cell.errmsg.fresh(), cell.errmsg.length);
  EXPECT_THAT(
      cell.errmsg.text(),
      testing::MatchesRegex("Gridova: convergence failure in -Ps- calculation, err = .{12}"));
  EXPECT_DOUBLE_EQ(start, 0.3 * 0.95 * 0.95);
}

TEST(Cell, RefusesAnUnstableStateAnUnknownPairAndAnUnknownMethod) {
  Cell cell("biquadratic", {1, 1});
  // This is u = -2 v^2 + s^2, so P = 4 v and T = 2 s. P = 12 and T = 4 give v = 3 and s = 2, with
  // a second derivative by v of -4.
  cell.a = {0, 0, -2, 0, 0, 0, 1};
  const std::string unstable = "Gridova: negative value of d2udv2 in 'pt' calculation...";
  EXPECT_EQ(test::stdout_of([&] { cell.ask("pt", Point{12, 4}); }), "");
  EXPECT_EQ(cell.errmsg.text(), unstable);
  // The magnitude of the negative derivative is used: 3 * sqrt(4) = 6.
  EXPECT_EQ(cell.c, 6);
  debug = ORVALIS_TRUE;
  EXPECT_EQ(test::stdout_of([&] { cell.ask("pt", Point{12, 4}); }), " " + unstable + "\n");
  // The flag is shared by the whole process, so it is put back for the tests that follow.
  debug = ORVALIS_FALSE;

  cell.ask("pq", Point{1, 1});
  EXPECT_EQ(cell.errmsg.text(), " Gridova: Input specification pq not supported....");
  // Method names are compared with their case: "bicubic1" is known, "Bicubic1" is not.
  current_settings().intpol_method = "Bicubic1";
  cell.ask("vs", Point{1, 1});
  EXPECT_EQ(cell.errmsg.text(), " Gridova: Interpolation method not supported Bicubic1");
}

}  // namespace
