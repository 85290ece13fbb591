// States of the first component alone, taken as a vapour: no phase test, no range test, and q = 1.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

/// (T, P)
Error tp_vap(State& state);

/// (T, v). A pressure below PMIN is replaced by PMIN.
Error tv_vap(State& state);

/// (v, u)
Error vu_vap(State& state);

}  // namespace velquor
