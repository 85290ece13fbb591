// A property request, and what it comes back with.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

#include "gridova/failure.hpp"
#include "gridova/pair.hpp"
#include "gridova/point.hpp"
#include "gridova/properties.hpp"
#include "gridova/saturation/segment.hpp"
#include "support/abi.hpp"

namespace gridova {

/// A set of properties.
using Mask = std::bitset<slot::count>;

template <class... Slots>
constexpr Mask mask_of(Slots... slots) {
  return (0ULL | ... | (1ULL << slots));
}

inline constexpr Mask all_slots = ~0ULL;

struct Request {
  std::string_view inputspec;  ///< its first two characters name the pair
  Point values;
  Mask wanted;  ///< a consistent table gives every property anyway
};

/// The two given properties, known to be a pair that tables take.
struct Input {
  Point values;
  Pair pair;                   ///< in whose plane the state is sought: "vs" if q is given
  std::optional<Along> along;  ///< for "pq" and "tq": what the first value is

  Slot first_slot() const;
  Slot second_slot() const;
};

/// The input that a name of two lower-case letters gives, unless it is unknown.
std::optional<Input> parse_input(std::string_view name, Point values);

/// Whether a table could hold the state: finite values, P and v above 0, and q from 0 to 1.
bool is_physical(const Input& input);

class Answer {
 public:
  /// The undefined value for a property that was not set.
  double operator[](Slot slot) const { return values_[slot]; }
  bool has(Slot slot) const { return set_[slot]; }

  void set(Slot slot, double value) {
    values_[slot] = value;
    set_[slot] = true;
  }

  /// Sets every property, to the undefined value.
  void set_all_undefined() {
    values_.fill(support::undefined);
    set_ = all_slots;
  }

  /// As new, or with every property set to the undefined value.
  void clear(bool all_set) {
    values_.fill(support::undefined);
    set_ = all_set ? all_slots : Mask();
    two_phase = false;
    copied = {};
  }

  /// Fails unless T, P, v, u, h and s are finite. Any other property that is not finite becomes
  /// the undefined value.
  [[nodiscard]] MaybeFailure vet();

  /// The state lies in a two-phase zone.
  bool two_phase = false;
  /// The properties that were copied from the input, which the caller no longer needs to want.
  Mask copied;

 private:
  std::array<double, slot::count> values_ = [] {
    std::array<double, slot::count> values;
    values.fill(support::undefined);
    return values;
  }();
  Mask set_;
};

}  // namespace gridova
