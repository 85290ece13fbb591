#include "brevan/steam/nested_starts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "brevan/steam/constants.hpp"

namespace brevan::steam {
namespace {

/// A piece of an isobar, from the entropy s0 on: T = T0 exp((s - s0)/cp) - zero, up to a limit.
struct Isobar {
  double s0;     ///< kJ/(kg K)
  double T0;     ///< K
  double cp;     ///< kJ/(kg K)
  double limit;  ///< °C
  double zero = celsius_zero;

  double temperature(double s) const {
    return std::min(limit, T0 * std::exp((s - s0) / cp) - zero);
  }
};

constexpr double no_limit = std::numeric_limits<double>::infinity();

// The lowest isobar.
constexpr Isobar thin_vapour = {9.15746, 273.1, 1.8, highest_temperature};

// The highest isobar. Its liquid piece stops at 350 °C: above, these entropies would need a volume
// far below region 3.
constexpr Isobar liquid = {0, 273.16, 3.8, region3_lowest_temperature};
constexpr Isobar dense_liquid = {3.392, 623.15, 4.46, 375};
constexpr Isobar hs_dense_vapour = {3.585, critical_kelvin, 5.06, 591, 275.15};
constexpr Isobar us_dense_vapour = {3.585, critical_kelvin, 5.06, no_limit};
constexpr Isobar vapour = {5.091, 863.15, 3.65, highest_temperature};
constexpr double last_liquid_entropy = 3.392247892;  // kJ/(kg K), at 350 °C
constexpr double last_vapour_entropy = 6.04;         // kJ/(kg K), at 800 °C

constexpr double triple_liquid_volume = 0.001000223493;  // m3/kg
constexpr double liquid_stiffness = 22851000;            // bar kg/m3: -dP/dv of cold water
constexpr double hottest_volume = 0.004341059548;        // m3/kg, at 1000 bar and 800 °C
constexpr double hottest_pv = 4.341059548;               // bar m3/kg, there

double hs_highest(double s) {
  if (s <= last_liquid_entropy) return liquid.temperature(s);
  if (s < hs_dense_vapour.s0) return dense_liquid.temperature(s);
  if (s < vapour.s0) return hs_dense_vapour.temperature(s);
  return s < last_vapour_entropy ? vapour.temperature(s) : highest_temperature;
}

double us_highest(double s) {
  if (s < us_dense_vapour.s0 || s > vapour.s0) return hs_highest(s);
  return (s == us_dense_vapour.s0 ? dense_liquid : us_dense_vapour).temperature(s);
}

}  // namespace

Interval hs_temperatures(double s) {
  return {s > thin_vapour.s0 ? thin_vapour.temperature(s) : triple_temperature, hs_highest(s)};
}

Interval us_temperatures(double s) {
  return {s >= thin_vapour.s0 ? thin_vapour.temperature(s) : triple_temperature, us_highest(s)};
}

Interval isochore_pressures(double v) {
  const double compression = triple_liquid_volume - v;
  return {compression > 0 ? compression * liquid_stiffness : triple_pressure,
          v > hottest_volume ? hottest_pv / v : highest_pressure};
}

}  // namespace brevan::steam
