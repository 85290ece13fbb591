// The properties that a host can ask for by name, and those that follow from an answer.
#pragma once

#include <string_view>

#include "gridova/table/request.hpp"

namespace gridova {

// Each is the undefined value if it is not finite, or if the answer lacks what it follows from.

/// (dP/dT) at constant v [Pa/K]; undefined in two phases.
double dp_dt(const Answer& answer);
/// (dP/dv) at constant T [Pa kg/m3]; undefined in two phases.
double dp_dv(const Answer& answer);
/// The square of the speed of sound [m2/s2].
double c_squared(const Answer& answer);
/// (d3u/dv3) at constant s [J kg2/m9].
double d3u_dv3(const Answer& answer);

struct Output {
  std::string_view name;
  Mask needs;
  double (*value)(const Answer&);
};

/// The output of a name, or null. Trailing blanks do not count.
const Output* find_output(std::string_view name);

}  // namespace gridova
