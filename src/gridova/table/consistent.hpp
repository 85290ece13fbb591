// Answers in which every property follows from one cell's u(v, s). Nothing here allocates.
#pragma once

#include "gridova/table/request.hpp"
#include "gridova/table/zone_choice.hpp"

namespace gridova {

/// Where saturated liquid and vapour come from.
enum class Saturated { from_line, from_cells };

/// Sets every property. "pt" in a two-phase zone stands for the saturated vapour at that pressure.
/// Only a q that is wanted makes a gap in the saturation line a failure.
[[nodiscard]] MaybeFailure answer_consistently(const Table& table, const ZoneOrder& zones,
                                               Input input, Saturated saturated, Mask wanted,
                                               Answer& answer);

}  // namespace gridova
