/*
 * Checks the fitting of cell polynomials by sampling a known polynomial at nodes, fitting it again
 * and comparing either the coefficients or the value at a point between the nodes. Lattices whose
 * rows are longer than the basis needs make the equations singular, and the fit must then still
 * reproduce data of low degree. The later tests turn to the routines beneath: the local bicubic
 * with its separate factorisation, the weighted mean and the LAPACK wrappers. Captured standard
 * output shows where LAPACK's messages appear and where they must not.
 */
#include "gridova/cell/fit.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <vector>

#include "common/allocations.hpp"
#include "common/output.hpp"
#include "gridova/cell/lapack.hpp"
#include "gridova/modules/intlib.hpp"
#include "gridova/settings.hpp"

namespace {

using namespace gridova;
using testing::DoubleNear;
using testing::Pointwise;

// None is zero, so a term that gets lost changes the result.
const Coefficients any{3, -1, 2, 0.5, 1, 4, -2, 0.25, -3, 1.5, 2, -1, 0.75, -0.5, 1, 2};

/// A lattice, row by row.
std::vector<Point> lattice(int columns, int count, Point origin = {}, Point step = {1, 1}) {
  std::vector<Point> points;
  for (int k = 0; k < count; ++k) {
    // With 2 columns, k = 3 gives row 1, column 1. The last row may stay incomplete: 3 nodes in 2
    // columns are three corners of a rectangle.
    const std::div_t place = std::div(k, columns);
    points.push_back({origin.x + step.x * place.rem, origin.y + step.y * place.quot});
  }
  return points;
}

// The intlib routines take one plain array per quantity, so the points are split up here, with
// equal indices belonging together.
struct Columns {
  std::vector<double> x, y, f, f_x, f_y, f_xy;

