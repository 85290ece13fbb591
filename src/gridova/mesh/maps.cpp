/*
 * Converts node values to the unit interval and back, driven by one table that ties each variable
 * to its field in a node and its slot in a list. The ranges come first, gathered from physical
 * values over all zones; `require_usable` then has to accept them before anything is divided by
 * their widths. P and v enter the ranges as logarithms, so they are converted on the way in and
 * out of the unit square.
 */
#include "gridova/mesh/maps.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "gridova/failure.hpp"

namespace gridova {
namespace {

// The extremes start reversed. A variable with no finite value keeps a negative width, which
// `require_usable` refuses if it belongs to the pairs.
constexpr double beyond_any_value = 1e12;

struct Column {
  Variable variable;
  std::string_view name;
  double NodeState::*field;
  Slot slot;
  bool normalised;
};

// The rows must stand in the order of `Variable`, as `slot_of` takes a row by the variable's
// index.
constexpr std::array<Column, variable_count> columns{{
    {Variable::v, "v", &NodeState::v, slot::v, true},
    {Variable::s, "s", &NodeState::s, slot::s, true},
    {Variable::P, "P", &NodeState::P, slot::P, true},
    {Variable::T, "T", &NodeState::T, slot::T, true},
    {Variable::u, "u", &NodeState::u, slot::u, true},
    {Variable::h, "h", &NodeState::h, slot::h, true},
    {Variable::cv, "cv", &NodeState::cv, slot::cv, true},
    {Variable::kappa, "kappa", &NodeState::kappa, slot::kappa, false},
    {Variable::theta, "theta", &NodeState::theta, slot::theta, false},
    {Variable::cp, "cp", &NodeState::cp, slot::cp, true},
    {Variable::c, "c", &NodeState::c, slot::c, true},
}};

// Relies on the variables of the pairs coming first in `Variable`.
constexpr bool makes_pairs(Variable variable) { return index_of(variable) < pair_variable_count; }

double listed(const NodeState& node, const Column& column) {
  return to_listed(column.variable, node.*column.field);
}

}  // namespace

Slot slot_of(Variable variable) { return columns[index_of(variable)].slot; }

// With P from 1e3 to 1e7, a P of 1e5 lands at (5 - 3) / (7 - 3) = 0.5. Values outside the range
// are not clamped and land below 0 or above 1.
Point to_unit_square(const Ranges& ranges, Pair pair, Point values) {
  const auto map = [&](Variable axis, double x) {
    return ranges[axis].to_unit(to_listed(axis, x));
  };
  return {map(definition(pair).first, values.x), map(definition(pair).second, values.y)};
}

Point from_unit_square(const Ranges& ranges, Pair pair, Point position) {
  const auto map = [&](Variable axis, double x) {
    return from_listed(axis, ranges[axis].from_unit(x));
  };
  return {map(definition(pair).first, position.x), map(definition(pair).second, position.y)};
}

Ranges empty_ranges() {
  Ranges ranges;
  ranges.columns.fill({beyond_any_value, -beyond_any_value});
  return ranges;
}

void extend(Ranges& ranges, const NodeState& node) {
  for (const Column& column : columns) {
    Range& range = ranges[column.variable];
    if (const double x = listed(node, column); std::isfinite(x)) {
      range = {std::min(range.min, x), std::max(range.max, x)};
    } else if (makes_pairs(column.variable)) {
      // Later nodes cannot undo this, as `std::max` keeps the infinity: one bad node is enough to
      // have the table refused. A P or v of zero or less counts as bad too, since its logarithm is
      // not finite.
      range.max = std::numeric_limits<double>::infinity();
    }
  }
}

Ranges find_ranges(const NodeStates& zones) {
  Ranges ranges = empty_ranges();
  for (const auto& zone : zones) {
    for (const NodeState& node : zone) extend(ranges, node);
  }
  return ranges;
}

void require_usable(const Ranges& ranges) {
  for (const Column& column : columns) {
    const double width = ranges[column.variable].width();
    if (!makes_pairs(column.variable) || (width > 0 && std::isfinite(width))) continue;
    throw TableError("Gridova: the table's range of " + std::string(column.name) +
                     " is empty or not finite...");
  }
}

// Works in place, so a node may pass through only once; a second pass would map values that are
// already mapped.
void normalise(NodeState& node, const Ranges& ranges) {
  for (const Column& column : columns) {
    if (!column.normalised) continue;
    const Range& range = ranges[column.variable];
    // A variable that never varies would give 0 / 0. Its 0 comes back from `denormalise` as the
    // minimum, which is its one value.
    node.*column.field = range.width() == 0 ? 0 : range.to_unit(listed(node, column));
  }
}

void denormalise(std::span<double, slot::sigma> list, const Ranges& ranges) {
  for (const Column& column : columns) {
    if (column.normalised) list[column.slot] = ranges[column.variable].from_unit(list[column.slot]);
  }
}

}  // namespace gridova
