// How the mask and the results of a request cross the boundary.
#pragma once

#include <initializer_list>

#include "gridova/table/request.hpp"
#include "support/abi.hpp"

namespace gridova {

/// For an array or a value that a host passed as a null pointer.
inline constexpr std::string_view missing_argument = "Gridova: an argument is missing...";

inline Mask read_mask(const support::Logical* mask) {
  Mask wanted;
  for (std::size_t i = 0; i < slot::count; ++i) wanted[i] = support::is_true(mask[i]);
  return wanted;
}

inline void write_outcome(const MaybeFailure& failure, support::TextField errormsg) {
  if (failure) return hand_over(errormsg, failure->text());
  support::assign(errormsg, support::no_errors);  // which holds no NUL
}

struct Destination {
  Slot slot;
  double& value;
};

/// Writes only what the answer has, and unmarks in a mask what it copied from the input.
inline void deliver(const Answer& answer, support::Logical* mask,
                    std::initializer_list<Destination> destinations) {
  for (const auto& [slot, value] : destinations) {
    if (answer.has(slot)) value = answer[slot];
    if (mask && answer.copied[slot]) mask[slot] = ORVALIS_FALSE;
  }
}

}  // namespace gridova
