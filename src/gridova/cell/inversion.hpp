// Finds the state of a cell that an input pair gives. Nothing here allocates.
#pragma once

#include "gridova/cell/energy.hpp"
#include "gridova/failure.hpp"
#include "gridova/pair.hpp"

namespace gridova {

/// Newton's method for whichever of v and s the pair does not give, from `start` = (v, s). An
/// attempt that fails scales the start values that it used. After a failure `state` is the last
/// iterate.
[[nodiscard]] MaybeFailure invert(Polynomial energy, Pair pair, Point given, Point& start,
                                  CellState& state);

/// `invert`, which also fails for a state that is mechanically unstable (u_vv < 0).
[[nodiscard]] MaybeFailure find_state(Polynomial energy, Pair pair, Point given, Point& start,
                                      CellState& state);

}  // namespace gridova
