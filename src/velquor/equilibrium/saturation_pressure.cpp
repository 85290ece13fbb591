#include "velquor/equilibrium/saturation_pressure.hpp"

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

constinit ComponentArray<Memo<Result>> memos{};

double fugacity_difference(Parameters parameters, double P, Error& ierr) {
  const double T = lnfivars.TSAT;
  double vL = 0, vV = 0;
  const double liquid = ln_fugacity_coefficient(parameters, P, T, Phase::liquid, vL, ierr);
  const double vapour = ln_fugacity_coefficient(parameters, P, T, Phase::vapour, vV, ierr);
  if (failed(ierr)) return 0;
  if (vL == vV && vL != fluid.VC[lnfivars.ICOMP]) return merged_roots_residual;
  return liquid - vapour;
}

/// What stands for the saturation pressure when the search finds no sign change.
Result substitute(Component i, double T, const PressureRange& range) {
  const Result none{0, Error::not_bracketed};
  if (T >= fluid.TC[i]) return none;
  if (range.lower_is_spinodal || !is_pure()) return {(lnfivars.PUPPER + lnfivars.PLOWER) / 2};
  // Just above TMIN the pressure hides in the lower margin. At TMIN it is out of the search's
  // reach.
  return T == fluid.TMIN[i] ? none : Result{fluid.PSATTMIN[i]};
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

void calc_psat_noavg(const Component& i, const double& T, double& Psat, Error& ierr) {
  ierr = find(i, T, Unbracketed::report, Psat);
}

void calc_psat2(const double& k1, const double& T, double& Psat, Error& ierr) {
  fluid.K1[first_component] = k1;
  calc_psat(first_component, T, Psat, ierr);
}

double deltalnfi(const double& P, Error& ierr) {
  return fugacity_difference(component_parameters(lnfivars.ICOMP, lnfivars.TSAT), P, ierr);
}

}  // namespace velquor
