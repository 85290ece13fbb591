/*
 * Turns a pair name and two values into an Input, checks that they could describe a state, and
 * vets the finished answer. Inputs with q are sought in the v-s plane, while first_slot and
 * second_slot still name what the caller gave.
 */
#include "gridova/table/request.hpp"

#include <cmath>

#include "gridova/mesh/maps.hpp"
#include "support/lanes.hpp"

namespace gridova {
namespace {

bool is_physical(Slot slot, double value) {
  // NaN fails both comparisons, so it is refused here too.
  if (slot == slot::q) return 0 <= value && value <= 1;
  return std::isfinite(value) && (value > 0 || (slot != slot::P && slot != slot::v));
}

}  // namespace

Slot Input::first_slot() const {
  if (!along) return slot_of(definition(pair).first);
  return along == Along::pressure ? slot::P : slot::T;
}

Slot Input::second_slot() const { return along ? slot::q : slot_of(definition(pair).second); }

std::optional<Input> parse_input(std::string_view name, Point values) {
  if (const auto pair = parse_pair(name)) return Input{values, *pair, std::nullopt};
  // The values are still P and q at this point; they must be converted to v and s before a search
  // in that plane.
  if (name == "pq") return Input{values, Pair::vs, Along::pressure};
  if (name == "tq") return Input{values, Pair::vs, Along::temperature};
  return std::nullopt;
}

bool is_physical(const Input& input) {
  return is_physical(input.first_slot(), input.values.x) &&
         is_physical(input.second_slot(), input.values.y);
}

MaybeFailure Answer::vet() {
  for (const Slot slot : {slot::T, slot::P, slot::v, slot::u, slot::h, slot::s}) {
    if (!std::isfinite(values_[slot])) return Failure("Gridova: the result is not finite...");
  }
  // Nearly always all are finite: one pass, two at a time, tells. x - x is a number only for a
  // finite x.
  static_assert(slot::count % 2 == 1);
  support::LaneMask some_not_finite{};
  // The slot count is odd, so the pairs stop short of the last value, which is tested separately
  // below.
  for (std::size_t k = 0; k + 1 < slot::count; k += 2) {
    const support::Lanes two = support::lanes_at(&values_[k]);
    const support::Lanes zero = two - two;
    some_not_finite |= zero != zero;
  }
  if (!(some_not_finite[0] | some_not_finite[1]) && std::isfinite(values_.back())) {
    return std::nullopt;
  }
  // The six required properties have already passed, so this replaces only others.
  for (double& value : values_) value = std::isfinite(value) ? value : support::undefined;
  return std::nullopt;
}

}  // namespace gridova
