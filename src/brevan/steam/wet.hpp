// Wet states: mixtures of saturated liquid and saturated vapour. Up to 350 °C the two phases lie in
// regions 1 and 2; above, both lie in region 3, where their volumes must be searched for.
#pragma once

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/state.hpp"

namespace brevan::steam {

/// A point of the saturation line.
struct SaturationPoint {
  double P;  ///< bar
  double T;  ///< °C
};

/// The upper start value [m3/kg] for the saturated vapour in the trials of (s, x) and of the nested
/// pairs. It lies just outside region 3, so each such trial is reported.
inline constexpr double rounded_highest_volume = 0.0088;

/// A volume [m3/kg] between the liquid and the unstable root of the isotherm T [°C].
double liquid_volume_start(double T);

/// A volume [m3/kg] between the unstable root and the vapour.
double vapour_volume_start(double T);

/// v' [m3/kg] in region 3.
double saturated_liquid_volume(SaturationPoint point, double eps);

/// v'' [m3/kg] in region 3.
double saturated_vapour_volume(SaturationPoint point, double eps,
                               double highest = region3_highest_volume);

/// A state that is ready to give its properties.
struct State {
  StatePair pair;
  // Only for a wet state:
  double Psat = 0;  ///< bar
  StatePair liquid = no_state, vapour = no_state;
};

/// Which of the two saturated volumes of region 3 is searched for first. The order shows in the
/// reports of the searches' trials and in `pws_cu`.
enum class SearchOrder { liquid_first, vapour_first };

/// Finds the two phases of a pair (x, T).
State wet_state(const StatePair& pair, double Psat, double eps,
                double highest_volume = region3_highest_volume,
                SearchOrder order = SearchOrder::liquid_first);

/// A property of any state; of a wet one, y' + x (y'' - y').
double value_of(const Property& y, const State& state);

/// The x at which a mixture has the value y.
constexpr double quality(double y, double of_liquid, double of_vapour) {
  return (y - of_liquid) / (of_vapour - of_liquid);
}

constexpr Region wet_region_at(double T) {
  return T <= region3_lowest_temperature ? Region::wet : Region::dense_wet;
}

}  // namespace brevan::steam
