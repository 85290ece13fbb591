// The maps between physical values and the unit interval, in which all variables weigh the same:
//
//     x' = (x - min) / (max - min),   with x = log10 P and log10 v for pressure and volume.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "gridova/pair.hpp"
#include "gridova/point.hpp"
#include "gridova/properties.hpp"

namespace gridova {

struct Range {
  double min = 0;
  double max = 0;

  double width() const { return max - min; }
  double to_unit(double x) const { return (x - min) / width(); }
  double from_unit(double x) const { return min + width() * x; }
};

/// The range of each variable over all nodes of a table; of P and v as logarithms.
struct Ranges {
  std::array<Range, variable_count> columns;

  Range& operator[](Variable variable) { return columns[index_of(variable)]; }
  const Range& operator[](Variable variable) const { return columns[index_of(variable)]; }
};

constexpr bool is_logarithmic(Variable variable) {
  return variable == Variable::P || variable == Variable::v;
}

/// A physical value as ranges and node lists hold it, and back.
inline double to_listed(Variable variable, double value) {
  return is_logarithmic(variable) ? std::log10(value) : value;
}
inline double from_listed(Variable variable, double value) {
  return is_logarithmic(variable) ? std::pow(10.0, value) : value;
}

/// Where a node list holds a variable.
Slot slot_of(Variable variable);

/// The values of a pair in its unit square, and back. A P or v that is not positive has no finite
/// place there.
Point to_unit_square(const Ranges& ranges, Pair pair, Point values);
Point from_unit_square(const Ranges& ranges, Pair pair, Point position);

/// The extremes over all nodes. A variable of the pairs that is not finite at some node gets a
/// range that `require_usable` refuses; of the others, such values are passed over.
Ranges find_ranges(const NodeStates& zones);

/// Widens the ranges to hold more nodes; `find_ranges` starts from `empty_ranges`.
void extend(Ranges& ranges, const NodeState& node);
Ranges empty_ranges();

/// Throws `TableError` unless every variable of the pairs has a finite range of some width.
void require_usable(const Ranges& ranges);

/// Maps P, T, v, u, s, h, cv, cp and c of a node to the unit interval; to 0 if they never vary.
void normalise(NodeState& node, const Ranges& ranges);

/// Takes the same nine of a node list back from the unit interval. P and v stay logarithms.
void denormalise(std::span<double, slot::sigma> list, const Ranges& ranges);

}  // namespace gridova