  Columns(const std::vector<Point>& points, Polynomial polynomial) {
    for (const Point& point : points) {
      const Derivatives at = derivatives_at(polynomial, point);
      x.push_back(point.x);
      y.push_back(point.y);
      f.push_back(at.f);
      f_x.push_back(at.f_x);
      f_y.push_back(at.f_y);
      f_xy.push_back(at.f_xy);
    }
  }
};

TEST(Fit, RegularNodesGiveThePolynomialBack) {
  const std::pair<Basis, decltype(&intlib::bilinear)> fits[] = {
      {Basis::bilinear, intlib::bilinear},
      {Basis::biquadratic, intlib::biquadratic},
      {Basis::bicubic, intlib::bicubic2}};
  for (const auto& [basis, fit] : fits) {
    const int m = order(basis);
    const Columns data(lattice(m, m * m), {basis, any});
    Coefficients c = any;  // what the basis does not use is kept
    // Only what the fit has to find is cleared. For the bilinear basis these are 4 coefficients,
    // and the comparison below also covers the 12 others.
    std::fill_n(c.begin(), m * m, 0);
    fit(data.x.data(), data.y.data(), data.f.data(), c.data());
    EXPECT_THAT(c, Pointwise(DoubleNear(1e-9), any)) << m;
  }

  // Four corners with f, f_x, f_y and f_xy give 16 conditions for the 16 coefficients. The unequal
  // steps reveal slopes scaled by the wrong side.
  const Columns data(lattice(2, 4, {1, -1}, {2, 0.5}), {Basis::bicubic, any});
  Coefficients c;
  intlib::bicubic1(data.x.data(), data.y.data(), data.f.data(), data.f_x.data(), data.f_y.data(),
                   data.f_xy.data(), c.data());
  EXPECT_THAT(c, Pointwise(DoubleNear(1e-9), any));
}

// Cells are small and far from the origin, as those of a table in (v, s).
constexpr Point origin{0.05, 1500};
constexpr Point step{0.002, 12};
constexpr Point inside{0.0514, 1505};

/// A polynomial of this total degree, with a large constant.
HermiteSample sample_of_degree(int degree, Point at) {
  // t is linear in x and y, so a power of it has that total degree. It is 1 at the origin, 2 one
  // step along x and 0.3 one step along y.
  const double t = 1 + (at.x - origin.x) / step.x - 0.7 * (at.y - origin.y) / step.y;
  const double t_x = 1 / step.x, t_y = -0.7 / step.y;
  // The n-th derivative of t^degree; the chain rule adds the factors t_x and t_y below. For degree
  // 1 and n = 2 the power is 1 / t, so t must not be 0 at a node.
  const auto power = [&](int n) { return derivative_factor(degree, n) * std::pow(t, degree - n); };
  return {at, 4e5 + power(0), power(1) * t_x, power(1) * t_y, power(2) * t_x * t_y};
}

std::vector<Sample> samples(int degree, const std::vector<Point>& points) {
  std::vector<Sample> result;
  for (const Point& point : points) result.push_back({point, sample_of_degree(degree, point).f});
  return result;
}

void expect_degree(int degree, Basis basis, const Coefficients& a) {
  EXPECT_NEAR(value_at({basis, a}, inside), sample_of_degree(degree, inside).f, 1e-6);
}

TEST(Fit, SingularNodesGiveTheTermsOfLowDegree) {
  for (const Basis basis : {Basis::bilinear, Basis::biquadratic, Basis::bicubic}) {
    const int m = order(basis);
    SCOPED_TRACE(m);
    // A row of m + 1 nodes says no more than one of m.
    const auto nodes = samples(m - 1, lattice(m + 1, m * m, origin, step));
    Coefficients a;
    EXPECT_EQ(test::allocations_during([&] { a = fit_values(basis, nodes).value(); }), 0u);
    expect_degree(m - 1, basis, a);
    // This term has degree m - 1 in x and in y, 2 (m - 1) in total. For m = 2 it is x y, which a
    // row of three nodes and a single one above cannot determine, so it is left out.
    EXPECT_EQ(a[m * m - 1], 0);
  }
}

TEST(Fit, SpareNodesOnlyCountWhenTheOthersAreSingular) {
  const auto corners = samples(1, lattice(2, 3, origin, step));
  const auto in_a_row = samples(1, lattice(4, 4, origin, step));
  expect_degree(1, Basis::bilinear, fit_values(Basis::bilinear, in_a_row, corners).value());

  // These values are of degree 2 and contradict the corners, which are of degree 1, so the
  // coefficients would differ if the spare nodes had any weight.
  const auto regular = samples(2, lattice(2, 4, origin, step));
  EXPECT_EQ(fit_values(Basis::bilinear, regular, corners), fit_values(Basis::bilinear, regular));
}

// Without cross derivatives, the values and slopes at three corners are 9 conditions for the 10
// terms of total degree 3: then the 6 of degree 2 are fitted, which they determine.
TEST(Fit, FewerConditionsThanTermsFitFewerTerms) {
  std::vector<HermiteSample> corners;
  for (const Point& point : lattice(2, 3, origin, step))
    corners.push_back(sample_of_degree(2, point));
  // NAN marks a cross derivative as unknown, and its condition is left out.
  for (HermiteSample& corner : corners) corner.f_xy = NAN;
  std::optional<Coefficients> a;
  EXPECT_EQ(test::stdout_of([&] { a = fit_corners(Basis::bicubic, corners); }), "");
  ASSERT_TRUE(a);
  expect_degree(2, Basis::bicubic, *a);
  for (const HermiteSample& corner : corners) {
    const Derivatives fitted = derivatives_at({Basis::bicubic, *a}, corner.at);
    // Multiplied by the step, a slope becomes the change across the cell, so one tolerance suits
    // both directions.
    EXPECT_NEAR(fitted.f_x * step.x, corner.f_x * step.x, 1e-6);
    EXPECT_NEAR(fitted.f_y * step.y, corner.f_y * step.y, 1e-6);
  }
  EXPECT_FALSE(fit_corners(Basis::bicubic, {}));
}

TEST(Fit, TheConstantDoesNotLeakIntoTermsThatTheNodesCannotTellFromIt) {
  // On two rows, y^2 is a constant too.
  std::vector<Sample> nodes;
  for (const Point& point : lattice(5, 9, origin, step)) nodes.push_back({point, 4e5});
  EXPECT_NEAR(value_at({Basis::biquadratic, fit_values(Basis::biquadratic, nodes).value()}, inside),
              4e5, 1e-6);
  // Nine times the same node determines the constant alone, and the other coefficients must be
  // exactly 0.
  nodes.assign(9, {inside, 4e5});
  EXPECT_EQ(fit_values(Basis::biquadratic, nodes), Coefficients{4e5});
}

TEST(Fit, HermiteDoesWithoutCrossDerivativesAndWithCoincidentNodes) {
  std::array<HermiteSample, 4> nodes;
  for (int k = 0; k < 4; ++k) nodes[k] = sample_of_degree(3, lattice(2, 4, origin, step)[k]);
  auto unknown = nodes;
  // Values and slopes at four corners leave 12 conditions, enough for the 10 terms of total degree
  // 3.
  for (HermiteSample& node : unknown) node.f_xy = NAN;
  expect_degree(3, Basis::bicubic, fit_hermite(unknown).value());

  // The copies must be taken before the next line overwrites two of the nodes. Afterwards only two
  // distinct nodes remain, and the spare ones have to supply the rest.
  const HermiteSample spare[] = {nodes[1], nodes[2], nodes[3]};
  nodes[1] = nodes[2] = nodes[0];
  expect_degree(3, Basis::bicubic, fit_hermite(nodes, spare).value());
}

TEST(Fit, DataThatAreNoNumbersGiveNoNumbers) {
  const std::vector<Sample> good = samples(1, lattice(2, 4, origin, step));
  auto bad_point = good, bad_value = good;
  bad_point[1].at.x = INFINITY;
  bad_value[1].f = NAN;
  const auto fit_both = [&] {
    // value() requires that a fit is returned: bad data show up as NAN coefficients, not as an
    // empty result.
    EXPECT_TRUE(std::isnan(fit_values(Basis::bilinear, bad_point).value()[0]));
    EXPECT_TRUE(std::isnan(fit_values(Basis::bilinear, bad_value).value()[0]));
  };
  EXPECT_EQ(test::stdout_of(fit_both), "");
}

TEST(LocalBicubic, OneFactorisationServesManyProperties) {
  for (const int columns : {4, 5}) {  // regular, singular
    const auto points = lattice(columns, 16, {0.05, 15}, step);
    const Columns data(points, {Basis::bicubic, any});
    double a[16 * 16];
    std::int32_t pivots[16];
    // The factorisation depends on the node positions only, so `a` and `pivots` serve both sets of
    // values below.
    intlib::bicubic_int_1(16, data.x.data(), data.y.data(), a, pivots);
    for (const int degree : {1, 3}) {
      std::vector<double> f;
      // At (0.053, 30) the bracket is 26.5 - 3 - 24 = -0.5, so 399999.5 is expected for degree 1
      // and 399999.875 for degree 3.
      const auto value = [&](Point p) { return 4e5 + std::pow(500 * p.x - p.y / 10 - 24, degree); };
      for (const Point& point : points) f.push_back(value(point));
      EXPECT_NEAR(intlib::bicubic_int_2(16, a, pivots, 0.053, 30, f.data()), value({0.053, 30}),
                  1e-5)
          << columns;
    }
    EXPECT_EQ(intlib::bicubic_int_2(9, a, pivots, 0, 0, data.f.data()), support::undefined);
  }
}

TEST(LocalBicubic, ReportsLapacksStatusOnlyWhenDebugging) {
  const std::array<Point, 16> coincident{};
  EXPECT_EQ(test::stdout_of([&] { prepare_bicubic(coincident); }), "");
  debug = ORVALIS_TRUE;
  // All points are (0, 0), so all equations are alike. Eliminating the first unknown leaves
  // nothing for the second pivot, hence info = 2.
  EXPECT_EQ(test::stdout_of([&] { prepare_bicubic(coincident); }),
            " DGETRF: Info on linear system solving, info =            2\n");
  debug = ORVALIS_FALSE;
}

TEST(Shepard, IsTheWeightedMean) {
  double weights[] = {1, 3, -3}, values[] = {2, 99, 4}, mean = 0;
  // The step of 2 passes over the 99: (1 * 2 + 3 * 4) / 4 = 3.5. The second call has the weights 3
  // and -3, whose sum of 0 allows no mean.
  intlib::shepard({weights, 2, 1}, {values, 2, 2}, mean);
  EXPECT_EQ(mean, 3.5);
  intlib::shepard({weights + 1, 2, 1}, {values, 2, 2}, mean);
  EXPECT_EQ(mean, support::undefined);
}

TEST(Lapack, AnIllegalArgumentIsPrintedAndDoesNotEndTheProcess) {
  std::int32_t status = 0;
  EXPECT_EQ(test::stdout_of([&] {
              status = lapack::factorise({nullptr, -1, 1}, nullptr);
            }),
            " ** On entry to DGETRF parameter number  1 had an illegal value\n");
  EXPECT_EQ(status, -1);

  // b must have room for the solution, also where a has fewer rows than columns.
  const std::array<double, 6> columns{1, 2, 3, 4, 5, 6};
  std::array<double, 6> a = columns;
  std::array<double, 3> b{1, 2, 0};
  EXPECT_EQ(test::stdout_of([&] {
              status = lapack::least_squares({a.data(), 2, 3}, {b.data(), 2, 1}, 1e-8);
            }),
            "");
  EXPECT_NE(status, 0);
  // The call above may have overwritten the matrix. It is stored by columns, so its rows are 1, 3,
  // 5 and 2, 4, 6, as the two checks below write them out.
  a = columns;
  EXPECT_EQ(lapack::least_squares({a.data(), 2, 3}, {b.data(), 3, 1}, 1e-8), 0);
  EXPECT_NEAR(1 * b[0] + 3 * b[1] + 5 * b[2], 1, 1e-12);
  EXPECT_NEAR(2 * b[0] + 4 * b[1] + 6 * b[2], 2, 1e-12);
}

}  // namespace
