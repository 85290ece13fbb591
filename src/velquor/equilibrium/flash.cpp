/*
 * Splits the fluid by successive substitution. The start is a beta read off the pressures and
 * Wilson's ratios; each pass then takes one Newton step in beta, shares fluid.X out between x and
 * y, and renews K from their fugacity coefficients. Ratios and beta thus converge together, in one
 * loop.
 */
#include "velquor/equilibrium/flash.hpp"

#include <algorithm>
#include <cmath>

#include "velquor/eos/fugacity.hpp"
#include "velquor/equilibrium/estimates.hpp"
#include "velquor/numerics/series.hpp"

namespace velquor {
namespace {

constexpr int max_refinements = 100;
constexpr double tolerance = 1e-9;
constexpr double lowest_beta = -10;

/// One Newton step on the Rachford-Rice equation, sum z_i (K_i - 1)/(1 + beta (K_i - 1)) = 0.
double rachford_rice_step(const PerComponent& K, double beta) {
  double f = 0, slope = 0;
  for (const Component i : components()) {
    const double term = (K[i] - 1) / (1 + beta * (K[i] - 1));
    f += fluid.X[i] * term;
    // No term of the slope is positive, so a positive f moves beta up. With X = 0.5 and 0.5, K = 2
    // and 0.5 and beta = 0, f is 0.25, the slope -0.625 and the step gives 0.4.
    slope -= fluid.X[i] * square(term);
  }
  return std::min(beta - f / slope, 1.0);
}

/// Shares the components out between the phases; true if neither phase has changed.
bool distribute(const PerComponent& K, double beta, Composition& x, Composition& y) {
  double dx = 0, dy = 0;
  for (const Component i : components()) {
    const double liquid = fluid.X[i] / (1 + beta * (K[i] - 1));
    const double vapour = K[i] * liquid;
    dx += std::abs(liquid - x[i]);
    dy += std::abs(vapour - y[i]);
    x[i] = liquid;
    y[i] = vapour;
  }
  return dx < tolerance && dy < tolerance;
}

/// K_i = phi_i(liquid)/phi_i(vapour)
Error refine_ratios(const MixingRule& rule, double P, const Composition& x, const Composition& y,
                    PerComponent& K) {
  PerComponent liquid, vapour;
  Error error = fugacity_coefficients(rule, x, P, Phase::liquid, liquid);
  if (!failed(error)) error = fugacity_coefficients(rule, y, P, Phase::vapour, vapour);
  if (failed(error)) return error;
  for (const Component i : components()) K[i] = liquid[i] / vapour[i];
  return Error::none;
}

Error iterate(double T, double P, Composition& y, Composition& x, double& beta) {
  PerComponent K;
  for (const Component i : components()) {
    K[i] = wilson_ratio(i, P, T);
    // Zeros make the first pass count the whole of x and y as change.
    x[i] = y[i] = 0;
  }
  const MixingRule rule(T);
  for (int refinement = 0; refinement < max_refinements; ++refinement) {
    const double previous = beta;
    beta = rachford_rice_step(K, beta);
    if (beta < lowest_beta) return Error::flash_diverged;
    // Tested before K is renewed, so the x, y and beta returned all belong to the same K.
    if (distribute(K, beta, x, y) && std::abs(previous - beta) < tolerance) return Error::none;
    if (const Error error = refine_ratios(rule, P, x, y, K); failed(error)) return error;
  }
  return Error::flash_not_converged;
}

}  // namespace

void calc_flash(const double& T, const double& P, const double& Pb, const double& Pd,
                Composition& y, Composition& x, double& beta, Error& ierr) {
  ierr = number_error(T, P);
  if (!failed(ierr)) ierr = number_error(Pb, Pd);
  if (!failed(ierr)) ierr = composition_error(fluid.X);
  if (failed(ierr)) return;
  // 0 at the bubble pressure and 1 at the dew pressure: Pb = 50, Pd = 30 and P = 45 give 0.25.
  beta = (Pb - P) / (Pb - Pd);
  ierr = iterate(T, P, y, x, beta);
}

}  // namespace velquor
