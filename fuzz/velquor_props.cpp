// libvelquor's host operations: any records as the fluid, and any two values for any input pair.
#include <vector>

#include "common/target.hpp"
#include "fluids/fluid_library.hpp"
#include "velquor/round_trips.hpp"

namespace {

using namespace test::velquor;

// The names come from the same tables that find searches, so each lookup has a value to
// dereference.
std::vector<fluids::Fluid> all_fluids() {
  std::vector<fluids::Fluid> all;
  for (const auto& names : {fluids::pure_names(), fluids::mixture_names()}) {
    for (const std::string_view name : names) all.push_back(*fluids::find(name));
  }
  return all;
}

/// Leaves a number as it is, moves it a little or a lot, or replaces it with any bit pattern.
void disturb(double& number, fuzz::Input& input) {
  // A remainder of 0 leaves the number alone. The small step changes it by at most about 3.3e-5 of
  // itself; the large one multiplies it by -2.2768 to 4.2767, so it can turn the sign.
  switch (input.take<std::uint8_t>() % 4) {
    case 1: number *= 1 + input.take<std::int16_t>() * 1e-9; break;
    case 2: number *= 1 + input.take<std::int16_t>() * 1e-4; break;
    case 3: number = input.take<double>(); break;
  }
}

void disturb_one_field(fluids::Fluid& fluid, fuzz::Input& input) {
  const auto any_component = [&] { return input.take<std::uint8_t>() % fluid.components.size(); };
  const std::size_t i = any_component();
  velquor_component& c = fluid.components[i];
  velquor_pair& p = fluid.pair(i, any_component());
  // The pointers share one array, so each field listed has to be a double.
  const std::array fields{&c.cp_form, &c.x,     &c.tc,    &c.pc,    &c.omega,  &c.kappa1, &c.mw,
                          &c.tmin,    &c.tmax,  &c.cp[0], &c.cp[1], &c.cp[2],  &c.cp[3],  &p.dg,
                          &p.kij,     &p.alpha, &p.t,     &p.p,     &fluid.tc, &fluid.pc};
  disturb(*input.pick(fields), input);
}

/// A state inside the fluid's limits, or on them.
State draw_state(fuzz::Input& input) {
  const Limits limits;
  const auto share = [&] { return input.take<std::uint16_t>() / 65535.0; };
  const bool saturated = input.take<std::uint8_t>() % 2;
  const double T = std::lerp(limits.Tmin, saturated ? limits.Tc : limits.Tmax, share());
  if (saturated) return solve(tq, T, share());
  // Spaced evenly in the logarithm of the pressure: with limits of 1 and 100, a share of 0.5 gives
  // 10.
  return solve(tp, T, limits.Pmin * std::pow(limits.Pmax / limits.Pmin, share()));
}

// The state comes by value because the call gets the addresses of its members; the caller's own
// state stays as it was.
void check_vapour_branch(State a) {
  velquor_mp_vu_tarnel_(&a.T, &a.P, &a.v, &a.u, &a.h, &a.s, &a.q, &a.cv, &a.dPdT, &a.dPdv,
                        &a.d2PdT2, &a.d2Pdv2, &a.d2PdTdv, &a.dcvdT, &a.error);
  fuzz::require(!a.solved() || a.is_finite(), "a solved vapour is finite");
}

}  // namespace

void fuzz::run(Input input) {
  static const std::vector<fluids::Fluid> known_fluids = all_fluids();
  fluids::Fluid fluid = input.pick(known_fluids);
  const int disturbed = input.take<std::uint8_t>() % 4;
  for (int k = 0; k < disturbed; ++k) disturb_one_field(fluid, input);
  // draw_state takes no fluid as an argument, so a fluid has to be set before it is called; a
  // refused one ends the run here.
  if (fluids::set(fluid) != VELQUOR_OK) return;

  const Pair& pair = input.pick(all_pairs);
  State given = draw_state(input);
  disturb(given.*pair.first, input);
  disturb(given.*pair.second, input);
  check_vapour_branch({.v = given.v, .u = given.u});

  const State state = solve(pair, given);
  if (!state.solved()) return;
  require(state.is_finite(), "a solved state is finite");
  require(agree(pair.first, given, state, 0) && agree(pair.second, given, state, 0),
          "the given values are not written");
  // Counts the disturbances, not their effect: a fluid whose chosen field kept its number still
  // skips the soundness check.
  require(disturbed > 0 || is_sound(pair, state),
          "a solved state of a real fluid has the given values");
}
