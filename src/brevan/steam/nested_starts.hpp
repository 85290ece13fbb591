// Between which values the nested pairs search: rough fits to the edges of the formulation's range.
#pragma once

#include "brevan/steam/bracket.hpp"

namespace brevan::steam {

/// The lowest and the highest temperature [°C] of the isentrope s [kJ/(kg K)], for (h, s).
Interval hs_temperatures(double s);

/// The same for (u, s).
Interval us_temperatures(double s);

/// The lowest and the highest pressure [bar] of the isochore v [m3/kg].
Interval isochore_pressures(double v);

}  // namespace brevan::steam
