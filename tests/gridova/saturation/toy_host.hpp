// A host with nothing but a saturation line, whose values are easy to predict.
#pragma once

#include <functional>
#include <vector>

#include "gridova/saturation/line.hpp"

namespace toy {

inline constexpr gridova::FluidConstants fluid{.tcr = 500, .pcr = 4e6, .tlowfluid = 200};

/// Linear in T, and all different. The phases meet at the critical point.
gridova::SaturatedState state(double T, double q);

/// The temperatures at which the host fails, besides those outside the fluid's line.
inline std::function<bool(double T)> refuses;

/// The qualities that the host was asked for.
inline std::vector<double> qualities;

}  // namespace toy
