// Single values of the saturation line. A failure leaves the result alone.
#pragma once

#include <string_view>

#include "gridova/failure.hpp"
#include "gridova/saturation/segment.hpp"

namespace gridova {

/// The saturation pressure [Pa] at a temperature [K], or the other way round.
[[nodiscard]] MaybeFailure saturation_value(const SaturationLine& line, const FluidConstants& fluid,
                                            Along along, double value, double& result);

/// As `find_segment`, but the first record's own value has none.
std::optional<std::size_t> find_open_segment(const SaturationLine& line, Along along, double value);

/// One property by name: "v", "h", "s", "u", or whichever of "p" and "t" is not the input. The
/// phase is "L" or "V". Just above the critical point it is that of the last record.
[[nodiscard]] MaybeFailure saturation_property(const SaturationLine& line,
                                               const FluidConstants& fluid, std::string_view input,
                                               std::string_view output, std::string_view phase,
                                               double value, double& result);

}  // namespace gridova
