/*
 * Fills a state's properties by choosing between the component and the mixture routines and
 * calling them in an order that their shared blocks allow. A solution first computes a and b at
 * the state's T, then finds the missing one of v and P, then the energies, and last the
 * derivatives. Each stage reads slots or blocks that an earlier one wrote, so none can be moved
 * forward.
 */
#include "velquor/eos/substance.hpp"

#include "velquor/eos/caloric.hpp"
#include "velquor/eos/cubic.hpp"
#include "velquor/eos/mixing.hpp"
#include "velquor/eos/pressure_derivatives.hpp"

namespace velquor {
namespace {

void fill_temperature_derivatives(Component i, double b, State& s) {
  Error cannot_fail;
  // The order counts: dPdT reads the slope of a that the energies left behind, and d2PdT2 reads
  // the curvature, so it has to come after cv.
  s.dPdT = calc_dp_dt(b, s.v);
  s.cv = vlqx_calc_cv(i, s.P, s.T, s.v, b, cannot_fail);
  s.dcvdT = vlqx_calc_dcv_dt(i, s.T, s.v, b, cannot_fail);
  s.d2PdTdv = calc_d2p_dvdt(b, s.v);
  s.d2PdT2 = calc_d2p_dt2(b, s.v);
}

void fill_temperature_derivatives(const Composition& x, double a, double b, State& s) {
  Error cannot_fail;
  s.dPdT = calc_dp_dtmix(a, b, s.T, s.v);
  s.cv = vlqx_calc_cvmix(s.T, s.P, s.v, a, b, x, cannot_fail);
  s.dcvdT = vlqx_calc_dcvmix_dt(s.T, s.v, a, b, x, cannot_fail, s.P);
  s.d2PdTdv = calc_d2p_dvdtmix(a, b, s.T, s.v);
  s.d2PdT2 = calc_d2p_dt2mix(a, b, s.T, s.v);
}

}  // namespace

Parameters Substance::parameters(double T) const {
  return mixture_ ? mixture_parameters(*mixture_, T) : component_parameters(component_, T);
}

Error Substance::fill_energies(Parameters parameters, State& state) const {
  const auto [a, b] = parameters;
  Error error = Error::none;
  if (mixture_) {
    mixture_hsu(state.T, state.P, state.v, a, b, *mixture_, state.h, state.s, state.u, error);
  } else {
    calc_hsu(component_, state.T, state.P, state.v, a, b, state.h, state.s, state.u, error);
  }
  return error;
}

void Substance::fill_derivatives(Parameters parameters, State& state) const {
  const auto [a, b] = parameters;
  if (mixture_) {
    fill_temperature_derivatives(*mixture_, a, b, state);
  } else {
    fill_temperature_derivatives(component_, b, state);
  }
  // cp is derived from cv, dPdT and dPdv, so it comes last.
  state.dPdv = calc_dp_dv(a, b, state.T, state.v);
  state.d2Pdv2 = calc_d2p_dv2(a, b, state.T, state.v);
  state.cp = calc_cp(state.T, state.cv, state.dPdT, state.dPdv);
}

Error Substance::fill_properties(Parameters parameters, State& state) const {
  const Error error = fill_energies(parameters, state);
  // After a failure the derivative slots keep their earlier contents.
  if (!failed(error)) fill_derivatives(parameters, state);
  return error;
}

Error Substance::solve_at_pressure(Phase phase, State& state, Slots slots) const {
  const Parameters at_T = parameters(state.T);
  Error error;
  calc_v(at_T.a, at_T.b, state.T, state.P, phase, state.v, error);
  if (failed(error)) return error;
  return slots == Slots::energies ? fill_energies(at_T, state) : fill_properties(at_T, state);
}

Error Substance::solve_at_volume(State& state) const {
  const Parameters at_T = parameters(state.T);
  // P follows directly from T and v, so unlike the solution at given pressure this one needs no
  // phase and no root search.
  state.P = calc_p(state.T, state.v, at_T.a, at_T.b);
  return fill_properties(at_T, state);
}

Result molar_volume(Parameters parameters, double T, double P, Phase phase) {
  Result v;
  calc_v(parameters.a, parameters.b, T, P, phase, v.value, v.error);
  return v;
}

}  // namespace velquor
