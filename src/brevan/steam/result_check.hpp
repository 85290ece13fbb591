// Whether the result of a search along an isotherm or an isobar gives back its given value. The
// equations of neighbouring regions do not quite meet, so by a seam between two of them a result
// may miss by the margins of margin.hpp; elsewhere it must come as near as the search resolves.
#pragma once

#include <algorithm>
#include <cmath>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/margin.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/state.hpp"

namespace brevan::steam {

/// How near a seam a result must lie for the margins to hold: in °C about 350 °C, and as a share of
/// the pressure about the saturation pressure and the boundary of regions 2 and 3.
inline constexpr double seam_temperature_width = 1;
inline constexpr double seam_pressure_share = 0.01;

/// How near to the given value [relative, in eps] a result away from the seams must come. Where
/// the given value is near 0, it is taken as 1: of a volume, never.
inline constexpr double result_resolution = 100;

/// Whether a state lies where one region's equation meets another's.
inline bool is_near_a_seam(const StatePair& state) {
  if (std::abs(state.T - region3_lowest_temperature) <= seam_temperature_width) return true;
  const double P = single_phase_value(pressure, state);
  const auto near = [P](double seam) { return std::abs(P - seam) <= seam_pressure_share * P; };
  if (state.T <= critical_temperature && near(pws_pt(state.T))) return true;
  return state.T > region3_lowest_temperature && state.T <= region3_highest_temperature &&
         near(boundary_pressure(state.T));
}

/// Whether a one-phase result has the given value y of a property: as near as a search with the
/// tolerance eps resolves it, or, by a seam, within the margin `miss`.
inline bool gives_back(const Property& property, Margin miss, const StatePair& state, double y,
                       double eps) {
  const double found = single_phase_value(property, state);
  const double scale = &property == &volume ? std::abs(y) : std::max(std::abs(y), 1.0);
  if (std::abs(found - y) <= result_resolution * eps * scale) return true;
  return miss.agree(found, y) && is_near_a_seam(state);
}

}  // namespace brevan::steam
