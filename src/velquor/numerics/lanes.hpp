// Two reals that the processor works on as one.
#pragma once

namespace velquor {

/// Two reals in the two lanes of one register. Each operation works lane by lane, with the very
/// arithmetic that it applies to a single real: a sum, a product or a quotient in one lane is, to
/// the last bit, that of the two reals on their own.
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

inline Lanes square(Lanes x) { return x * x; }
inline Lanes cube(Lanes x) { return x * x * x; }

}  // namespace velquor
