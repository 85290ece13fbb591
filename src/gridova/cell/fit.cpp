/*
 * Turns node data into polynomial coefficients by treating each known value or derivative as one
 * linear condition on them. fit_values and fit_hermite first try to solve a square system exactly,
 * and go on to a least-squares fit of low degree if that system is not square or not regular;
 * fit_corners goes there at once. prepare_bicubic does the work that depends on the points alone,
 * and interpolate then applies its result to any set of values given in the same order as those
 * points.
 */
#include "gridova/cell/fit.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "gridova/cell/fit_system.hpp"
#include "gridova/settings.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

// The reciprocal condition from which a system counts as regular.
constexpr double regular_rcond = 1e-4;
// A looser limit for fit_values with the bicubic basis: a reciprocal condition of 1e-5 still
// counts as regular there, but sends fit_hermite to least squares.
constexpr double regular_rcond_of_16_values = 1e-6;

constexpr std::size_t max_unknowns = coefficient_count(Basis::bicubic);

class ConditionList {
 public:
  void add(std::span<const Sample> samples) {
    for (const Sample& sample : samples) add({sample.at, 0, 0, sample.f});
  }

  void add(std::span<const HermiteSample> samples) {
    for (const HermiteSample& sample : samples) add({sample.at, 0, 0, sample.f});
    for (const HermiteSample& sample : samples) add({sample.at, 1, 0, sample.f_x});
    for (const HermiteSample& sample : samples) add({sample.at, 0, 1, sample.f_y});
    for (const HermiteSample& sample : samples) {
      // An unknown cross derivative adds no condition. Four nodes with one unknown give 15
      // conditions for 16 coefficients, so fit_exactly finds the system not regular and least
      // squares takes over.
      if (std::isfinite(sample.f_xy)) add({sample.at, 1, 1, sample.f_xy});
    }
  }

  // Nothing checks the capacity here, so callers must stay within lapack::max_rows. Four Hermite
  // nodes and three spare ones need up to 7 * 4 = 28 rows.
  void add(const Condition& condition) { conditions_[count_++] = condition; }

  operator Conditions() const { return {conditions_.data(), count_}; }

 private:
  std::array<Condition, lapack::max_rows> conditions_;
  std::size_t count_ = 0;
};

void copy_values(Conditions conditions, double* values) {
  for (const Condition& condition : conditions) *values++ = condition.value;
}

/// What a fit through exactly as many conditions as coefficients comes to.
struct ExactFit {
  // After not_regular, fit goes on to least squares; after failed it gives up. The coefficients
  // count only when solved.
  enum class Outcome { solved, not_regular, failed };
  Outcome outcome;
  Coefficients a;
};

ExactFit fit_exactly(Basis basis, Conditions conditions, double min_rcond) {
  using enum ExactFit::Outcome;
  const std::size_t unknowns = coefficient_count(basis);
  if (conditions.size() != unknowns || !is_regular(basis, conditions, min_rcond)) {
    return {not_regular, {}};
  }
  std::array<double, max_unknowns * max_unknowns> factors;
  std::array<std::int32_t, max_unknowns> pivots;
  if (factorise_raw(basis, conditions, factors.data(), pivots.data()) != 0)
    return {not_regular, {}};
  // Holds the right-hand side first and the solution afterwards. A basis with fewer than 16
  // coefficients leaves the rest at zero.
  Coefficients result{};
  copy_values(conditions, result.data());
  const auto order = static_cast<std::int32_t>(unknowns);
  if (lapack::solve(order, factors.data(), pivots.data(), result.data()) != 0) return {failed, {}};
  return {solved, result};
}

std::optional<Coefficients> fit_roughly(Basis basis, Conditions conditions) {
  std::array<double, lapack::max_rows> values;
  copy_values(conditions, values.data());
  Coefficients result;
  const lapack::Matrix column{values.data(), static_cast<std::int32_t>(conditions.size()), 1};
  if (!fit_low_degree(basis, conditions, column, {&result, 1})) return std::nullopt;
  return result;
}

