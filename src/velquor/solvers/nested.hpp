// The solvers that are given neither T nor P. They bracket their search with other whole solvers.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

Error vu(State& state);  ///< (v, u)
Error vh(State& state);  ///< (v, h)
Error vs(State& state);  ///< (v, s)
Error hs(State& state);  ///< (h, s)

}  // namespace velquor
