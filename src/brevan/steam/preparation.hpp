// What the three regions do alike when they prepare a state: each remembers its last one, so that
// several properties of a state share its powers, and reports a new one that is out of range.
#pragma once

#include <cstdint>
#include <limits>

#include "brevan/steam/messages.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

/// For the host: what any region prepared last.
struct CurrentState {
  double P, T, V;
  double unused[5];
};
extern constinit CurrentState pws_cu EXPORT_AS(pws_cu_);

struct Range {
  double lowest, highest;

  /// The limits are stretched a little, since they are rounded values.
  constexpr bool excludes(double value) const {
    return value < lowest * 0.99999 || value > highest * 1.00001;
  }
};

/// Where the equation of a region holds. Its first value is P, or V in region 3.
struct Validity {
  Range first, T;
  Report code;
  double CurrentState::*first_in_current_state;
};

/// How many times a region has been asked for a state out of its range, whether it reported the
/// state or held it already. While the count stands still, the same requests again report nothing.
inline constinit std::uint64_t out_of_range_requests = 0;

/// Brings a region's block to a state, and reports each of a new state's two values that is out of
/// range. A search along an isotherm keeps the terms that depend on the temperature alone.
template <auto& block, const Validity& validity, auto set_temperature, auto set_first>
const auto& prepare(double first, double T) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();  // equals no value
  static constinit double last_first = none, last_T = none;
  static constinit bool last_out_of_range = false;
  if (first == last_first && T == last_T) {
    out_of_range_requests += last_out_of_range;
    return block;
  }
  if (T != last_T) set_temperature(block, T);
  set_first(block, first);
  last_first = pws_cu.*validity.first_in_current_state = first;
  last_T = pws_cu.T = T;
  const bool first_out = validity.first.excludes(first), T_out = validity.T.excludes(T);
  last_out_of_range = first_out || T_out;
  out_of_range_requests += last_out_of_range;
  if (first_out) report(validity.code, first, T);
  if (T_out) report(validity.code, first, T);
  return block;
}

}  // namespace brevan::steam
