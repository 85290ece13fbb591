/*
 * Checks a zone's lists before they are used, because `Connectivity` follows offsets and numbers
 * without any check of its own. Sizes are tested first, then offsets, then the numbers they lead
 * to.
 */
#include "gridova/mesh/mesh.hpp"

#include <algorithm>
#include <span>

namespace gridova {
namespace {

using List = std::span<const std::int32_t>;

bool all_within(List numbers, std::int32_t count) {
  return std::all_of(numbers.begin(), numbers.end(),
                     [&](std::int32_t number) { return number >= 1 && number <= count; });
}

bool has_three_corners_each(List ie2n) {
  for (std::size_t e = 0; e < ie2n.size(); ++e) {
    if (ie2n[e] != corner_offset(e)) return false;
  }
  return true;
}

// Offsets 1, 3, 3, 6 pass with five entries or more; the second node has no elements.
bool rises_within(List offsets, List entries) {
  return offsets.front() == 1 && std::is_sorted(offsets.begin(), offsets.end()) &&
         offsets.back() - 1 <= std::ssize(entries);
}

}  // namespace

bool has_sound_lists(const MeshZone& zone) {
  // In 64 bits neither `nel + 1` nor three times `nel` can overflow.
  const std::int64_t nel = zone.nel;
  const std::int64_t nnod = zone.nnod;
  const bool sized = nel >= 0 && nnod >= 0 && std::ssize(zone.ie2n) == nel + 1 &&
                     std::ssize(zone.e2n) == corner_count * nel &&
                     std::ssize(zone.in2e) == nnod + 1;
  // The order matters: `in2e.back() - 1` is a valid length for `first` only once `rises_within`
  // holds. Entries of `n2e` past it are never read and may hold anything.
  return sized && has_three_corners_each(zone.ie2n) && all_within(zone.e2n, zone.nnod) &&
         rises_within(zone.in2e, zone.n2e) &&
         all_within(List(zone.n2e).first(zone.in2e.back() - 1), zone.nel);
}

}  // namespace gridova