template <class AnySample>
std::optional<Coefficients> fit(Basis basis, std::span<const AnySample> nodes,
                                std::span<const AnySample> spare, double min_rcond) {
  ConditionList conditions;
  conditions.add(nodes);
  const ExactFit exact = fit_exactly(basis, conditions, min_rcond);
  if (exact.outcome == ExactFit::Outcome::solved) return exact.a;
  if (exact.outcome == ExactFit::Outcome::failed) return std::nullopt;
  conditions.add(spare.first(std::min(spare.size(), max_spare_samples)));
  return fit_roughly(basis, conditions);
}

/// A fit is linear in its values: column k of the map is the fit to 1 at point k and 0 elsewhere.
std::optional<LocalBicubic> least_squares_map(Conditions conditions) {
  constexpr std::int32_t size = LocalBicubic::size;
  // The pivots stay 0, which tells interpolate that the matrix is a map. LU pivots from LAPACK
  // count from 1, so the two cannot be confused.
  LocalBicubic bicubic{};
  const lapack::Matrix identity{bicubic.matrix.data(), size, size};
  for (int k = 0; k < size; ++k) identity(k, k) = 1;
  std::array<Coefficients, size> columns;
  if (!fit_low_degree(Basis::bicubic, conditions, identity, columns)) return std::nullopt;
  // The matrix held the identity as input until here, so the columns are collected apart and
  // copied over it only after the fit.
  auto next = bicubic.matrix.begin();
  for (const Coefficients& column : columns) next = std::copy(column.begin(), column.end(), next);
  return bicubic;
}

/// Only differences go through the map, whose large entries cancel.
Coefficients apply_map(const LocalBicubic& bicubic, std::span<const double> values) {
  // A fit with a constant term reproduces a constant, so taking values[0] off and adding it to
  // a[0] leaves the polynomial the same. Sixteen values of 5 give differences of 0 and a[0] = 5.
  Coefficients a{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double difference = values[k] - values[0];
    for (std::size_t i = 0; i < a.size(); ++i)
      a[i] += bicubic.matrix[i + k * a.size()] * difference;
  }
  a[0] += values[0];
  return a;
}

void diagnose(std::string_view routine, std::int32_t status) {
  if (status == 0 || !debugging()) return;
  support::write_record(stdout, routine, ": Info on linear system solving, info = ", status);
}

}  // namespace

std::optional<Coefficients> fit_values(Basis basis, std::span<const Sample> nodes,
                                       std::span<const Sample> spare) {
  return fit(basis, nodes, spare,
             basis == Basis::bicubic ? regular_rcond_of_16_values : regular_rcond);
}

std::optional<Coefficients> fit_hermite(std::span<const HermiteSample, 4> nodes,
                                        std::span<const HermiteSample> spare) {
  // The sample type is spelled out because it cannot be deduced from a span of fixed extent.
  return fit<HermiteSample>(Basis::bicubic, nodes, spare, regular_rcond);
}

std::optional<Coefficients> fit_corners(Basis basis, std::span<const HermiteSample> corners) {
  ConditionList conditions;
  conditions.add(corners);
  return fit_roughly(basis, conditions);
}

std::optional<LocalBicubic> prepare_bicubic(std::span<const Point, LocalBicubic::size> points) {
  ConditionList conditions;
  // The values are placeholders, as the matrix depends only on the points.
  for (const Point& point : points) conditions.add({point, 0, 0, 0});
  LocalBicubic bicubic;
  const std::int32_t status =
      factorise_raw(Basis::bicubic, conditions, bicubic.matrix.data(), bicubic.pivots.data());
  diagnose("DGETRF", status);
  if (status == 0 && is_regular(Basis::bicubic, conditions, regular_rcond)) return bicubic;
  return least_squares_map(conditions);
}

double interpolate(const LocalBicubic& bicubic, std::span<const double, LocalBicubic::size> values,
                   Point at) {
  if (bicubic.pivots[0] == 0) return value_at({Basis::bicubic, apply_map(bicubic, values)}, at);
  Coefficients a;
  // The values go in as the right-hand side and are overwritten by the coefficients.
  std::copy(values.begin(), values.end(), a.begin());
  const std::int32_t status =
      lapack::solve(LocalBicubic::size, bicubic.matrix.data(), bicubic.pivots.data(), a.data());
  diagnose("DGETRS", status);
  return status == 0 ? value_at({Basis::bicubic, a}, at) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace gridova
