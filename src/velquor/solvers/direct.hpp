// The solvers at given temperature that work straight from the equation of state.
#pragma once

#include "velquor/eos/substance.hpp"

namespace velquor {

/// (T, P). A two-phase mixture has cv = cp = 0 and its derivative slots are not written.
Error tp(State& state);

/// (T, v). Likewise.
Error tv(State& state);

/// The two-phase state at the state's T, P and q, from what each phase consists of. cv and cp
/// receive the marker.
Error solve_two_phases(Substance liquid, Substance vapour, double marker, State& state);

}  // namespace velquor
