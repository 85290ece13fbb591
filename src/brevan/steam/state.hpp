// A state as the input pairs find it, and the properties that can be asked of it.
#pragma once

#include <cstdint>

#include "brevan/steam/regions.hpp"

namespace brevan::steam {

/// IREG, with the pair of values that gives a state there.
enum class Region : std::int32_t {
  liquid = 1,        ///< region 1: (P, T)
  vapour = 2,        ///< region 2: (P, T)
  dense_vapour = 3,  ///< region 3 beyond the saturated vapour or above 374.15 °C: (V, T)
  dense_liquid = 4,  ///< the rest of region 3: (V, T)
  dense_wet = 5,     ///< wet, above 350 °C: (x, T)
  wet = 6,           ///< wet, up to 350 °C: (x, T)
  none = 7,
};

constexpr bool is_wet(Region region) {
  return region == Region::wet || region == Region::dense_wet;
}

struct StatePair {
  Region region;
  double first;  ///< P [bar], V [m3/kg] or x
  double T;      ///< °C
};

inline constexpr StatePair no_state = {Region::none, 0, 0};

/// Leaves a state in the two values of an input pair, which stay as they are if there is none.
inline Region hand_back(const StatePair& state, double& first, double& second) {
  if (state.region != Region::none) {
    first = state.first;
    second = state.T;
  }
  return state.region;
}

/// A property, by its function in each region.
struct Property {
  RegionFunction region1, region2, region3;
};

inline double first_value(const double& first, const double&) { return first; }

inline constexpr Property pressure = {first_value, first_value, pws_a3};
inline constexpr Property volume = {pws_c1, pws_c2, first_value};
inline constexpr Property enthalpy = {pws_d1, pws_d2, pws_d3};
inline constexpr Property entropy = {pws_e1, pws_e2, pws_e3};
inline constexpr Property internal_energy = {pws_f1, pws_f2, pws_f3};
inline constexpr Property heat_capacity = {pws_h1, pws_h2, pws_h3};

/// The property of a state that is not wet.
inline double single_phase_value(const Property& y, const StatePair& state) {
  const RegionFunction function = state.region == Region::liquid   ? y.region1
                                  : state.region == Region::vapour ? y.region2
                                                                   : y.region3;
  return function(state.first, state.T);
}

}  // namespace brevan::steam
