// The solvers at given T or P whose second value must be searched for through a direct solver.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

Error ts(State& state);  ///< (T, s)
Error vp(State& state);  ///< (v, P)
Error pu(State& state);  ///< (P, u)
Error ph(State& state);  ///< (P, h)
Error ps(State& state);  ///< (P, s)

}  // namespace velquor
