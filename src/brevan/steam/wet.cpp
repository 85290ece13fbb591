#include "brevan/steam/wet.hpp"

#include <algorithm>
#include <cmath>

#include "brevan/steam/searches.hpp"

namespace brevan::steam {
namespace {

constexpr double saturated_liquid_floor = 0.00174;  // m3/kg, about v' at 350 °C

double mixture(const Property& y, const State& state) {
  const double of_liquid = single_phase_value(y, state.liquid);
  return of_liquid + state.pair.first * (single_phase_value(y, state.vapour) - of_liquid);
}

}  // namespace

double liquid_volume_start(double T) { return std::min(6e-5 * T - 0.01899, critical_volume); }

// Near the critical point the three roots close in as the square root of the distance, and the
// straight line alone would fall below the unstable one.
double vapour_volume_start(double T) {
  const double below_critical = std::max(critical_temperature - T, 0.0);
  return std::max(0.08611 - 0.000222 * T, critical_volume + 0.0005 * std::sqrt(below_critical));
}

double saturated_liquid_volume(SaturationPoint point, double eps) {
  const Interval start = {liquid_volume_start(point.T), saturated_liquid_floor};
  return search_isotherm_pressure(point.T, point.P, start, eps);
}

double saturated_vapour_volume(SaturationPoint point, double eps, double highest) {
  return search_isotherm_pressure(point.T, point.P, {vapour_volume_start(point.T), highest}, eps);
}

State wet_state(const StatePair& pair, double Psat, double eps, double highest_volume,
                SearchOrder order) {
  const double T = pair.T;
  if (pair.region == Region::wet)
    return {pair, Psat, {Region::liquid, Psat, T}, {Region::vapour, Psat, T}};
  double v_liquid = 0, v_vapour = 0;  // m3/kg
  const auto find_liquid = [&] { v_liquid = saturated_liquid_volume({Psat, T}, eps); };
  const auto find_vapour = [&] {
    v_vapour = saturated_vapour_volume({Psat, T}, eps, highest_volume);
  };
  if (order == SearchOrder::vapour_first) {
    find_vapour();
    find_liquid();
  } else {
    find_liquid();
    find_vapour();
  }
  return {pair, Psat, {Region::dense_liquid, v_liquid, T}, {Region::dense_vapour, v_vapour, T}};
}

double value_of(const Property& y, const State& state) {
  if (!is_wet(state.pair.region)) return single_phase_value(y, state.pair);
  // Region 3 gives its phases the saturation pressure only within the tolerance of their search.
  if (&y == &pressure) return state.Psat;
  if (&y == &internal_energy) {
    return internal_energy_from(mixture(enthalpy, state), state.Psat, mixture(volume, state));
  }
  return mixture(y, state);
}

}  // namespace brevan::steam
