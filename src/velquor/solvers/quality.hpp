// The solvers at a given vapour fraction q. With q = 0 or 1 the state is of one phase. Between them
// cv and cp are the undefined value for a pure fluid, and 0 for a mixture.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

Error pvfrac(State& state);  ///< (P, q)
Error tvfrac(State& state);  ///< (T, q)
Error vvfrac(State& state);  ///< (v, q)

}  // namespace velquor
