// Two doubles that the processor takes as one: each of their sums, products and comparisons is that
// of each double alone, to the last bit.
#pragma once

#include <cstdint>

namespace gridova {

using Lanes = double __attribute__((vector_size(2 * sizeof(double))));
/// What comparing two `Lanes` gives: all bits set in a lane where it holds.
using LaneMask = std::int64_t __attribute__((vector_size(2 * sizeof(std::int64_t))));

inline Lanes lanes_at(const double* x) {
  Lanes lanes;
  __builtin_memcpy(&lanes, x, sizeof lanes);
  return lanes;
}

}  // namespace gridova
