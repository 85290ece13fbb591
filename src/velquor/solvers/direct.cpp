/*
 * Solves a state from T and P or from T and v by first deciding which phases are present, then
 * solving one phase or blending two. At or above TCMIX no saturation pressure is sought and the
 * fluid counts as vapour. Below it, pure fluids are split by their saturation pressure and
 * mixtures by bubble and dew pressure. A mixture at given v between its saturated volumes is found
 * by searching for the pressure at which `tp` returns that v. Both entry points reset the shared
 * compositions first, and a flash then overwrites them.
 */
#include "velquor/solvers/direct.hpp"

#include <algorithm>

#include "velquor/equilibrium/envelope.hpp"
#include "velquor/equilibrium/flash.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/solvers/lever.hpp"
#include "velquor/solvers/ranges.hpp"
#include "velquor/solvers/search.hpp"

namespace velquor {
namespace {

double quality_of(Phase phase) { return phase == Phase::liquid ? 0 : 1; }

Error one_phase_at_pressure(Phase phase, State& state) {
  // Set before the solve, so q names the chosen phase even if the solve fails.
  state.q = quality_of(phase);
  return Substance::whole_fluid().solve_at_pressure(phase, state);
}

Error one_phase_at_volume(Phase phase, State& state) {
  state.q = quality_of(phase);
  return Substance::whole_fluid().solve_at_volume(state);
}

Error pure_tp(State& state) {
  // Where the phase is evident, the saturation pressure is not needed and its failure cannot
  // matter.
  if (const auto phase = evident_phase(first_component, state.T, state.P)) {
    return one_phase_at_pressure(*phase, state);
  }
  const auto [Psat, error] = saturation_pressure(first_component, state.T);
  if (failed(error)) return error;
  // A pressure equal to Psat counts as liquid.
  return one_phase_at_pressure(state.P < Psat ? Phase::vapour : Phase::liquid, state);
}

Error mixture_tp(State& state) {
  const Result Pb = bubble_pressure(state.T);
  if (failed(Pb.error)) return Pb.error;
  // Tested before the dew pressure is looked for, so a liquid state does not depend on that search
  // succeeding.
  if (state.P >= Pb.value) return one_phase_at_pressure(Phase::liquid, state);

  const Result Pd = dew_pressure(state.T);
  if (failed(Pd.error)) return Pd.error;
  if (state.P <= Pd.value) return one_phase_at_pressure(Phase::vapour, state);

  auto& [x, y] = compositions;
  Error error;
  // The vapour composition y goes before the liquid x. Both are references into the shared
  // compositions, so the phases found here stay visible after the return.
  calc_flash(state.T, state.P, Pb.value, Pd.value, y, x, state.q, error);
  if (failed(error)) return error;
  // A vapour fraction that reaches 0 or 1 leaves the whole fluid in one phase, saturated.
  if (state.q >= 1) {
    copy_components(fluid.X, y);
    return one_phase_at_pressure(Phase::vapour, state);
  }
  if (state.q <= 0) {
    copy_components(fluid.X, x);
    return one_phase_at_pressure(Phase::liquid, state);
  }
  return solve_two_phases(Substance(x), Substance(y), 0, state);
}

/// T, P and v of the whole fluid as one phase, at a pressure that has just been looked for.
Error saturated_volume(Parameters parameters, double T, Result P, Phase phase, State& saturated) {
  // Callers pass the pressure search unchecked; its failure comes out here before its value is
  // used.
  if (failed(P.error)) return P.error;
  const Result v = molar_volume(parameters, T, P.value, phase);
  saturated = {.T = T, .P = P.value, .v = v.value};
  return v.error;
}

Error pure_tv(State& state) {
  const Substance pure(first_component);
  const Result Psat = saturation_pressure(first_component, state.T);
  const Parameters parameters = pure.parameters(state.T);
  State liquid, vapour;
  // The vapour goes first, so its code is the one reported if both volumes would fail.
  Error error = saturated_volume(parameters, state.T, Psat, Phase::vapour, vapour);
  if (!failed(error)) error = saturated_volume(parameters, state.T, Psat, Phase::liquid, liquid);
  if (failed(error)) return error;
  // A saturated volume is that phase alone; so is every v where the two volumes are one.
  if (state.v <= liquid.v) return one_phase_at_volume(Phase::liquid, state);
  if (state.v >= vapour.v) return one_phase_at_volume(Phase::vapour, state);
  // A v strictly between the two volumes can still give a quality that counts as a single phase,
  // for instance when it lies within rounding of one of them.
  if (const double q = volume_quality(state.v, liquid, vapour); is_saturated_phase(q)) {
    return one_phase_at_volume(q >= 1 ? Phase::vapour : Phase::liquid, state);
  }

  // Energies are left until here because only a blend needs them; the returns above use the
  // volumes alone.
  error = pure.fill_energies(parameters, liquid);
  if (!failed(error)) error = pure.fill_energies(parameters, vapour);
  return failed(error) ? error : blend_at_volume(liquid, vapour, state);
}

Error mixture_tv(double vmax, State& state) {
  const double T = state.T;
  const Parameters parameters = Substance::whole_fluid().parameters(T);
  State bubble, dew;
  Error error = saturated_volume(parameters, T, bubble_pressure(T), Phase::liquid, bubble);
  if (failed(error)) return error;
  if (state.v <= bubble.v) return one_phase_at_volume(Phase::liquid, state);

  error = saturated_volume(parameters, T, dew_pressure(T), Phase::vapour, dew);
  if (failed(error)) return error;
  if (state.v > dew.v) return one_phase_at_volume(Phase::vapour, state);
  // Reached only between the saturated volumes, as a larger v has already been solved as vapour.
  if (state.v > vmax) return Error::tv_v_too_high;

  // At fixed T the volume falls as P rises, so the dew and bubble pressures enclose the answer.
  // The lower end is raised to PMIN where the dew pressure lies below it.
  const Search plan{Slot::P, std::max(fluid.PMIN, dew.P), bubble.P, Slot::T, Slot::v, tp};
  const Result P = search(block::deltavars, plan, state);
  state.P = P.value;
  return P.error;
}

}  // namespace

Error tp(State& state) {
  reset_compositions();
  // Comes after the reset, so a refused temperature also leaves the compositions reset.
  if (const Error error = temperature_error(state.T); failed(error)) return error;
  if (state.T >= fluid.TCMIX) return one_phase_at_pressure(Phase::vapour, state);
  return is_pure() ? pure_tp(state) : mixture_tp(state);
}

Error tv(State& state) {
  reset_compositions();
  double vmin, vmax;
  Error error = temperature_error(state.T);
  // Skipped when T is refused, which leaves vmin and vmax unset; the return below keeps them from
  // being read.
  if (!failed(error)) checkvrange(state.T, state.v, vmin, vmax, error);
  if (failed(error)) return error;
  if (state.T >= fluid.TCMIX) return one_phase_at_volume(Phase::vapour, state);
  return is_pure() ? pure_tv(state) : mixture_tv(vmax, state);
}

Error solve_two_phases(Substance liquid, Substance vapour, double marker, State& state) {
  // Both phases start from the same T and P on copies, so a failure in either leaves the caller's
  // state as it was.
  State liquid_state = state, vapour_state = state;
  // The lever rule takes no derivative of either phase. Those of the vapour are still found, as
  // they leave the shared blocks as they would be after those of both phases.
  Error error = liquid.solve_at_pressure(Phase::liquid, liquid_state, Substance::Slots::energies);
  if (!failed(error)) error = vapour.solve_at_pressure(Phase::vapour, vapour_state);
  return failed(error) ? error : blend_at_quality(liquid_state, vapour_state, marker, state);
}

}  // namespace velquor
