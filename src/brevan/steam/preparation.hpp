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

/// Reports each of a new state's two values that is out of range.
[[gnu::cold, gnu::noinline]] inline void report_out_of_range(const Validity& validity, double first,
                                                             double T) {
  if (validity.first.excludes(first)) report(validity.code, first, T);
  if (validity.T.excludes(T)) report(validity.code, first, T);
}

/// Whether anything has been reported, or a state out of range asked for, since it was made.
class Quiet {
 public:
  bool still() const { return reports_ == reports_made && out_of_range_ == out_of_range_requests; }

 private:
  std::uint64_t reports_ = reports_made;
  std::uint64_t out_of_range_ = out_of_range_requests;
};

/// How many times the regions have been told to forget their last states: a state prepared before
/// is prepared again, and reported again if it is out of range.
inline constinit std::uint64_t states_forgotten = 0;

/// Makes every region prepare its next state afresh, as if it were new.
inline void forget_prepared_states() { ++states_forgotten; }

/// The state that a region prepared last. NaN equals no value.
struct LastState {
  double first = std::numeric_limits<double>::quiet_NaN();
  double T = std::numeric_limits<double>::quiet_NaN();
  bool out_of_range = false;
  std::uint64_t forgotten = 0;  ///< `states_forgotten` when it was prepared
};

/// Of the region whose intermediates are `block`.
template <auto& block>
inline constinit LastState last_state = {};

/// Brings a region's block to a state, and reports each of a new state's two values that is out of
/// range. A search along an isotherm keeps the terms that depend on the temperature alone, and
/// `set_first` adds those of the first value. The common steps are taken where the region's
/// functions call it; a new temperature is not common.
template <auto& block, const Validity& validity, auto set_temperature, class SetFirst>
[[gnu::always_inline]] inline const auto& prepare(double first, double T, SetFirst set_first) {
  LastState& last = last_state<block>;
  if (first == last.first && T == last.T && last.forgotten == states_forgotten) {
    out_of_range_requests += last.out_of_range;
    return block;
  }
  if (T != last.T) set_temperature(block, T);
  set_first(block, first);
  last.first = pws_cu.*validity.first_in_current_state = first;
  last.T = pws_cu.T = T;
  last.forgotten = states_forgotten;
  last.out_of_range = validity.first.excludes(first) || validity.T.excludes(T);
  out_of_range_requests += last.out_of_range;
  if (last.out_of_range) report_out_of_range(validity, first, T);
  return block;
}

/// Brings a region's block to the temperature T of states that are to be prepared next, as the
/// first of them would.
template <auto& block, auto set_temperature>
void prepare_temperature(double T) {
  LastState& last = last_state<block>;
  if (T == last.T) return;
  set_temperature(block, T);
  last.first = std::numeric_limits<double>::quiet_NaN();
  last.T = T;
}

template <auto& block, const Validity& validity, auto set_temperature, auto set_first>
[[gnu::always_inline]] inline const auto& prepare(double first, double T) {
  return prepare<block, validity, set_temperature>(first, T, set_first);
}

}  // namespace brevan::steam
