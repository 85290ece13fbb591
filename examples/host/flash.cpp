// libvelquor: how a mixture of methanol and water splits as it boils.
#include <cstdio>
#include <stdexcept>

#include "example.hpp"
#include "fluids/fluid_library.hpp"
#include "orvalis/velquor.h"

namespace {

/// SI molar units.
struct State {
  double T = 0, P = 0, v = 0, u = 0, h = 0, s = 0, q = 0, cv = 0, cp = 0;
  double dPdT = 0, dPdv = 0, d2PdT2 = 0, d2Pdv2 = 0, d2PdTdv = 0, dcvdT = 0;
  double liquid[VELQUOR_MAX_COMPONENTS] = {}, vapour[VELQUOR_MAX_COMPONENTS] = {};
};

void check(int32_t error) {
  if (error != VELQUOR_OK && error != VELQUOR_TWO_PHASE) {
    throw std::runtime_error("libvelquor: error " + std::to_string(error));
  }
}

/// The library has no fluid data of its own. A host hands it the records, here from data/velquor/.
void set_fluid(const fluids::Fluid& fluid) {
  const auto count = static_cast<int16_t>(fluid.components.size());
  int32_t error;
  set_fluid_(&fluid.model, fluid.components.data(), fluid.pairs.data(), &fluid.tc, &fluid.pc,
             &count, &error);
  check(error);
}

/// Completes a state of which the two values of the input pair are given.
State solve(int32_t input_pair, State a) {
  int32_t error;
  velquor_mp_velquorprops_(&input_pair, &a.T, &a.P, &a.v, &a.u, &a.h, &a.s, &a.q, &a.cv, &a.cp,
                           &a.dPdT, &a.dPdv, &a.d2PdT2, &a.d2Pdv2, &a.d2PdTdv, &a.dcvdT, a.liquid,
                           a.vapour, &error);
  check(error);
  return a;
}

void print(const char* label, const State& state) {
  std::printf(
      "  %-13s %6.2f K, %5.1f %% vapour; methanol %4.1f %% in the liquid, %4.1f %% in the vapour\n",
      label, state.T, 100 * state.q, 100 * state.liquid[0], 100 * state.vapour[0]);
}

}  // namespace

void example::show_flash() {
  set_fluid(fluids::find("methanol_water").value());
  const double P = 101325;  // Pa

  std::printf("Methanol and water, 40 : 60 by moles, at 1.01325 bar (libvelquor)\n");
  print("bubble point", solve(VELQUOR_PQ, {.P = P, .q = 0}));
  print("flash", solve(VELQUOR_TP, {.T = 355, .P = P}));
  print("dew point", solve(VELQUOR_PQ, {.P = P, .q = 1}));
}
