#include "velquor/solvers/quality.hpp"

#include <algorithm>
#include <cmath>

#include "velquor/equilibrium/envelope.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/equilibrium/saturation_temperature.hpp"
#include "velquor/solvers/direct.hpp"
#include "velquor/solvers/search.hpp"

namespace velquor {
namespace {

constexpr double dew_quality_tolerance = 3e-14;  // of `pvfrac`
constexpr double vq_pressure_margin = 1;         // Pa above PMIN
constexpr double vq_mixture_temperature = 0.9;   // the highest T/TCMIX of `vvfrac`

bool is_bad_quality(double q) { return q < 0 || q > 1; }

/// A saturated phase that stands for a q strictly between 0 and 1, within a tolerance of it. The
/// state is still one of two phases, and has no cv and cp.
Error as_two_phases(Error error, State& state) {
  if (error != Error::none) return error;
  state.cv = state.cp = 0;
  return Error::two_phase;
}

/// Such a search can end on one of the saturated phases.
Error two_phase_search(const Search& plan, State& state) {
  return as_two_phases(search(block::deltavars, plan, state).error, state);
}

/// The whole fluid as one phase, at the temperature or pressure that has just been looked for.
Error saturated_phase(Slot sought, Result found, Phase phase, State& state) {
  if (failed(found.error)) return found.error;
  state[sought] = found.value;
  return Substance::whole_fluid().solve_at_pressure(phase, state);
}

Error pure_saturated(Slot sought, Result found, State& state) {
  if (state.q == 0) return saturated_phase(sought, found, Phase::liquid, state);
  if (state.q == 1) return saturated_phase(sought, found, Phase::vapour, state);
  if (failed(found.error)) return found.error;
  state[sought] = found.value;
  const Substance pure(first_component);
  return solve_two_phases(pure, pure, support::undefined, state);
}

Error mixture_pvfrac(State& state) {
  const double P = state.P;
  if (state.q == 0) return saturated_phase(Slot::T, bubble_temperature(P), Phase::liquid, state);
  if (std::abs(1 - state.q) < dew_quality_tolerance) {
    const Error error = saturated_phase(Slot::T, dew_temperature(P), Phase::vapour, state);
    return failed(error) || state.q == 1 ? error : as_two_phases(error, state);
  }
  const Result Tb = bubble_temperature(P);
  if (failed(Tb.error)) return Tb.error;
  const Result Td = dew_temperature(P);
  if (failed(Td.error)) return Td.error;
  return two_phase_search({Slot::T, Td.value, Tb.value, Slot::P, Slot::q, tp}, state);
}

Error mixture_tvfrac(State& state) {
  const double T = state.T;
  if (state.q == 0) return saturated_phase(Slot::P, bubble_pressure(T), Phase::liquid, state);
  if (state.q == 1) return saturated_phase(Slot::P, dew_pressure(T), Phase::vapour, state);
  const Result Pb = bubble_pressure(T);
  if (failed(Pb.error)) return Pb.error;
  const Result Pd = dew_pressure(T);
  if (failed(Pd.error)) return Pd.error;
  return two_phase_search({Slot::P, Pb.value, std::max(fluid.PMIN, Pd.value), Slot::T, Slot::q, tp},
                          state);
}

}  // namespace

Error pvfrac(State& state) {
  reset_compositions();
  if (is_bad_quality(state.q)) return Error::pq_bad_quality;
  if (state.P > fluid.PCMIX) return Error::pq_supercritical;
  if (state.P < fluid.PMIN) return Error::p_too_low;
  if (!is_pure()) return mixture_pvfrac(state);
  return pure_saturated(Slot::T, saturation_temperature(first_component, state.P), state);
}

Error tvfrac(State& state) {
  reset_compositions();
  if (is_bad_quality(state.q)) return Error::tq_bad_quality;
  if (state.T > fluid.TCMIX) return Error::tq_supercritical;
  if (!is_pure()) return mixture_tvfrac(state);
  return pure_saturated(Slot::P, saturation_pressure(first_component, state.T), state);
}

Error vvfrac(State& state) {
  reset_compositions();
  if (is_bad_quality(state.q)) return Error::vq_bad_quality;

  State coldest{.P = fluid.PMIN + vq_pressure_margin, .q = state.q};
  if (const Error error = pvfrac(coldest); failed(error)) return error;
  if (state.v > coldest.v) return Error::vq_v_too_high;
  State densest{.P = coldest.P, .q = 0};
  if (!failed(pvfrac(densest)) && state.v < densest.v) return Error::vq_v_too_low;

  const double hottest = is_pure() ? fluid.TCMIX : vq_mixture_temperature * fluid.TCMIX;
  const Search plan{Slot::T, hottest, coldest.T, Slot::q, Slot::v, tvfrac};
  const Error error = search(block::deltavars1, plan, state).error;
  return error == Error::not_bracketed ? Error::vq_not_bracketed : error;
}

}  // namespace velquor
