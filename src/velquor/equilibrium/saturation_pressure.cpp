#include "velquor/equilibrium/saturation_pressure.hpp"

#include <cmath>
#include <limits>

#include "velquor/eos/fugacity.hpp"
#include "velquor/equilibrium/memo.hpp"
#include "velquor/equilibrium/spinodal.hpp"
#include "velquor/numerics/brent.hpp"

namespace velquor {

constinit block::SaturationSearch block::lnfivars{};

namespace {

using block::lnfivars;

// How far the search keeps inside the range of two roots, as shares of the critical pressure.
constexpr double upper_margin = 5e-8;
constexpr double lower_margin = 1e-13;

constexpr double merged_roots_residual = 1e6;

// Where the saturation pressure may be a substitute, or P is close to it, no phase is evident.
constexpr double evident_below = 0.99;       // T/TC
constexpr double evident_difference = 1e-3;  // of ln phi

constinit ComponentArray<Memo<Result>> memos{};

/// The liquid and the vapour root at one T and P.
struct Roots {
  double vL = 0, vV = 0;
  double difference = 0;  ///< ln phi of the liquid less that of the vapour
  Error liquid_error, vapour_error;
};

Roots compare_roots(Parameters parameters, double T, double P) {
  PerPhase<double> v{};
  PerPhase<Error> errors;
  const PerPhase<double> ln_phi = ln_fugacity_coefficients(parameters, P, T, v, errors);
  return {v[0], v[1], ln_phi[0] - ln_phi[1], errors[0], errors[1]};
}

double fugacity_difference(Parameters parameters, double P, Error& ierr) {
  const Roots roots = compare_roots(parameters, lnfivars.TSAT, P);
  ierr = roots.vapour_error;
  if (failed(ierr)) return 0;
  const bool merged = roots.vL == roots.vV && roots.vL != fluid.VC[lnfivars.ICOMP];
  return merged ? merged_roots_residual : roots.difference;
}

/// What stands for the saturation pressure when the search finds no sign change.
Result substitute(Component i, double T, const PressureRange& range) {
  const Result none{0, Error::not_bracketed};
  if (T >= fluid.TC[i]) return none;
  if (range.lower_is_spinodal) return {(lnfivars.PUPPER + lnfivars.PLOWER) / 2};
  // At TMIN the pressure is out of the search's reach, for a component of a mixture too.
  if (T == fluid.TMIN[i]) return none;
  if (!is_pure()) return {(lnfivars.PUPPER + lnfivars.PLOWER) / 2};
  // Just above TMIN the pressure hides in the lower margin.
  return {fluid.PSATTMIN[i]};
}

enum class Unbracketed { substitute, report };

Result solve(Component i, double T, Unbracketed unbracketed) {
  const double Pc = fluid.PC[i];
  const Parameters parameters = component_parameters(i, T);
  const PressureRange range = two_root_range(
      {Pc, fluid.TC[i], fluid.PSATTMIN[i], fluid.TMIN[i], fluid.W1[i], fluid.W2[i]}, parameters, T);
  if (range.error == Error::too_few_sign_changes) return {Pc};
  if (failed(range.error)) return {0, range.error};

  lnfivars = {T, range.upper - upper_margin * Pc, range.lower + lower_margin * Pc, i};
  const auto residual = [&](double P, Error& ierr) {
    return fugacity_difference(parameters, P, ierr);
  };
  Result P;
  P.value = brent(residual, lnfivars.PUPPER, lnfivars.PLOWER, 0, EndTest::below_tolerance, P.error);
  if (P.error == Error::not_bracketed && unbracketed == Unbracketed::substitute) {
    return substitute(i, T, range);
  }
  return P;
}

Error find(Component i, double T, Unbracketed unbracketed, double& Psat) {
  if (!has_place(i)) return Error::bad_input;
  if (T > fluid.TC[i]) return Error::psat_supercritical;
  if (T < fluid.TMIN[i] && is_pure()) return Error::psat_t_too_low;
  const Result P = solve(i, T, unbracketed);
  Psat = P.value;
  return P.error;
}

}  // namespace

void calc_psat(const Component& i, const double& T, double& Psat, Error& ierr) {
  ierr = find(i, T, Unbracketed::substitute, Psat);
}

Result saturation_pressure(Component i, double T) {
  return memos[i].recall(T, [&] {
    Result P{std::numeric_limits<double>::quiet_NaN()};
    calc_psat(i, T, P.value, P.error);
    return P;
  });
}

std::optional<Phase> evident_phase(Component i, double T, double P) {
  if (T < fluid.TMIN[i] || T > evident_below * fluid.TC[i]) return std::nullopt;
  const Roots roots = compare_roots(component_parameters(i, T), T, P);
  if (failed(roots.liquid_error) || failed(roots.vapour_error)) return std::nullopt;
  if (roots.vL == roots.vV) return roots.vL < fluid.VC[i] ? Phase::liquid : Phase::vapour;
  if (!(std::abs(roots.difference) > evident_difference)) return std::nullopt;
  return roots.difference < 0 ? Phase::liquid : Phase::vapour;
}

void calc_psat_noavg(const Component& i, const double& T, double& Psat, Error& ierr) {
  ierr = find(i, T, Unbracketed::report, Psat);
}

void calc_psat2(const double& k1, const double& T, double& Psat, Error& ierr) {
  fluid.K1[first_component] = k1;
  calc_psat(first_component, T, Psat, ierr);
}

double deltalnfi(const double& P, Error& ierr) {
  if (!has_place(lnfivars.ICOMP)) {
    ierr = Error::bad_input;
    return 0;
  }
  if (ierr = number_error(lnfivars.TSAT); failed(ierr)) return 0;
  return fugacity_difference(component_parameters(lnfivars.ICOMP, lnfivars.TSAT), P, ierr);
}

}  // namespace velquor
