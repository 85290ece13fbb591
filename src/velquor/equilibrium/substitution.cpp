/*
 * Finds the incipient phase by direct substitution at fixed T and P, and has a separate test that
 * tells a second phase from a copy of the given one.
 */
#include "velquor/equilibrium/substitution.hpp"

#include <cmath>

#include "velquor/eos/fugacity.hpp"

namespace velquor {
namespace {

constexpr double settled_change = 1e-9;
constexpr double trace = 1e-6;  // a fraction this near 0 or 1 is alike in any two phases
constexpr double alike = 1e-5;

}  // namespace

Error settle(const Boundary& boundary, const MixingRule& rule, double P, const Composition& z,
             Composition& w) {
  PerComponent phi_z, phi_w;
  // z, P and the rule stay fixed here, so phi_z is needed only once, while phi_w follows w in
  // every pass.
  Error error = fugacity_coefficients(rule, z, P, boundary.given, phi_z);
  if (failed(error)) return error;
  for (int pass = 0; pass < max_substitutions; ++pass) {
    error = fugacity_coefficients(rule, w, P, boundary.incipient(), phi_w);
    if (failed(error)) return error;
    double change = 0;
    for (const Component i : components()) {
      const double next = z[i] * phi_z[i] / phi_w[i];
      change += std::abs(next - w[i]);
      w[i] = next;
    }
    if (change < settled_change) return Error::none;
  }
  return boundary.unsettled;
}

Error judge_solution(const Boundary& boundary, const Composition& z, const Composition& w) {
  for (const Component i : components()) {
    // A w near 0 or 1 is skipped; a single telling component, such as w = 0.3 against z =
    // 0.300005, makes the solution trivial.
    const bool telling = std::abs(1 - w[i]) >= trace && w[i] >= trace;
    if (telling && std::abs(w[i] - z[i]) <= alike) return boundary.trivial;
  }
  return Error::none;
}

}  // namespace velquor
