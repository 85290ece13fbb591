// The saturation line of a table: saturated states at rising temperature.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gridova/failure.hpp"
#include "gridova/properties.hpp"

namespace gridova {

/// Saturated liquid or vapour. Meanings and units are those of `NodeState`.
struct SaturatedState {
  double P, T, v, d, h, s, u, cv, cp, c;
  double alpha, beta, chi, phi, ksi, psi, zeta, theta, kappa, gamma, eta, lambda;
};

/// The fields in their order, which is also that of the table files.
inline constexpr std::array saturated_fields = [] {
  using S = SaturatedState;
  return std::array{&S::P,    &S::T,     &S::v,     &S::d,     &S::h,   &S::s,     &S::u,   &S::cv,
                    &S::cp,   &S::c,     &S::alpha, &S::beta,  &S::chi, &S::phi,   &S::ksi, &S::psi,
                    &S::zeta, &S::theta, &S::kappa, &S::gamma, &S::eta, &S::lambda};
}();

SaturatedState undefined_state();

struct SatPoint {
  SaturatedState liquid;
  SaturatedState vapour;

  /// A state that the host refused holds its temperature, and otherwise the undefined value. That
  /// mark passes through the table files.
  bool is_usable() const { return liquid.P > 0 && vapour.P > 0; }
};

struct SaturationLine {
  std::vector<SatPoint> sat;
  std::int32_t c1 = 0;  ///< records of the lower, coarser segment, with the one where it ends

  std::int32_t c2() const { return static_cast<std::int32_t>(sat.size()) - c1; }
  /// The vertices of the dome: up the liquid branch and down the vapour branch.
  std::int32_t nps() const { return 2 * static_cast<std::int32_t>(sat.size()); }
};

struct SampledLine {
  SaturationLine line;
  MaybeFailure first_failure;  ///< the host's text for the first state that it refused
};

/// Samples the host's fluid between two temperatures [K], as far as the fluid has a line there, and
/// more finely above 0.99 tcr. If both are 0, all of the line. The host must be in its unit set
/// "SI". Throws `TableError` if there is no host.
SampledLine sample_line(const FluidConstants& fluid, double y_min, double y_max);

/// The same on a fixed grid of 53 temperatures, of which 27 span the last 5 K.
SampledLine sample_fixed_line(const FluidConstants& fluid);

}  // namespace gridova
