// What the three regions do alike when they prepare a state: each remembers its last one, so that
// several properties of a state share its powers, and reports a new one that is out of range.
#pragma once

#include <limits>

#include "brevan/steam/messages.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

/// For the host: what any region prepared last.
struct CurrentState {
  double P, T, V;
  double unused[5];
};
extern CurrentState pws_cu EXPORT_AS(pws_cu_);

/// The last state of one region: (P, T), or (V, T) in region 3. At first it equals no state.
struct LastState {
  double first = std::numeric_limits<double>::quiet_NaN();
  double T = std::numeric_limits<double>::quiet_NaN();
};

struct Range {
  double lowest, highest;

  /// The limits are stretched a little, since they are rounded values.
  constexpr bool excludes(double value) const {
    return value < lowest * 0.99999 || value > highest * 1.00001;
  }
};

/// Where the equation of a region holds.
struct Validity {
  Range first, T;
  Report code;
};

/// Reports the state once for each of its two values that is out of range.
inline void check_range(const Validity& validity, double first, double T) {
  if (validity.first.excludes(first)) report(validity.code, first, T);
  if (validity.T.excludes(T)) report(validity.code, first, T);
}

}  // namespace brevan::steam
