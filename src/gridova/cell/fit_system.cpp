#include "gridova/cell/fit_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridova {
namespace {

constexpr double least_squares_rcond = 1e-8;
constexpr int max_order = order(Basis::bicubic);

using Powers = std::array<double, max_order>;
using Storage = std::array<double, lapack::max_rows * lapack::max_columns>;

/// t = (x - centre) / half_width
struct Scale {
  double centre = 0;
  double half_width = 1;

  /// The n-th derivatives by t of 1, t, t^2 and t^3.
  Powers powers(double x, int n) const {
    const double t = (x - centre) / half_width;
    Powers result{};
    double power = 1;
    for (int i = n; i < max_order; ++i, power *= t) result[i] = derivative_factor(i, n) * power;
    return result;
  }

  /// t^n as a polynomial in x.
  Powers expand(int n) const {
    Powers c{1};
    for (int k = 1; k <= n; ++k) {
      for (int i = k; i >= 0; --i) c[i] = ((i > 0 ? c[i - 1] : 0) - centre * c[i]) / half_width;
    }
    return c;
  }
};

/// Coordinates for a fit; by default the raw ones.
struct Frame {
  Scale x;
  Scale y;
};

Scale scale_of(Conditions conditions, double Point::*axis) {
  const auto [low, high] = std::minmax_element(
      conditions.begin(), conditions.end(),
      [&](const Condition& a, const Condition& b) { return a.at.*axis < b.at.*axis; });
  const double half_width = 0.5 * (high->at.*axis - low->at.*axis);
  return {low->at.*axis + half_width, half_width > 0 ? half_width : 1};
}

Frame frame_of(Conditions conditions) {
  return {scale_of(conditions, &Point::x), scale_of(conditions, &Point::y)};
}

/// The terms x^i y^j with i, j < m, up to a total degree.
struct Terms {
  int m;
  int max_degree;

  static Terms all(Basis basis) { return {order(basis), 2 * (order(basis) - 1)}; }

  /// Those of total degree below m, or of a lower degree if there are fewer conditions than terms.
  /// None if there are no conditions.
  static Terms low(Basis basis, std::size_t conditions) {
    Terms terms{order(basis), order(basis) - 1};
    while (terms.max_degree >= 0 && static_cast<std::size_t>(terms.count()) > conditions) {
      --terms.max_degree;
    }
    return terms;
  }

  int count() const {
    return for_each([](int, int, int) {});
  }

  /// Calls `action(place, i, j)` in the order of the coefficients, and returns their count.
  template <class Action>
  int for_each(Action action) const {
    int place = 0;
    for (int j = 0; j < m; ++j) {
      for (int i = 0; i < m && i + j <= max_degree; ++i) action(place++, i, j);
    }
    return place;
  }
};

lapack::Matrix fill(double* storage, Conditions conditions, Terms terms, const Frame& frame) {
  lapack::Matrix a{storage, static_cast<std::int32_t>(conditions.size()), 0};
  for (int row = 0; row < a.rows; ++row) {
    const Condition& condition = conditions[row];
    const Powers x = frame.x.powers(condition.at.x, condition.by_x);
    const Powers y = frame.y.powers(condition.at.y, condition.by_y);
    a.columns = terms.for_each([&](int column, int i, int j) { a(row, column) = x[i] * y[j]; });
  }
  return a;
}

/// LAPACK is only given numbers.
bool is_finite(lapack::Matrix a) {
  return std::all_of(a.elements, a.elements + a.rows * a.columns,
                     [](double x) { return std::isfinite(x); });
}

/// Turns derivatives into those by the scaled coordinates, and takes their mean off the values. If
/// the points cannot tell the constant from another term, that term then gets no share of it.
double centre_and_scale(Conditions conditions, const Frame& frame, double* values) {
  const auto is_value = [](const Condition& c) { return c.by_x + c.by_y == 0; };
  double mean = 0;
  for (std::size_t k = 0; k < conditions.size(); ++k)
    mean += is_value(conditions[k]) ? values[k] : 0;
  mean /= static_cast<double>(std::count_if(conditions.begin(), conditions.end(), is_value));
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    if (is_value(conditions[k])) values[k] -= mean;
    if (conditions[k].by_x > 0) values[k] *= frame.x.half_width;
    if (conditions[k].by_y > 0) values[k] *= frame.y.half_width;
  }
  return mean;
}

/// Adds the polynomial with these coefficients in a frame to one in the raw coordinates.
void add_expanded(Terms terms, const Frame& frame, const double* scaled, Coefficients& raw) {
  terms.for_each([&](int place, int i, int j) {
    const Powers x = frame.x.expand(i);
    const Powers y = frame.y.expand(j);
    for (int q = 0; q <= j; ++q) {
      for (int p = 0; p <= i; ++p) raw[p + terms.m * q] += scaled[place] * x[p] * y[q];
    }
  });
}

}  // namespace

bool is_regular(Basis basis, Conditions conditions, double min_rcond) {
  Storage storage;
  const auto a = fill(storage.data(), conditions, Terms::all(basis), frame_of(conditions));
  return is_finite(a) && lapack::reciprocal_condition(a) >= min_rcond;
}

std::int32_t factorise_raw(Basis basis, Conditions conditions, double* factors,
                           std::int32_t* pivots) {
  return lapack::factorise(fill(factors, conditions, Terms::all(basis), Frame{}), pivots);
}

bool fit_low_degree(Basis basis, Conditions conditions, lapack::Matrix values,
                    std::span<Coefficients> results) {
  const Terms terms = Terms::low(basis, conditions.size());
  if (terms.max_degree < 0) return false;
  const Frame frame = frame_of(conditions);
  Storage storage;
  const auto a = fill(storage.data(), conditions, terms, frame);
  for (int k = 0; k < values.columns; ++k) {
    results[k] = {centre_and_scale(conditions, frame, &values(0, k))};
  }
  if (!is_finite(a) || !is_finite(values)) {
    for (Coefficients& result : results) result[0] = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (lapack::least_squares(a, values, least_squares_rcond) != 0) return false;
  for (int k = 0; k < values.columns; ++k) add_expanded(terms, frame, &values(0, k), results[k]);
  return true;
}

}  // namespace gridova
