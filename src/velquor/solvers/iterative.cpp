#include "velquor/solvers/iterative.hpp"

#include <cmath>

#include "velquor/solvers/direct.hpp"
#include "velquor/solvers/lever.hpp"
#include "velquor/solvers/quality.hpp"
#include "velquor/solvers/ranges.hpp"
#include "velquor/solvers/search.hpp"

namespace velquor {
namespace {

constexpr double saturation_tolerance = 1e-8;  // J/mol, or J/(mol K)

// Keeps `tv` below PMAX. It must be narrower than the margins at which `vu`, `vh` and `vs` probe.
constexpr double pmax_margin = 1e-6;  // K

Result find(const Search& plan, State& state) { return search(block::deltavars1, plan, state); }

/// Varies T on the isobar until the slot has its given value.
Error along_isobar(Slot slot, double from, double to, State& state) {
  return find({Slot::T, from, to, Slot::P, slot, tp}, state).error;
}

/// Varies T on the isochore until P has its given value.
Error along_isochore(double from, double to, State& state) {
  return find({Slot::T, from, to, Slot::v, Slot::P, tv}, state).error;
}

/// The temperature below `hottest` at which the isochore v meets the isobar P.
Result crossing_temperature(double v, double P, double hottest) {
  State crossing{.P = P, .v = v};
  return find({Slot::T, hottest, fluid.TMIN_MIX, Slot::P, Slot::v, tp}, crossing);
}

/// Searches the isochore between PCMIX and PMAX.
Error supercritical_vp(State& state) {
  Result high{fluid.TMAX_MIX};
  State corner{.T = fluid.TMAX_MIX, .P = fluid.PMAX};
  if (!failed(tp(corner)) && state.v < corner.v) {
    high = crossing_temperature(state.v, fluid.PMAX, fluid.TMAX_MIX);
    if (failed(high.error)) return high.error;
    high.value -= pmax_margin;
  }
  const Result low = state.v > fluid.VCMIX
                         ? Result{fluid.TCMIX}
                         : crossing_temperature(state.v, fluid.PCMIX, fluid.TCMIX);
  return failed(low.error) ? low.error : along_isochore(high.value, low.value, state);
}

Error subcritical_vp(State& state) {
  State vapour{.P = state.P, .q = 1};
  if (const Error error = pvfrac(vapour); failed(error)) return error;
  if (state.v > vapour.v) return along_isochore(fluid.TMAX_MIX, vapour.T, state);

  State liquid{.P = state.P, .q = 0};
  if (const Error error = pvfrac(liquid); failed(error)) return error;
  if (state.v < liquid.v) return along_isobar(Slot::v, liquid.T, fluid.TMIN_MIX, state);
  if (!is_pure()) return find({Slot::q, 1, 0, Slot::P, Slot::v, pvfrac}, state).error;
  // A saturated volume is that phase alone.
  for (const State& saturated : {vapour, liquid}) {
    if (state.v == saturated.v) {
      state = saturated;
      return Error::none;
    }
  }

  const double v = state.v;
  if (const double q = volume_quality(v, liquid, vapour); is_saturated_phase(q)) {
    state = q >= 1 ? vapour : liquid;
    state.v = v;
    return Error::none;
  }
  state = liquid;  // whose derivative slots stay
  state.v = v;
  return blend_at_volume(liquid, vapour, state);
}

/// u, h or s: they all rise along an isobar.
struct IsobarProperty {
  Slot slot;
  Error too_low, too_high;
};

/// Makes a saturated phase the answer if it has the given value.
bool adopt(const State& saturated, Slot slot, State& state) {
  const double given = state[slot];
  if (!(std::abs(given - saturated[slot]) < saturation_tolerance)) return false;
  state = saturated;
  state[slot] = given;
  return true;
}

Error subcritical_px(Slot slot, State& state) {
  State vapour{.P = state.P, .q = 1};
  if (const Error error = pvfrac(vapour); failed(error) || adopt(vapour, slot, state)) return error;
  if (state[slot] > vapour[slot]) return along_isobar(slot, vapour.T, fluid.TMAX_MIX, state);

  State liquid{.P = state.P, .q = 0};
  if (const Error error = pvfrac(liquid); failed(error) || adopt(liquid, slot, state)) return error;
  if (state[slot] < liquid[slot]) return along_isobar(slot, fluid.TMIN_MIX, liquid.T, state);
  return find({Slot::q, 0, 1, Slot::P, slot, pvfrac}, state).error;
}

Error px(const IsobarProperty& property, State& state) {
  const Slot slot = property.slot;
  reset_compositions();
  if (const Error error = pressure_error(state.P); failed(error)) return error;

  State coldest{.T = fluid.TMIN_MIX, .P = state.P};
  if (const Error error = tp(coldest); failed(error)) return error;
  if (state[slot] < coldest[slot]) return property.too_low;

  State hottest{.T = fluid.TMAX_MIX, .P = state.P};
  if (const Error error = tp(hottest); failed(error)) return error;
  if (state[slot] > hottest[slot]) return property.too_high;

  if (state.P < fluid.PCMIX) return subcritical_px(slot, state);
  return along_isobar(slot, fluid.TMAX_MIX, fluid.TMIN_MIX, state);
}

}  // namespace

Error ts(State& state) {
  State densest{.T = state.T, .P = fluid.PMAX};
  if (const Error error = tp(densest); failed(error)) return error;
  if (state.s < densest.s) return Error::ts_s_too_low;

  State thinnest{.T = state.T, .P = fluid.PMIN};
  if (const Error error = tp(thinnest); failed(error)) return error;
  if (state.s > thinnest.s) return Error::ts_s_too_high;

  // While a pure fluid boils, P says nothing about s.
  if (is_pure()) return find({Slot::v, densest.v, thinnest.v, Slot::T, Slot::s, tv}, state).error;
  return find({Slot::P, fluid.PMIN, fluid.PMAX, Slot::T, Slot::s, tp}, state).error;
}

Error vp(State& state) {
  reset_compositions();
  if (const Error error = pressure_error(state.P); failed(error)) return error;

  State hottest{.T = fluid.TMAX_MIX, .P = state.P};
  if (const Error error = tp(hottest); failed(error)) return error;
  if (state.v > hottest.v) return Error::vp_v_too_high;

  State coldest{.T = fluid.TMIN_MIX, .P = state.P};
  if (const Error error = tp(coldest); failed(error)) return error;
  if (state.v < coldest.v) return Error::vp_v_too_low;

  return state.P < fluid.PCMIX ? subcritical_vp(state) : supercritical_vp(state);
}

Error pu(State& state) { return px({Slot::u, Error::pu_u_too_low, Error::pu_u_too_high}, state); }
Error ph(State& state) { return px({Slot::h, Error::ph_h_too_low, Error::ph_h_too_high}, state); }
Error ps(State& state) { return px({Slot::s, Error::ps_s_too_low, Error::ps_s_too_high}, state); }

}  // namespace velquor
