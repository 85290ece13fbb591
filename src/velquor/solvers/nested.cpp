#include "velquor/solvers/nested.hpp"

#include "velquor/solvers/direct.hpp"
#include "velquor/solvers/iterative.hpp"
#include "velquor/solvers/quality.hpp"
#include "velquor/solvers/search.hpp"

namespace velquor {
namespace {

/// u, h or s: they all rise along an isochore.
struct IsochoreProperty {
  Slot slot;
  double pmin_share;               ///< the lower probe lies this share above PMIN
  double pmax_share, pmax_margin;  ///< the upper one this share, and so many Pa, below PMAX
  Error v_too_high, v_too_low, below_pmin, above_tmax, above_pmax;
};

// clang-format off
constexpr IsochoreProperty energy{Slot::u, 1e-5, 1e-5, 0, Error::vu_v_too_high,
    Error::vu_v_too_low, Error::vu_below_pmin, Error::vu_above_tmax, Error::vu_above_pmax};
constexpr IsochoreProperty enthalpy{Slot::h, 1e-3, 0, 100, Error::vh_v_too_high,
    Error::vh_v_too_low, Error::vh_below_pmin, Error::vh_above_tmax, Error::vh_above_pmax};
constexpr IsochoreProperty entropy{Slot::s, 1e-3, 0, 100, Error::vs_v_too_high,
    Error::vs_v_too_low, Error::vs_below_pmin, Error::vs_above_tmax, Error::vs_above_pmax};
// clang-format on

// How far `hs` keeps inside the ends of its isenthalp.
constexpr double low_margin = 10;  // Pa
constexpr double high_margin = 1;  // Pa

/// The temperature at which the isochore leaves the fluid's limits, through TMAX_MIX or PMAX.
Result isochore_top(const IsochoreProperty& property, const State& state) {
  State corner{.T = fluid.TMAX_MIX, .P = fluid.PMAX};
  if (const Error error = tp(corner); failed(error)) return {0, error};

  const bool ends_at_tmax = state.v > corner.v;
  State top{.T = fluid.TMAX_MIX,
            .P = fluid.PMAX - property.pmax_share * fluid.PMAX - property.pmax_margin,
            .v = state.v};
  if (const Error error = ends_at_tmax ? tv(top) : vp(top); failed(error)) return {0, error};
  if (state[property.slot] > top[property.slot]) {
    return {0, ends_at_tmax ? property.above_tmax : property.above_pmax};
  }
  return {top.T};
}

Error vx(const IsochoreProperty& property, State& state) {
  State thinnest{.T = fluid.TMAX_MIX, .P = fluid.PMIN};
  if (const Error error = tp(thinnest); failed(error)) return error;
  if (state.v > thinnest.v) return property.v_too_high;

  State densest{.T = fluid.TMIN_MIX, .P = fluid.PMAX};
  if (const Error error = tp(densest); failed(error)) return error;
  if (state.v < densest.v) return property.v_too_low;

  State bottom{.P = fluid.PMIN + property.pmin_share * fluid.PMIN, .v = state.v};
  if (const Error error = vp(bottom); failed(error)) return error;
  if (state[property.slot] < bottom[property.slot]) return property.below_pmin;

  const Result top = isochore_top(property, state);
  if (failed(top.error)) return top.error;
  const Search plan{Slot::T, top.value, bottom.T, Slot::v, property.slot, tv};
  return search(block::deltavars1, plan, state).error;
}

/// A limit that cannot be found is not tested.
Error hs_range_error(double h, double s) {
  State hottest{.T = fluid.TMAX_MIX, .P = fluid.PMIN};
  if (!failed(tp(hottest)) && h > hottest.h) return Error::hs_h_too_high;
  State coldest{.T = fluid.TMIN_MIX, .P = fluid.PMIN};
  if (!failed(tp(coldest)) && h < coldest.h) return Error::hs_h_too_low;
  State thinnest{.P = fluid.PMIN, .h = h};
  if (!failed(ph(thinnest)) && s > thinnest.s) return Error::hs_s_too_high;
  State densest{.P = fluid.PMAX, .h = h};
  if (!failed(ph(densest)) && s < densest.s) return Error::hs_s_too_low;
  return Error::none;
}

/// Varies P on the isenthalp until s has its given value.
Error along_isenthalp(double high, double low, State& state) {
  return search(block::deltavars2, {Slot::P, high, low, Slot::h, Slot::s, ph}, state).error;
}

Error along_isenthalp_below(double ceiling, State& state) {
  return along_isenthalp(ceiling - high_margin, fluid.PMIN + low_margin, state);
}

/// Above the critical enthalpy the isenthalp may leave the limits through TMAX_MIX.
Error hot_hs(State& state) {
  State corner{.T = fluid.TMAX_MIX, .P = fluid.PMAX};
  if (failed(tp(corner)) || state.s <= corner.s) return along_isenthalp_below(fluid.PMAX, state);
  State hottest{.T = fluid.TMAX_MIX, .s = state.s};
  const Error error = ts(hottest);
  return failed(error) ? error : along_isenthalp_below(hottest.P, state);
}

/// The pressure of the saturated phase that has this state's q and h; the state receives the rest.
Result saturation_crossing(State& saturated) {
  const Search plan{Slot::P, fluid.PCMIX, fluid.PMIN, Slot::q, Slot::h, pvfrac};
  return search(block::deltavars2, plan, saturated);
}

/// Below it the isenthalp is cut where it crosses the dew and the bubble line.
Error cold_hs(State& state) {
  State thinnest{.P = fluid.PMIN, .q = 1};
  if (failed(pvfrac(thinnest)) || state.h <= thinnest.h) {
    return along_isenthalp_below(fluid.PMAX, state);
  }
  State vapour{.h = state.h, .q = 1};
  const Result PV = saturation_crossing(vapour);
  state.P = PV.value;
  if (failed(PV.error)) return PV.error;
  if (state.s > vapour.s) return along_isenthalp_below(PV.value, state);

  State liquid{.h = state.h, .q = 0};
  const Result PL = saturation_crossing(liquid);
  state.P = PL.value;
  if (failed(PL.error)) return PL.error;
  if (state.s < liquid.s) return along_isenthalp(fluid.PMAX, PL.value, state);
  return along_isenthalp(PL.value, PV.value, state);
}

}  // namespace

Error vu(State& state) { return vx(energy, state); }
Error vh(State& state) { return vx(enthalpy, state); }
Error vs(State& state) { return vx(entropy, state); }

Error hs(State& state) {
  if (const Error error = hs_range_error(state.h, state.s); failed(error)) return error;
  State critical{.T = fluid.TCMIX, .P = fluid.PCMIX};
  const Error error = Substance::whole_fluid().solve_at_pressure(Phase::vapour, critical);
  if (failed(error)) return error;
  fluid.VCMIX = critical.v;
  return state.h >= critical.h ? hot_hs(state) : cold_hs(state);
}

}  // namespace velquor
