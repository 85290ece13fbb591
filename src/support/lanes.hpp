// Two doubles that the processor works on as one, in the two lanes of one register. Each sum,
// product, quotient and comparison works lane by lane, with the very arithmetic that it applies to
// a double alone: a lane's result is, to the last bit, that of its double on its own.
#pragma once

#include <cstdint>

namespace support {

using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

/// What comparing two `Lanes` gives: all bits set in a lane where it holds.
using LaneMask = std::int64_t __attribute__((vector_size(2 * sizeof(std::int64_t))));

/// The two doubles from x on.
inline Lanes lanes_at(const double* x) {
  Lanes lanes;
  __builtin_memcpy(&lanes, x, sizeof lanes);
  return lanes;
}

}  // namespace support
