// The powers that the cubic takes of two reals at once.
#pragma once

#include "support/lanes.hpp"

namespace velquor {

using support::Lanes;

inline Lanes square(Lanes x) { return x * x; }
inline Lanes cube(Lanes x) { return x * x * x; }

}  // namespace velquor
