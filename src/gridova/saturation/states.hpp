// States on and under the dome, linear between two records of the line. Nothing here allocates.
//
// Each function fails for a value outside the line and for one that needs a record which the host
// refused; it then leaves its result alone.
#pragma once

#include "gridova/failure.hpp"
#include "gridova/point.hpp"
#include "gridova/saturation/line.hpp"
#include "gridova/saturation/segment.hpp"

namespace gridova {

/// Saturated liquid or vapour at a pressure [Pa] or a temperature [K].
[[nodiscard]] MaybeFailure saturated_state(const SaturationLine& line, const FluidConstants& fluid,
                                           Along along, double value, Phase phase,
                                           SaturatedState& state);

/// (v, s) of a mixture of quality q at a pressure or a temperature, by the lever rule.
[[nodiscard]] MaybeFailure mixture_state(const SaturationLine& line, const FluidConstants& fluid,
                                         Along along, double value, double q, Point& vs);

struct SaturatedEntropies {
  double liquid;  ///< [J/(kg K)]
  double vapour;  ///< [J/(kg K)]
};

/// At any temperature [K]: beyond the line, its first or last segment is carried on.
[[nodiscard]] MaybeFailure saturated_entropies(const SaturationLine& line, double T,
                                               SaturatedEntropies& entropies);

/// In two phases the lever rule on s, not clamped, which fails where the phases meet. In one phase
/// 0 for liquid and 1 otherwise.
[[nodiscard]] MaybeFailure vapour_quality(const SaturationLine& line, const FluidConstants& fluid,
                                          bool two_phase, double T, double s, double& q);

}  // namespace gridova
