// Answers in which each property is interpolated on its own, between the 16 mesh neighbours of the
// node nearest to the state. That node itself takes no part. Nothing here allocates.
#pragma once

#include "gridova/table/request.hpp"
#include "gridova/table/zone_choice.hpp"

namespace gridova {

/// Sets the two given properties, those that are wanted, and sigma. The type is not `consistent`.
[[nodiscard]] MaybeFailure answer_by_interpolation(const Table& table, const ZoneOrder& zones,
                                                   const Input& input, TableType type, Mask wanted,
                                                   Answer& answer);

}  // namespace gridova
