/*
 * Places a state relative to the two-phase region. The dome is a polygon whose corners are read
 * from the line's records on demand, so locate_in_dome only hands dome_vertex to the polygon test.
 * States outside the dome can then be sorted by is_vapour_side.
 */
#include "gridova/saturation/dome.hpp"

#include <array>

#include "gridova/saturation/queries.hpp"

namespace gridova {
namespace {

constexpr SaturatedField field_of(Variable variable) {
  using S = SaturatedState;
  // The order must be that of the first six values of Variable, which index it.
  constexpr std::array<SaturatedField, pair_variable_count> fields{&S::v, &S::s, &S::P,
                                                                   &S::T, &S::u, &S::h};
  return fields[index_of(variable)];
}

}  // namespace

Point dome_vertex(const SaturationLine& line, Pair pair, std::size_t k) {
  const std::size_t n = line.sat.size();
  // With 3 records, k = 2 is the last liquid state, k = 3 the last vapour state and k = 5 the
  // first vapour state.
  const SaturatedState& state = k < n ? line.sat[k].liquid : line.sat[2 * n - 1 - k].vapour;
  return {state.*field_of(definition(pair).first), state.*field_of(definition(pair).second)};
}

Location locate_in_dome(const SaturationLine& line, Pair pair, Point values) {
  const auto vertex = [&](std::size_t k) { return dome_vertex(line, pair, k); };
  return locate_in_polygon(line.nps(), vertex, values);
}

Location locate_quality(double q) {
  // What is not a number fails every test here and counts as outside.
  if (q == 0 || q == 1) return Location::boundary;
  return q > 0 && q < 1 ? Location::inside : Location::outside;
}

bool is_vapour_side(const SaturationLine& line, const FluidConstants& fluid, Pair pair,
                    Point values) {
  if (line.sat.empty()) return false;
  if (pair == Pair::pt) {
    double psat = 0;
    // A failed lookup, as for a temperature above the critical one, gives false.
    return !saturation_value(line, fluid, Along::temperature, values.y, psat) && values.x <= psat;
  }
  // The second value decides, unless the first is a volume and the second an energy.
  const SaturatedState& top = line.sat.back().vapour;
  if (pair == Pair::vh || pair == Pair::vu) return values.x >= top.v;
  return values.y >= top.*field_of(definition(pair).second);
}

}  // namespace gridova
