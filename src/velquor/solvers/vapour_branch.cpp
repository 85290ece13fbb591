#include "velquor/solvers/vapour_branch.hpp"

#include <algorithm>

#include "velquor/eos/cubic.hpp"
#include "velquor/eos/substance.hpp"
#include "velquor/solvers/search.hpp"

namespace velquor {
namespace {

constexpr double tmin_margin = 10;  // K

}  // namespace

Error tp_vap(State& state) {
  state.q = 1;
  return Substance(first_component).solve_at_pressure(Phase::vapour, state);
}

Error tv_vap(State& state) {
  const Substance pure(first_component);
  const Parameters parameters = pure.parameters(state.T);
  state.q = 1;
  state.P = std::max(calc_p(state.T, state.v, parameters.a, parameters.b), fluid.PMIN);
  return pure.fill_properties(parameters, state);
}

Error vu_vap(State& state) {
  const Search plan{Slot::T, fluid.TMAX_MIX, fluid.TMIN_MIX + tmin_margin,
                    Slot::v, Slot::u,        tv_vap};
  return search(block::deltavars1, plan, state).error;
}

}  // namespace velquor
